#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

#include "toolkit/Layout.h"

// Places a window's controls and gives them their fonts as they were
// designed: places in twips relative to each control's parent widget, fonts
// in points, all at the window's scale (1.0 is 15 twips a pixel). A new
// scale makes every font and place again.
//
// Not a QLayout: one of those takes only children of its own widget (the
// rows place controls inside frames too), leaves hidden controls unplaced
// until they show, places them only when its posted request arrives and
// bounds its window's size by its own; the screens read places and fonts at
// once, of hidden controls too.
class TwipsLayout {
public:
    explicit TwipsLayout(QWidget& window);
    ~TwipsLayout();
    TwipsLayout(const TwipsLayout&) = delete;
    TwipsLayout& operator=(const TwipsLayout&) = delete;

    // The scale of the window that `widget` lies in (1 outside ours).
    static double scaleOf(const QWidget* widget);

    double scale() const { return scale_; }
    // Every font, then every place, made again at the scale; the window's
    // own controls are placed from origin (in pixels), those inside other
    // controls from their parent's corner.
    void setScale(double scale, QPoint origin = {});
    QPoint origin() const { return origin_; }
    int toPixels(double twips) const;

    void place(QWidget* control, int left, int top, int width, int height);
    void place(QWidget* control, const TwipRect& twips);
    // Gives each row's control (found by object name among the window's
    // controls) its font, then its place.
    void layOut(std::span<const LayoutRow> rows);
    // Loads the fonts of rows at a scale ahead of the window that will show
    // them, so that its first opening does not wait for them.
    static void loadFonts(std::span<const LayoutRow> rows, double scale);
    void moveControl(QWidget* control, double left, double top);
    QRectF twipsOf(const QWidget* control) const;
    // Font in points; the pixel size follows the scale.
    void setFontPt(QWidget* control, const QString& family, double points, bool bold = false, bool underline = false);
    void setFontPt(QWidget* control, const DesignFont& font);
    // The font a control was designed with, as it is at 1:1 (no font given: the control's own).
    QFont designFont(const QWidget* control) const;
    // A control's width in pixels at 1:1.
    int designWidth(const QWidget* control) const;

private:
    struct Placement {
        QPointer<QWidget> control;
        QRectF twips;
    };
    struct FontSpec {
        QPointer<QWidget> control;
        QString family;
        double points;
        bool bold;
        bool underline;
    };

    void applyPlacement(const Placement& p);
    void applyFont(const FontSpec& f);
    static QFont fontAt(const FontSpec& f, double scale);
    Placement* findPlacement(const QWidget* control);

    QWidget& window_;
    double scale_ = 1.0;
    QPoint origin_;
    std::vector<Placement> placements_;
    std::vector<FontSpec> fonts_;
};
