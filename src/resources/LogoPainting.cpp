// The maker's logo, painted in code. The build paints it once and the
// program takes the pixels (LogoPixels.h); the tests paint it to compare.

#include "resources/LogoPainting.h"
#include "resources/PictureKit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace BuiltinPictures {

QImage paintLogo()
{
    QImage image(360, 204, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xD6, 0xD6, 0xF7));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QRectF keyBox(14, 58, 334, 142);
    PictureKit::paintKey(p, keyBox, 7.0);

    // The glint: three short strokes fanning out above the bow.
    const QPointF bowCentre(keyBox.left() + 64 * keyBox.width() / 320, keyBox.top() + 65 * keyBox.height() / 130);
    p.setPen(QPen(QColor(0xFF, 0x29, 0x29), 7, Qt::SolidLine, Qt::RoundCap));
    for (double degrees : {76.0, 101.0, 126.0}) {
        const double a = degrees * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(bowCentre + dir * 74, bowCentre + dir * 94);
    }

    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(50);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("VELORIX"));
    const QRectF box = name.boundingRect();
    name.translate(346 - box.right(), 16 - box.top());
    p.setPen(QPen(QColor(0x70, 0x00, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0x29, 0x29));
    p.drawPath(name);
    return image;
}

} // namespace BuiltinPictures
