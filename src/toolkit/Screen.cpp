#include "toolkit/Screen.h"

#include "toolkit/InputGate.h"
#include "toolkit/WindowManagerHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

bool fullScreen = false;

} // namespace

Screen::Screen(Environment& environment, Kind kind, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      kind_(kind)
{
    Qt::WindowFlags flags;
    switch (kind) {
    case Kind::Maximised:
        // A title bar without window menu and without boxes.
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case Kind::Fixed:
        // No title bar and not in the task bar.
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    case Kind::Tool:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(false);
    InputGate::install();
}

Screen::~Screen() = default;

void Screen::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    // A screen that fills its monitor is laid out at that size at once, not
    // first at the size of a new window: its fonts are made at one scale.
    if (kind_ == Kind::Maximised && !isVisible()) {
        if (const QScreen* monitor = homeScreen())
            resize(sizeToFill(monitor));
    }
    relayout();
    Load();
}

bool Screen::showScreen()
{
    if (closed_)
        return false;
    ensureLoaded();
    if (closed_)
        return false;
    if (!isVisible())
        placeOn(homeScreen());
    if (kind_ == Kind::Maximised) {
        showFullOrMaximised();
    } else {
        if (kind_ == Kind::Tool) {
            WindowManagerHints::titleBarOnly(this, false);
            if (!isVisible() && WindowManagerHints::boxesByWindowType())
                WindowManagerHints::setToolbarType(this, true);
        }
        show();
    }
    activateWindow();
    return true;
}

void Screen::showFullOrMaximised()
{
    if (!WindowManagerHints::boxesByWindowType()) {
        fillsWorkArea_ = false;
        WindowManagerHints::titleBarOnly(this, true);
        if (fullScreen)
            showFullScreen();
        else
            showMaximized();
        return;
    }
    // openbox: a toolbar window that fills the work area itself, or a normal
    // window for full screen; it reads the type only when it maps the window.
    // It clears a window's states when it lets go of it, so the window is
    // mapped again only once openbox has seen it withdrawn: on a busy machine
    // it would otherwise clear the full screen just asked for.
    if (awaitingWithdrawal_)
        return;
    if (isVisible() && fillsWorkArea_ == fullScreen) {
        const bool managed = WindowManagerHints::isManaged(this);
        hide();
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

void Screen::mapAfterWithdrawal()
{
    if (!awaitingWithdrawal_)
        return;
    awaitingWithdrawal_ = false;
    if (!closed_)
        mapAsChosen();
}

void Screen::mapAsChosen()
{
    fillsWorkArea_ = !fullScreen;
    WindowManagerHints::setToolbarType(this, fillsWorkArea_);
    if (fullScreen) {
        WindowManagerHints::titleBarOnly(this, true);
        showFullScreen();
        return;
    }
    WindowManagerHints::fixedInPlace(this);
    setWindowState(Qt::WindowNoState);
    connect(screen(), &QScreen::availableGeometryChanged, this, &Screen::fitWorkArea, Qt::UniqueConnection);
    fitWorkArea();
    show();
}

void Screen::fitWorkArea()
{
    if (!fillsWorkArea_ || !screen())
        return;
    // As a maximised window sits: the title bar inside the work area, the
    // frame's thin border just outside it, so the client is as wide as the
    // work area (at 800 x 600 the design field stays at 1:1).
    const QRect client = screen()->availableGeometry().adjusted(0, windowHandle()->frameMargins().top(), 0, 0);
    if (geometry() != client)
        setGeometry(client);
}

const Screen* Screen::otherOnView(QWidget* window) const
{
    const auto* screen = qobject_cast<const Screen*>(window);
    return screen && screen != this && !screen->closed_ && screen->isVisible() ? screen : nullptr;
}

QSize Screen::sizeToFill(const QScreen* monitor) const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Screen* other = otherOnView(window);
        if (other && other->kind_ == Kind::Maximised && other->screen() == monitor)
            return other->size();
    }
    return (fullScreen ? monitor->geometry() : monitor->availableGeometry()).size();
}

QScreen* Screen::homeScreen() const
{
    if (const Screen* active = otherOnView(QApplication::activeWindow()))
        return active->screen();
    const Screen* fallback = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const Screen* screen = otherOnView(window)) {
            if (screen->kind_ == Kind::Maximised)
                return screen->screen();
            fallback = screen;
        }
    }
    if (fallback)
        return fallback->screen();
    if (QScreen* underPointer = QGuiApplication::screenAt(environment_.platform.pointer()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

void Screen::placeOn(QScreen* monitor)
{
    if (!monitor)
        return;
    if (!windowHandle())
        create();
    windowHandle()->setScreen(monitor);
    switch (kind_) {
    case Kind::Maximised:
        // Without a window manager showMaximized() alone leaves a small window.
        setGeometry(monitor->availableGeometry());
        break;
    case Kind::Fixed:
        move(monitor->geometry().center() - rect().center());
        break;
    case Kind::Tool:
        if (designPos_)
            move(monitor->geometry().topLeft() + *designPos_);
        break;
    }
}

bool Screen::isFullScreen()
{
    return fullScreen;
}

void Screen::setFullScreen(bool on)
{
    fullScreen = on;
}

void Screen::hideScreen()
{
    if (closed_)
        return;
    ensureLoaded();
    awaitingWithdrawal_ = false;
    hide();
}

void Screen::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    closingByUs_ = true;
    close();
    deleteLater();
}

void Screen::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString Screen::caption() const
{
    return windowTitle();
}

void Screen::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
}

void Screen::setBackgroundPicture(const QPixmap& picture, QSize drawnSize)
{
    background_ = picture;
    backgroundSize_ = drawnSize.isEmpty() ? picture.size() : drawnSize;
    update();
}

void Screen::setDesignSize(int widthTwips, int heightTwips)
{
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
}

void Screen::moveTwips(int leftTwips, int topTwips)
{
    designPos_ = QPoint(toPixels(leftTwips), toPixels(topTwips));
    if (const QScreen* monitor = screen())
        move(monitor->geometry().topLeft() + *designPos_);
}

void Screen::stack(std::initializer_list<QWidget*> frontFirst)
{
    for (auto it = std::rbegin(frontFirst); it != std::rend(frontFirst); ++it) {
        if (*it)
            (*it)->raise();
    }
}

QTimer* Screen::makeTimer(const char* name, int intervalMs, bool running, std::function<void()> handler)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, [this, handler = std::move(handler)] {
        if (!closed_)
            handler();
    });
    if (running)
        timer->start();
    return timer;
}

Screen* Screen::of(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<const Screen*>(w))
            return const_cast<Screen*>(screen);
    }
    return nullptr;
}

void Screen::relayout()
{
    double newScale = 1.0;
    if (kind_ == Kind::Maximised && width() > 0 && height() > 0) {
        newScale = std::min(width() * kTwipsPerPixel / kFieldWidth, height() * kTwipsPerPixel / kFieldHeight);
        newScale = std::max(newScale, 0.25);
    }
    laidOutAt_ = size();
    twips_.setScale(newScale);
    update();
}

bool Screen::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Qt reads the new frame after this event.
    if (fillsWorkArea_ && WindowManagerHints::isFrameChange(eventType, message))
        QTimer::singleShot(0, this, &Screen::fitWorkArea);
    if (awaitingWithdrawal_ && WindowManagerHints::isManagedChange(eventType, message)) {
        QTimer::singleShot(0, this, [this] {
            if (!WindowManagerHints::isManaged(this))
                mapAfterWithdrawal();
        });
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void Screen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (kind_ == Kind::Maximised && size() != laidOutAt_)
        relayout();
}

void Screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!background_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF area(QPointF(0, 0), QSizeF(backgroundSize_) * scale());
        // At its own height a picture is repeated across (a smooth stretch
        // would blend neighbouring rows); otherwise it is scaled to fit.
        if (qFuzzyCompare(area.height(), qreal(background_.height())))
            painter.drawTiledPixmap(area, background_);
        else
            painter.drawPixmap(area, background_, QRectF(background_.rect()));
    }
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (closingByUs_) {
        event->accept();
        return;
    }
    // A close request of the window system does what the screen's own way out does.
    event->ignore();
    QTimer::singleShot(0, this, [this] {
        if (!closed_)
            closeRequested();
    });
}
