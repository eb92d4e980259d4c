#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class IPlatform;
class QByteArray;
class QScreen;
class QWidget;

// How a window of the game is shown: one that fills its monitor (maximised,
// or full screen while that is chosen), a fixed one without a title bar, or
// a tool window with a title bar only.
enum class WindowKind { Maximised, Fixed, Tool };

// Where a window of the game opens and how it fills its monitor, with what
// the window manager needs for it (WindowManagerHints): a window opens on
// the monitor of the game's window on view, a window that fills its monitor
// takes the size the others have there, and under openbox, which maximises
// no window of ours, it fills the work area itself.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWidget& window, WindowKind kind, IPlatform& platform);
    ~WindowPlacement() override;

    // Windows that fill their monitor are shown full screen while this is on.
    static bool isFullScreen();
    static void setFullScreen(bool on);

    // Shows the window on its monitor (placed there when it was hidden) and
    // makes it the active one. Its native window exists (QWidget::create
    // is the window's own to call).
    void show();
    // A window that fills its monitor, shown maximised or full screen, as chosen.
    void showFullOrMaximised();
    void hide();
    // The window is closed for good: it is no longer one of the game's
    // windows on view, nor mapped again.
    void closed();

    // The monitor a window opens on: the one of the game's window on view
    // (the active one first, then a maximised one), otherwise the pointer's.
    QScreen* homeScreen() const;
    // The size a window that fills `monitor` gets there: that of the game's
    // window on view on it, else the monitor's work area (all of it in full
    // screen).
    QSize sizeToFill(const QScreen* monitor) const;
    // A tool window's outer top left corner on its monitor, in pixels.
    void moveTo(QPoint onMonitor);

    // To be handed every native event of the window.
    void nativeEvent(const QByteArray& eventType, void* message);

private:
    // `window` when it is another of the game's windows, open and on view.
    const WindowPlacement* otherOnView(QWidget* window) const;
    void placeOn(QScreen* monitor);
    // Where the window manager maximises no window of ours (openbox): the
    // window's frame made as large as the work area.
    void fitWorkArea();
    // openbox: mapped filling the work area or full screen, as chosen; once
    // openbox has let go of the window when it was hidden for that.
    void mapAsChosen();
    void mapAfterWithdrawal();

    QWidget& window_;
    WindowKind kind_;
    IPlatform& platform_;
    bool closed_ = false;
    bool fillsWorkArea_ = false;
    bool awaitingWithdrawal_ = false; // hidden to change how openbox shows it
    int withdrawals_ = 0;
    std::optional<QPoint> designPos_; // a tool window's place on its monitor, in pixels
};
