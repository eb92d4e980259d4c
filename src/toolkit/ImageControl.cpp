/*
 * Shows either a plain pixmap or a fitted picture made on demand from a source function. For a
 * fitted one, fit() fills picture_, drawn at the control's size, or own_, the source's pixels
 * stretched at each paint. shownAt_ holds the size this was made for; after a resize it no longer
 * matches, and the next paint or picture() call makes the picture again. Mouse events go through
 * Clickable, which decides when clicked() is emitted.
 */
#include "toolkit/ImageControl.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Screen.h"
#include "toolkit/Style.h"

ImageControl::ImageControl(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    // Without a source the control is never stale, so fit() does not run and cannot replace this
    // pixmap.
    source_ = nullptr;
    own_ = QImage();
    drawn_ = QImage();
    shownAt_ = QSize();
    picture_ = picture;
    update();
}

void ImageControl::setFittedPicture(std::function<QImage()> source)
{
    setFittedPicture(std::move(source), QImage());
}

void ImageControl::setFittedPicture(std::function<QImage()> source, const QImage& drawn)
{
    source_ = std::move(source);
    stretch_ = true;
    picture_ = QPixmap();
    own_ = QImage();
    drawn_ = drawn;
    // An invalid size equals no widget size, so the next paint runs fit(), which takes `drawn` or
    // calls the source.
    shownAt_ = QSize();
    update();
}

namespace {

// Where a stretched picture goes in `box`: all of it, or, for a picture
// without transparency kept in its shape, as large as fits and centred.
QRectF stretchedTarget(const QRect& box, const QSize& picture, bool opaque, bool keepShape)
{
    if (!keepShape || !opaque)
        return QRectF(box);
    // A 400 by 300 photo in a 200 by 200 box becomes 200 by 150, with 25 left free above and
    // below.
    QRectF shaped(QPointF(), QSizeF(picture).scaled(QSizeF(box.size()), Qt::KeepAspectRatio));
    shaped.moveCenter(QRectF(box).center());
    return shaped;
}

// Drawn as a stretched picture is drawn, so that both forms look the same.
void drawStretched(QPainter& painter, const QRect& box, const QImage& source, bool keepShape)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(stretchedTarget(box, source.size(), !source.hasAlphaChannel(), keepShape), source,
                      QRectF(source.rect()));
}

} // namespace

QImage ImageControl::drawnImage(const QSize& size, const QImage& source, bool keepOpaqueShape)
{
    // The format a transparent pixmap of the raster platform has.
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and a picture kept in its shape leaves part of them
    // uncovered.
    fitted.fill(Qt::transparent);
    QPainter painter(&fitted);
    drawStretched(painter, fitted.rect(), source, keepOpaqueShape);
    painter.end();
    return fitted;
}

QImage ImageControl::pixmapPixels(const QImage& image)
{
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Having an alpha channel does not settle it: one pixel below 255 keeps the premultiplied
    // form, but when there is none the channel is dropped, and stretchedTarget() can then treat
    // the picture as opaque.
    QImage uit = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < uit.height(); ++y) {
        const auto* regel = reinterpret_cast<const QRgb*>(uit.constScanLine(y));
        for (int x = 0; x < uit.width(); ++x) {
            if (qAlpha(regel[x]) != 255)
                return uit;
        }
    }
    return uit.convertToFormat(QImage::Format_RGB32);
}

QPixmap ImageControl::drawnAt(const QSize& size, const QImage& source) const
{
    return QPixmap::fromImage(drawnImage(size, source, keepOpaqueShape_));
}

void ImageControl::fit() const
{
    // The picture drawn ahead serves once, and only at exactly this size; otherwise it is dropped
    // and the source is used.
    if (!drawn_.isNull() && drawn_.size() == size() && own_.isNull()) {
        picture_ = QPixmap::fromImage(drawn_);
        drawn_ = QImage();
        shownAt_ = size();
        return;
    }
    drawn_ = QImage();
    // Pixels kept from an earlier size are used again, which spares a call to the source.
    const QImage source = own_.isNull() ? source_() : own_;
    picture_ = QPixmap();
    own_ = QImage();
    // Recorded before the check for an empty result, so a source that gives a null image is not
    // called again at every paint, only after the size changes.
    shownAt_ = size();
    if (source.isNull() || size().isEmpty())
        return;
    // Four bytes a pixel: an 800 by 600 control needs 1,920,000. A 32-bit source of 400 by 300 has
    // 480,000 and is kept as it is; one of 1000 by 800 has 3,200,000 and is drawn at the control's
    // size instead.
    const qsizetype fittedBytes = qsizetype(size().width()) * size().height() * 4;
    if (source.sizeInBytes() < fittedBytes)
        own_ = source;
    else
        picture_ = drawnAt(size(), source);
}

QPixmap ImageControl::picture() const
{
    if (!source_)
        return picture_;
    if (stale())
        fit();
    // From own_ the pixmap is drawn anew at each call and not kept.
    return own_.isNull() ? picture_ : drawnAt(size(), own_);
}

qsizetype ImageControl::pictureBytes() const
{
    return own_.sizeInBytes() + qsizetype(picture_.width()) * picture_.height() * picture_.depth() / 8;
}

void ImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The old size is let go now, not when next painted; made again at the
    // next paint even when the control is back at that size by then (a
    // window the compositor sized otherwise for a moment).
    if (stale()) {
        // own_ is left alone, since its pixels do not depend on the control's size and fit() can
        // start from them.
        picture_ = QPixmap();
        shownAt_ = QSize();
    }
}

void ImageControl::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageControl::setKeepOpaqueShape(bool keep)
{
    keepOpaqueShape_ = keep;
    update();
}

void ImageControl::setBorder(bool border)
{
    border_ = border;
    update();
}

void ImageControl::setTip(const QString& tip)
{
    setToolTip(tip);
    setAccessibleName(tip);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (stale())
        fit();
    QPainter painter(this);
    if (!own_.isNull()) {
        drawStretched(painter, rect(), own_, keepOpaqueShape_);
    } else if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_ && keepOpaqueShape_ && !picture_.hasAlphaChannel()) {
            painter.drawPixmap(stretchedTarget(rect(), picture_.size(), true, true), picture_, QRectF(picture_.rect()));
        } else if (stretch_) {
            painter.drawPixmap(rect(), picture_);
        } else {
            // At scale 1.5 a 32 by 32 pixmap covers 48 by 48; outside a Screen it keeps its own
            // size.
            const Screen* screen = Screen::of(this);
            const double scale = screen ? screen->scale() : 1.0;
            painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(picture_.size()) * scale), picture_,
                               QRectF(picture_.rect()));
        }
    }
    if (border_) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        // A one-pixel outline falls one pixel beyond the rectangle's width and height, so without
        // the -1 the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.end();
    FocusMark::paintOver(this);
}

ImageControl* makeIcon(Screen& screen, const char* name, const QPixmap& picture, const QString& tip)
{
    // The screen becomes the parent and so deletes the icon.
    auto* icon = new ImageControl(&screen, QString::fromLatin1(name));
    icon->setPicture(picture);
    icon->setTip(tip);
    return icon;
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // A press of another button clears the flag, so a left press before it no longer leads to a
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    notePress(event);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    noteMove(pressed_, event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(pressed_, this, event))
        Q_EMIT clicked();
}

void ImageControl::connectNotify(const QMetaMethod& signal)
{
    // Runs at each connection to clicked(); a repeat sets the same values again. A picture nobody
    // listens to stays out of the Tab order.
    if (signal == QMetaMethod::fromSignal(&ImageControl::clicked))
        becomeClickable(*this);
    QWidget::connectNotify(signal);
}
