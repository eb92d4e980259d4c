#include "toolkit/Screen.h"

#include "toolkit/InputGate.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

Screen::Screen(Environment& environment, Kind kind, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      kind_(kind),
      placement_(*this, kind, environment.platform)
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
        if (const QScreen* monitor = placement_.homeScreen())
            resize(placement_.sizeToFill(monitor));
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
    if (!windowHandle())
        create();
    placement_.show();
    return true;
}

void Screen::hideScreen()
{
    if (closed_)
        return;
    ensureLoaded();
    placement_.hide();
}

void Screen::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    placement_.closed();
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
    placement_.moveTo(QPoint(toPixels(leftTwips), toPixels(topTwips)));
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
    placement_.nativeEvent(eventType, message);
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
