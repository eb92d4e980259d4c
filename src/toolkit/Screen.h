#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <initializer_list>

#include "toolkit/Environment.h"
#include "toolkit/Layout.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"
#include "toolkit/TwipsLayout.h"
#include "toolkit/WindowPlacement.h"

class QScreen;
class QTimer;

// A screen of the program: one window with its controls, its fields and one
// handler per event.
//
// Lifetimes: load creates the controls' state and runs Load(), once, on the
// first show or hide; show is modeless; hide keeps everything and timers go on;
// close stops the timers and discards the screen, which is never shown again.
//
// Places, sizes and fonts are written in twips and points, as the screens were
// designed. A maximised screen lays its 12000 x 8400 twip design field out
// scaled uniformly to fit its window (1:1 is 15 twips a pixel), centred
// across, and down in a portrait window (at the top of a landscape one). The
// window round the field continues the screen's background. Fixed screens keep their design size. The places and fonts
// are kept by its TwipsLayout; where its window opens and how it fills its monitor, by its WindowPlacement.
class Screen : public QWidget {
    Q_OBJECT
public:
    using Kind = WindowKind;

    Screen(Environment& environment, Kind kind, QWidget* parent = nullptr);
    ~Screen() override;

    // False when the screen closed itself while loading (it gave up).
    bool showScreen();
    void hideScreen();
    void closeScreen();
    bool isClosed() const { return closed_; }
    Kind kind() const { return kind_; }

    // Maximised screens are shown full screen while this is on (F11).
    static bool isFullScreen() { return WindowPlacement::isFullScreen(); }
    static void setFullScreen(bool on) { WindowPlacement::setFullScreen(on); }
    // A maximised screen shown maximised or full screen, as chosen.
    void showFullOrMaximised() { placement_.showFullOrMaximised(); }

    void setCaption(const QString& caption);
    QString caption() const;

    void setBackColor(const QColor& colour);
    // Drawn at the field's top left at drawnSize (the picture's own size when
    // empty) times the screen's scale, its edges continued to the window's.
    void setBackgroundPicture(const QPixmap& picture, QSize drawnSize = {});
    // While `control` is shown, the window round the field continues its
    // picture: mirrored at the sides, its edge rows above and below.
    void setSurround(QWidget* control, std::function<QPixmap()> picture);

    // Outer size in twips of a fixed screen (scale 1).
    void setDesignSize(int widthTwips, int heightTwips);
    // Moves a fixed screen's outer top left corner, in twips on its monitor
    // (from the field of the screen it follows).
    void moveTwips(int leftTwips, int topTwips);
    // Lines drawn along the field's bottom and right edge, where the design's
    // window ends: shown only while the window does end there.
    void setEdgeLines(QWidget* bottom, QWidget* right);
    // A fixed screen that belongs to `owner` (a help window to its exercise)
    // takes its scale, and its places start from the owner's field.
    void followScale(const Screen& owner);

    // Places a control, in twips relative to its parent widget.
    void place(QWidget* control, int left, int top, int width, int height)
    {
        twips_.place(control, left, top, width, height);
    }
    void place(QWidget* control, const TwipRect& twips) { twips_.place(control, twips); }
    // Gives each row's control (found by object name among the screen's
    // controls) its font, then its place.
    void layOut(std::span<const LayoutRow> rows) { twips_.layOut(rows); }
    // Loads the fonts of rows at a scale ahead of the screen that will show
    // them, so that its first opening does not wait for them.
    static void loadFonts(std::span<const LayoutRow> rows, double scale) { TwipsLayout::loadFonts(rows, scale); }
    void moveControl(QWidget* control, double left, double top) { twips_.moveControl(control, left, top); }
    QRectF twipsOf(const QWidget* control) const { return twips_.twipsOf(control); }
    // Font in points; the pixel size follows the screen's scale.
    void setFontPt(QWidget* control, const QString& family, double points, bool bold = false, bool underline = false)
    {
        twips_.setFontPt(control, family, points, bold, underline);
    }
    void setFontPt(QWidget* control, const DesignFont& font) { twips_.setFontPt(control, font); }
    // The font a control was designed with, as it is at 1:1 (no font given: the control's own).
    QFont designFont(const QWidget* control) const { return twips_.designFont(control); }
    // A control's width in pixels at 1:1.
    int designWidth(const QWidget* control) const { return twips_.designWidth(control); }
    // Raises the given controls so the first lies in front.
    static void stack(std::initializer_list<QWidget*> frontFirst);

    // Pixels per twip relative to 1:1 (15 twips a pixel): 1.0 at 800 x 560.
    double scale() const { return twips_.scale(); }
    // The design field in the window, in pixels.
    QRect field() const;
    // Where a maximised window of that size has its field at that scale.
    static QPoint fieldOrigin(QSize window, double scale);
    // Whether the background goes on round the field, below it as well: not
    // in a window of a 4:3 screen as wide as the field, whose strip below is
    // the face, as designed.
    bool continuesDownwards() const;
    int toPixels(double twips) const { return twips_.toPixels(twips); }

    // A timer owned by this screen; stopped when the screen closes.
    QTimer* makeTimer(const char* name, int intervalMs, bool running, std::function<void()> handler);

    Environment& environment() { return environment_; }

    // The screen that owns a control (nullptr outside a screen).
    static Screen* of(const QWidget* control);

    static constexpr int kFieldWidth = kDesignField.width;
    static constexpr int kFieldHeight = kDesignField.height;

protected:
    // The screen's own Load handler.
    virtual void Load() {}
    // The window system asks to close the window (not a control of ours).
    virtual void closeRequested() {}
    // The field was laid out at a new scale or place.
    virtual void fieldPlaced() {}

    void paintEvent(QPaintEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Environment& environment_;

private:
    void ensureLoaded();
    void relayout();
    void placeEdgeLines();

    Kind kind_;
    bool loaded_ = false;
    bool closed_ = false;
    bool closingByUs_ = false;
    WindowPlacement placement_;
    TwipsLayout twips_{*this};
    QSize laidOutAt_;            // the size relayout last laid the screen out at
    QSize designSize_;           // a fixed screen's, in twips
    QPoint ownerField_;          // the field of the screen a fixed one follows
    double followedScale_ = 1.0; // and its scale
    QColor backColor_ = Palette::ScreenGrey;
    QPixmap background_;
    QPointer<QWidget> surround_;
    QPointer<QWidget> bottomLine_;
    QPointer<QWidget> rightLine_;
    std::function<QPixmap()> surroundPicture_;
    QSize backgroundSize_;
};
