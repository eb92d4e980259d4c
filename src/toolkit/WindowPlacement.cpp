#include "toolkit/WindowPlacement.h"

#include "toolkit/Platform.h"
#include "toolkit/WindowManagerHints.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

bool fullScreen = false;

// Every window's placement, to find the game's windows among the top-level ones.
std::vector<const WindowPlacement*>& placements()
{
    static std::vector<const WindowPlacement*> all;
    return all;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, WindowKind kind, IPlatform& platform)
    : window_(window),
      kind_(kind),
      platform_(platform)
{
    placements().push_back(this);
}

WindowPlacement::~WindowPlacement()
{
    std::erase(placements(), this);
}

bool WindowPlacement::isFullScreen()
{
    return fullScreen;
}

void WindowPlacement::setFullScreen(bool on)
{
    fullScreen = on;
}

void WindowPlacement::show()
{
    if (!window_.isVisible())
        placeOn(homeScreen());
    if (kind_ == WindowKind::Maximised) {
        showFullOrMaximised();
    } else {
        if (kind_ == WindowKind::Tool) {
            WindowManagerHints::titleBarOnly(&window_, false);
            if (!window_.isVisible() && WindowManagerHints::boxesByWindowType())
                WindowManagerHints::setToolbarType(&window_, true);
        }
        window_.show();
    }
    window_.activateWindow();
}

void WindowPlacement::showFullOrMaximised()
{
    if (!WindowManagerHints::boxesByWindowType()) {
        fillsWorkArea_ = false;
        WindowManagerHints::titleBarOnly(&window_, true);
        if (fullScreen) {
            window_.showFullScreen();
            return;
        }
        // Back from full screen Qt 6.4's requests leave weston configuring a
        // maximised window of 0 x 0, and weston ends the program for the
        // size Qt then commits: a window mapped anew asks only to be
        // maximised.
        if (window_.isFullScreen() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            window_.hide();
        window_.showMaximized();
        return;
    }
    // openbox: a toolbar window that fills the work area itself, or a normal
    // window for full screen; it reads the type only when it maps the window.
    // It clears a window's states when it lets go of it, so the window is
    // mapped again only once openbox has seen it withdrawn: on a busy machine
    // it would otherwise clear the full screen just asked for.
    if (awaitingWithdrawal_)
        return;
    if (window_.isVisible() && fillsWorkArea_ == fullScreen) {
        const bool managed = WindowManagerHints::isManaged(&window_);
        window_.hide();
        if (managed) {
            awaitingWithdrawal_ = true;
            // A window manager that never answers keeps the window hidden no longer than this.
            const int turn = ++withdrawals_;
            QTimer::singleShot(2000, this, [this, turn] {
                if (turn == withdrawals_)
                    mapAfterWithdrawal();
            });
            return;
        }
    }
    mapAsChosen();
}

void WindowPlacement::hide()
{
    awaitingWithdrawal_ = false;
    window_.hide();
}

void WindowPlacement::closed()
{
    closed_ = true;
}

void WindowPlacement::mapAfterWithdrawal()
{
    if (!awaitingWithdrawal_)
        return;
    awaitingWithdrawal_ = false;
    if (!closed_)
        mapAsChosen();
}

void WindowPlacement::mapAsChosen()
{
    fillsWorkArea_ = !fullScreen;
    WindowManagerHints::setToolbarType(&window_, fillsWorkArea_);
    if (fullScreen) {
        WindowManagerHints::titleBarOnly(&window_, true);
        window_.showFullScreen();
        return;
    }
    WindowManagerHints::fixedInPlace(&window_);
    window_.setWindowState(Qt::WindowNoState);
    connect(window_.screen(), &QScreen::availableGeometryChanged, this, &WindowPlacement::fitWorkArea,
            Qt::UniqueConnection);
    fitWorkArea();
    window_.show();
}

void WindowPlacement::fitWorkArea()
{
    if (!fillsWorkArea_ || !window_.screen())
        return;
    // As a maximised window sits: the title bar inside the work area, the
    // frame's thin border just outside it, so the client is as wide as the
    // work area (at 800 x 600 the design field stays at 1:1).
    const QRect client =
        window_.screen()->availableGeometry().adjusted(0, window_.windowHandle()->frameMargins().top(), 0, 0);
    if (window_.geometry() != client)
        window_.setGeometry(client);
}

const WindowPlacement* WindowPlacement::otherOnView(QWidget* window) const
{
    for (const WindowPlacement* other : placements()) {
        if (&other->window_ == window)
            return other != this && !other->closed_ && window->isVisible() ? other : nullptr;
    }
    return nullptr;
}

QSize WindowPlacement::sizeToFill(const QScreen* monitor) const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const WindowPlacement* other = otherOnView(window);
        if (other && other->kind_ == WindowKind::Maximised && window->screen() == monitor)
            return window->size();
    }
    return (fullScreen ? monitor->geometry() : monitor->availableGeometry()).size();
}

QScreen* WindowPlacement::homeScreen() const
{
    if (QWidget* active = QApplication::activeWindow(); otherOnView(active))
        return active->screen();
    const QWidget* fallback = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const WindowPlacement* other = otherOnView(window)) {
            if (other->kind_ == WindowKind::Maximised)
                return window->screen();
            fallback = window;
        }
    }
    if (fallback)
        return fallback->screen();
    if (QScreen* underPointer = QGuiApplication::screenAt(platform_.pointer()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

void WindowPlacement::placeOn(QScreen* monitor)
{
    if (!monitor)
        return;
    window_.windowHandle()->setScreen(monitor);
    switch (kind_) {
    case WindowKind::Maximised:
        // Without a window manager showMaximized() alone leaves a small window.
        window_.setGeometry(monitor->availableGeometry());
        break;
    case WindowKind::Fixed:
        window_.move(monitor->geometry().center() - window_.rect().center());
        break;
    case WindowKind::Tool:
        if (designPos_)
            window_.move(monitor->geometry().topLeft() + *designPos_);
        break;
    }
}

void WindowPlacement::moveTo(QPoint onMonitor)
{
    designPos_ = onMonitor;
    if (const QScreen* monitor = window_.screen())
        window_.move(monitor->geometry().topLeft() + *designPos_);
}

void WindowPlacement::nativeEvent(const QByteArray& eventType, void* message)
{
    // Qt reads the new frame after this event.
    if (fillsWorkArea_ && WindowManagerHints::isFrameChange(eventType, message))
        QTimer::singleShot(0, this, &WindowPlacement::fitWorkArea);
    if (awaitingWithdrawal_ && WindowManagerHints::isManagedChange(eventType, message)) {
        QTimer::singleShot(0, this, [this] {
            if (!WindowManagerHints::isManaged(&window_))
                mapAfterWithdrawal();
        });
    }
}
