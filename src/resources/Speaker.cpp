// The loudspeaker on the buttons that say a word aloud.

#include "resources/BuiltinPictures.h"
#include "resources/PictureKit.h"

#include <QPainter>
#include <QPainterPath>

namespace BuiltinPictures {

QPixmap speaker()
{
    return PictureKit::cached(QStringLiteral("speaker"), [] {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QColor ink(0x00, 0x00, 0x80);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The box and the cone.
        QPainterPath cone;
        cone.moveTo(6, 24);
        cone.lineTo(18, 24);
        cone.lineTo(34, 10);
        cone.lineTo(34, 54);
        cone.lineTo(18, 40);
        cone.lineTo(6, 40);
        cone.closeSubpath();
        p.setBrush(QColor(0xFF, 0xD0, 0x40));
        p.drawPath(cone);
        // Three waves, growing.
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            // Radii 8, 16 and 24 around (34, 32), the middle of the cone's mouth. The widest wave
            // reaches x = 58, and with half the pen width 59.5, still inside the 64 pixel image.
            const double r = 8 + 8 * k;
            // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: from
            // -45 over 90 degrees opens each wave to the right.
            p.drawArc(QRectF(34 - r, 32 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
        return image;
    });
}

} // namespace BuiltinPictures
