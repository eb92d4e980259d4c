/*
 * Keeps a drawing in an image and paints it inside a sunken border. Everything reaches the image
 * through beeld(), which first fits it to the widget's current size, so drawing works while the
 * box is hidden. Drawing or copying alone doesn't repaint the screen; the caller asks for
 * update().
 */
#include "help/Tekenvak.h"

#include <QPainter>

Tekenvak::Tekenvak(QWidget* parent, const QString& name, const QColor& backColor)
    : QWidget(parent),
      backColor_(backColor)
{
    setObjectName(name);
    // Qt skips erasing the background, so paintEvent must cover every pixel: the two rings plus
    // the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Tekenvak::binnenMaat() const
{
    // A box under four pixels would give a negative size; it becomes 0.
    return size().shrunkBy(QMargins(kRand, kRand, kRand, kRand)).expandedTo(QSize(0, 0));
}

QImage& Tekenvak::beeld()
{
    // Sized lazily: a hidden box gets no resize event until it is shown.
    if (beeld_.size() != binnenMaat()) {
        QImage nieuw(binnenMaat(), QImage::Format_RGB32);
        nieuw.fill(backColor_);
        // The old drawing survives a resize at the top left; a null image has nothing to carry
        // over.
        if (!beeld_.isNull()) {
            QPainter p(&nieuw);
            p.drawImage(0, 0, beeld_);
        }
        beeld_ = nieuw;
    }
    return beeld_;
}

void Tekenvak::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    beeld().fill(colour);
    update();
}

void Tekenvak::kopieerVan(Tekenvak& bron, QSize blok)
{
    QImage& doel = beeld();
    QPainter p(&doel);
    // Source replaces the target pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), bron.beeld(), QRect(QPoint(0, 0), blok));
}

void Tekenvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    // Outer ring: shadow top and left, light bottom and right; the inner
    // ring is darker at the top left.
    p.fillRect(0, 0, w, 1, QColor(0x80, 0x80, 0x80));
    p.fillRect(0, 0, 1, h, QColor(0x80, 0x80, 0x80));
    p.fillRect(0, h - 1, w, 1, QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(w - 1, 0, 1, h, QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(1, 1, w - 2, 1, QColor(0x40, 0x40, 0x40));
    p.fillRect(1, 1, 1, h - 2, QColor(0x40, 0x40, 0x40));
    p.fillRect(1, h - 2, w - 2, 1, QColor(0xD4, 0xD0, 0xC8));
    p.fillRect(w - 2, 1, 1, h - 2, QColor(0xD4, 0xD0, 0xC8));
    p.drawImage(kRand, kRand, beeld());
}
