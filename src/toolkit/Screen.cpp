/*
 * Fits the twip design field into a window and takes that window from its first show or hide to
 * its closing. ensureLoaded lays the screen out and then runs Load() once; later size changes of a
 * maximised screen come through resizeEvent to relayout, which sets the scale and origin that
 * painting, edge lines and field() read. Once closed_ is set, showing, hiding, timer handlers and
 * close requests do nothing. Painting goes from back to front: colour, background picture, its
 * continued edges, then the surround.
 */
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
    // Set before Load(), so a show or hide called from within it does not load the screen a second
    // time.
    loaded_ = true;
    // A screen that fills its monitor is laid out at that size at once, not
    // first at the size of a new window: its fonts are made at one scale.
    if (kind_ == Kind::Maximised && !isVisible()) {
        if (const QScreen* monitor = placement_.homeScreen())
            resize(placement_.sizeToFill(monitor));
    }
    // Comes before Load(), so that what Load() places already has the right scale. An override of
    // fieldPlaced() therefore runs for the first time before Load() has.
    relayout();
    Load();
}

bool Screen::showScreen()
{
    if (closed_)
        return false;
    ensureLoaded();
    // Load() may have closed the screen, which must then not be shown.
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
    // Set first, so that a second call arriving while the window closes returns at once.
    closed_ = true;
    placement_.closed();
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    // closeEvent accepts the close only with this flag; without it the window would stay open.
    closingByUs_ = true;
    close();
    // Deferred, because the call may come from a handler of this screen or of one of its controls,
    // which still has to return.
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
    // Kept in twips so that followScale can work out the pixel size anew at another scale.
    designSize_ = QSize(widthTwips, heightTwips);
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
}

void Screen::moveTwips(int leftTwips, int topTwips)
{
    placement_.moveTo(ownerField_ + QPoint(toPixels(leftTwips), toPixels(topTwips)));
}

void Screen::followScale(const Screen& owner)
{
    if (kind_ == Kind::Maximised)
        return;
    ownerField_ = owner.field().topLeft();
    followedScale_ = owner.scale();
    // The owner's field is stored even when the scale is unchanged, since moveTwips starts from
    // it.
    if (followedScale_ == scale())
        return;
    twips_.setScale(followedScale_);
    if (!designSize_.isEmpty())
        setDesignSize(designSize_.width(), designSize_.height());
}

void Screen::stack(std::initializer_list<QWidget*> frontFirst)
{
    // raise() puts a control above its siblings, so the list is walked backwards: for a, b, c it
    // raises c, b, a and leaves a in front. Null entries are skipped.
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
        // Also covers a timer that is started again after closeScreen stopped it.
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
    double newScale = followedScale_;
    QPoint origin;
    if (kind_ == Kind::Maximised && width() > 0 && height() > 0) {
        // The tighter direction decides: a 1600 x 1200 window allows 2.0 across and about 2.14
        // down, so the field gets 2.0 and measures 1600 x 1120 pixels.
        newScale = std::min(width() * kTwipsPerPixel / kFieldWidth, height() * kTwipsPerPixel / kFieldHeight);
        newScale = std::max(newScale, 0.25);
        origin = fieldOrigin(size(), newScale);
    }
    // resizeEvent compares with this size, so the resize in ensureLoaded causes no second layout
    // when its event arrives.
    laidOutAt_ = size();
    twips_.setScale(newScale, origin);
    placeEdgeLines();
    fieldPlaced();
    update();
}

void Screen::setEdgeLines(QWidget* bottom, QWidget* right)
{
    bottomLine_ = bottom;
    rightLine_ = right;
    placeEdgeLines();
}

void Screen::placeEdgeLines()
{
    if (bottomLine_)
        bottomLine_->setVisible(!continuesDownwards());
    if (rightLine_)
        rightLine_->setVisible(twips_.origin().x() == 0);
}

QPoint Screen::fieldOrigin(QSize window, double scale)
{
    const double pixels = scale / kTwipsPerPixel;
    // At 1920 x 1080 the field is about 1543 pixels wide and starts at 189. Where the least scale
    // makes it larger than the window, it starts at 0 and is cut off at the far side.
    const int left = std::max(0, static_cast<int>(std::lround((window.width() - kFieldWidth * pixels) / 2)));
    // A landscape window keeps the field at its top, the strip below it as
    // the design's screen has it; a portrait one has it in the middle.
    const int top = window.height() > window.width()
                        ? std::max(0, static_cast<int>(std::lround((window.height() - kFieldHeight * pixels) / 2)))
                        : 0;
    return {left, top};
}

bool Screen::continuesDownwards() const
{
    // A field centred across fills the window's height but for a rounded
    // pixel, which the background fills as well. A window taller than a 4:3
    // screen's has more below the field than the design's strip.
    const QRect design = field();
    // Exactly 4:3 does not count as taller: 1600 x 1200 gives 4800 against 4800, while 1280 x 1024
    // gives 4096 against 3840 and continues.
    return design.top() > 0 || design.left() > 0 || (kind_ == Kind::Maximised && height() * 4 > width() * 3);
}

QRect Screen::field() const
{
    return {twips_.origin(), QSize(toPixels(kFieldWidth), toPixels(kFieldHeight))};
}

// A control must come with a callable picture function, since paintEvent calls it while the
// control is shown, and should be a direct child, since its geometry is used in the screen's
// coordinates.
void Screen::setSurround(QWidget* control, std::function<QPixmap()> picture)
{
    if (surround_)
        surround_->removeEventFilter(this);
    surround_ = control;
    surroundPicture_ = std::move(picture);
    if (surround_)
        surround_->installEventFilter(this);
    update();
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the control changes what is painted round the field, outside the control's
    // own area.
    if (watched == surround_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    return QWidget::eventFilter(watched, event);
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

namespace {

// The colour of a picture's row `y` (its first pixel).
QColor rowColour(const QImage& picture, int y)
{
    return picture.pixelColor(0, std::clamp(y, 0, picture.height() - 1));
}

// A picture's edge rows continued up and down from `area`, across the window.
void continueRows(QPainter& painter, QRect window, QRectF area, const QPixmap& picture, bool downwards)
{
    const int h = picture.height();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1: a window 800 wide
    // from 0 has right() 799.
    if (area.top() > window.top())
        painter.drawPixmap(QRectF(QPointF(window.left(), window.top()), QPointF(window.right() + 1, area.top())),
                           picture, QRectF(0, 0, picture.width(), 1));
    if (downwards && area.bottom() < window.bottom() + 1)
        painter.drawPixmap(
            QRectF(QPointF(window.left(), area.bottom()), QPointF(window.right() + 1, window.bottom() + 1)), picture,
            QRectF(0, h - 1, picture.width(), 1));
}

} // namespace

void Screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    const QRect design = field();
    const bool downwards = continuesDownwards();
    if (!background_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QRectF area(QPointF(design.topLeft()), QSizeF(backgroundSize_) * scale());
        // At its own height a picture is repeated across (a smooth stretch
        // would blend neighbouring rows); otherwise it is scaled to fit.
        if (qFuzzyCompare(area.height(), qreal(background_.height()))) {
            // Its columns are alike: repeated across the whole window.
            area.setLeft(std::min<qreal>(area.left(), 0));
            area.setRight(std::max<qreal>(area.right(), width()));
            painter.drawTiledPixmap(area, background_);
        } else {
            // Scaled to the field only; the strips left and right of it are filled by stretching
            // the picture's first and last pixel columns outwards.
            painter.drawPixmap(area, background_, QRectF(background_.rect()));
            if (area.left() > 0)
                painter.drawPixmap(QRectF(QPointF(0, area.top()), QPointF(area.left(), area.bottom())), background_,
                                   QRectF(0, 0, 1, background_.height()));
            if (area.right() < width())
                painter.drawPixmap(QRectF(QPointF(area.right(), area.top()), QPointF(width(), area.bottom())),
                                   background_, QRectF(background_.width() - 1, 0, 1, background_.height()));
        }
        // A pixmap's pixels cannot be read directly, so the edge colours come from an image copy.
        const QImage column = background_.toImage();
        if (area.top() > 0)
            painter.fillRect(QRectF(0, 0, width(), area.top()), rowColour(column, 0));
        if (downwards && area.bottom() < height())
            painter.fillRect(QRectF(0, area.bottom(), width(), height() - area.bottom()),
                             rowColour(column, column.height() - 1));
    }
    if (surround_ && surround_->isVisibleTo(this) && downwards) {
        const QPixmap picture = surroundPicture_();
        if (!picture.isNull()) {
            // Mirrored at the sides, so the landscape's edge runs on.
            const QRectF area(surround_->geometry());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // One flipped copy serves both sides: its right edge meets the picture's left edge and
            // its left edge the picture's right, so each seam joins equal columns.
            const QPixmap mirror = QPixmap::fromImage(picture.toImage().mirrored(true, false));
            painter.drawPixmap(QRectF(area.left() - area.width(), area.top(), area.width(), area.height()), mirror,
                               QRectF(mirror.rect()));
            painter.drawPixmap(QRectF(area.right(), area.top(), area.width(), area.height()), mirror,
                               QRectF(mirror.rect()));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            continueRows(painter, rect(), area, picture, downwards);
        }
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
    // Put off until this event has been dealt with; the screen may have closed by then, so closed_
    // is checked again.
    QTimer::singleShot(0, this, [this] {
        if (!closed_)
            closeRequested();
    });
}
