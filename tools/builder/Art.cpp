/*
 * Renders SVG drawings to images, encodes images as GIF, PNG or JPEG, and places drawings as
 * sprites through a painter. The writers encode in memory and call writeFile only once that has
 * succeeded. A sprite is loaded before it is drawn: loading rasterises it to find the box round
 * its visible pixels, and drawing renders the SVG afresh, scaled and centred by that box.
 */
#include "Art.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace builder {

QImage renderSvg(const QString& path, QSize size, QString* error)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        *error = QStringLiteral("%1: not a readable SVG").arg(path);
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool writeGif(const QImage& image, const Matte& matte, const QString& path, QString* error)
{
    const QByteArray bytes = encodeGif(quantise(image, matte), error);
    return !bytes.isEmpty() && writeFile(path, bytes, error);
}

bool writePng(const QImage& image, const QString& path, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG stores straight alpha, while renderSvg gives premultiplied pixels.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        *error = QStringLiteral("%1: cannot encode PNG").arg(path);
        return false;
    }
    return writeFile(path, bytes, error);
}

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    // JPEG has no alpha: transparent parts come out in this light grey.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(QColor(0xE0, 0xE0, 0xE0));
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(flat)) {
        *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    return writeFile(path, bytes, error);
}

bool parseColour(const QString& text, QRgb* colour)
{
    // "#1A2B3C" gives 0xFF1A2B3C, fully opaque; on a mismatch the colour is left untouched.
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return false;
    *colour = 0xFF000000u | text.mid(1).toUInt(nullptr, 16);
    return true;
}

bool Sprite::load(const QString& path, QString* error)
{
    const QImage image = renderSvg(path, QSize(ArtWidth, ArtHeight), error);
    if (image.isNull())
        return false;
    // Inverted bounds: the first visible pixel replaces all four, and right stays -1 if there is
    // none.
    int left = ArtWidth, top = ArtHeight, right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Nearly transparent pixels do not widen the box.
            if (qAlpha(line[x]) < 32)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        *error = QStringLiteral("%1: nothing visible").arg(path);
        return false;
    }
    m_path = path;
    // The bounds are inclusive: left 10 and right 19 make a width of 10.
    m_box = QRectF(left, top, right - left + 1, bottom - top + 1);
    return true;
}

void Sprite::draw(QPainter& painter, QPointF centre, double size, double degrees, bool mirrored) const
{
    if (isNull())
        return;
    QSvgRenderer renderer(m_path);
    // The longer side of the box becomes size: 200 by 100 at size 50 scales by 0.25, to 50 by 25.
    const double scale = size / std::max(m_box.width(), m_box.height());
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(mirrored ? -scale : scale, scale);
    // Applied to the drawing first, so that it mirrors and turns about the middle of its visible
    // part.
    painter.translate(-m_box.center());
    // The same rectangle as in load, or m_box would not match the drawing.
    renderer.render(&painter, QRectF(0, 0, ArtWidth, ArtHeight));
    painter.restore();
}

} // namespace builder
