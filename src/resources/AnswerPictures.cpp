// The answer capsules that carry the words, and the faces that judge an answer.

#include "resources/BuiltinPictures.h"
#include "resources/PictureKit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace BuiltinPictures {

using PictureKit::mix;

namespace {

constexpr int CapsuleWidth = 162;
constexpr int CapsuleHeight = 43;
constexpr double Rim = 3.0;

// Signed distance to the capsule's outline, negative inside.
double capsuleDistance(double x, double y)
{
    // The capsule is all points within r of a horizontal line at half height. Clamping x gives the
    // nearest point of that line, which runs from 21.5 to 140.5. The point (81, 3) lies 18.5 from
    // it, so the result is 18.5 - 21.5 = -3, just where the rim ends.
    constexpr double r = CapsuleHeight / 2.0;
    const double cx = std::clamp(x, r, CapsuleWidth - r);
    return std::hypot(x - cx, y - r) - r;
}

// Picks the colour by the distance to the outline: rim for the outer Rim pixels, fill further in.
// The seed only changes the mottling of the rim.
QImage paintCapsule(const QColor& top, const QColor& bottom, unsigned seed)
{
    QImage image = PictureKit::canvas(CapsuleWidth, CapsuleHeight);
    const QColor goldLight(0xF0, 0xD0, 0x70);
    const QColor gold(0xC8, 0x96, 0x2E);
    const QColor brown(0x6E, 0x48, 0x14);
    const QColor white(0xFF, 0xFF, 0xFF);

    auto rimColour = [&](double x, double y) {
        // Mottled: two scales of noise, lit from above.
        const double n = 0.65 * PictureKit::mottle(x / 2.2, y / 2.2, seed) + 0.35 * PictureKit::mottle(x, y, seed + 7);
        const double shade = y / CapsuleHeight;
        // The highlight weakens downwards: n = 0.75 mixes in half of the light gold at the top
        // edge, but a quarter at half height.
        const QColor base = n > 0.5 ? mix(gold, goldLight, (n - 0.5) * 2 * (1 - shade)) : mix(brown, gold, n * 2);
        return mix(base, brown, shade * 0.45);
    };
    auto fillColour = [&](double x, double y) {
        // Runs from 0 at the rim's inner edge on top (y = 3) to 1 at the one below (y = 40).
        const double t = (y - Rim) / (CapsuleHeight - 2 * Rim);
        QColor c = mix(top, bottom, t);
        // Gloss: a soft band of light across the upper part, clear of the rim.
        const double gx = (x - CapsuleWidth / 2.0) / (CapsuleWidth / 2.0 - 12);
        const double gy = (y - 11.5) / 5.5;
        // g is 1 in the middle of the band and 0 on its border, which in the centre column lies at
        // y = 6 and y = 17. The fourth power keeps the band even over most of its length and lets
        // it fade only near the ends.
        const double g = 1 - gx * gx * gx * gx - gy * gy;
        if (g > 0)
            c = mix(c, white, std::min(1.0, g * 1.6) * 0.45);
        return c;
    };

    for (int y = 0; y < CapsuleHeight; ++y)
        for (int x = 0; x < CapsuleWidth; ++x) {
            // Away from the outline and the rim one sample says it all; the
            // edges get sixteen.
            const double centre = capsuleDistance(x + 0.5, y + 0.5);
            // No point of a pixel is further than 0.71 from its centre, so with a margin of 1 none
            // of the skipped pixels touches the capsule, and none of the plain ones below touches
            // the rim.
            if (centre > 1.0)
                continue;
            if (centre < -Rim - 1.0) {
                image.setPixel(x, y, fillColour(x + 0.5, y + 0.5).rgba());
                continue;
            }
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4;
                    const double py = y + (sy + 0.5) / 4;
                    const double d = capsuleDistance(px, py);
                    if (d > 0)
                        continue;
                    const QColor c = d > -Rim ? rimColour(px, py) : fillColour(px, py);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                    a += 1;
                }
            if (a == 0)
                continue;
            // The colour is averaged over the samples inside only, or the edge would darken; the
            // coverage goes into alpha. With 8 of 16 samples inside, alpha is 128.
            QColor c(std::lround(r / a), std::lround(g / a), std::lround(b / a), std::lround(a * 255 / 16));
            image.setPixel(x, y, qPremultiply(c.rgba()));
        }
    return image;
}

QImage paintFace(bool happy)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The antialiased edges blend into this opaque ground, so no pixel becomes partly transparent.
    image.fill(QColor(0x11, 0x81, 0xFF));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawEllipse(QPointF(16, 16), 13.6, 13.6);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(11.5, 12.5), 1.9, 3.0);
    p.drawEllipse(QPointF(20.5, 12.5), 1.9, 3.0);

    QPainterPath mouth;
    if (happy) {
        // The curve goes halfway to its control point: the smile sinks from 18.5 to 22.5, the
        // other mouth rises from 24 to 20.75.
        mouth.moveTo(9.0, 18.5);
        mouth.quadTo(16, 26.5, 23.0, 18.5);
    } else {
        mouth.moveTo(10.0, 24.0);
        mouth.quadTo(16, 17.5, 22.0, 24.0);
    }
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    // Without this the open curve would be filled with the black brush of the eyes.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    return image;
}

} // namespace

QPixmap capsuleCyan()
{
    return PictureKit::cached(QStringLiteral("capsuleCyan"),
                              [] { return paintCapsule(QColor(0xCE, 0xF7, 0xF7), QColor(0x29, 0x52, 0x52), 11); });
}

QPixmap capsuleGreen()
{
    return PictureKit::cached(QStringLiteral("capsuleGreen"),
                              [] { return paintCapsule(QColor(0xCE, 0xF7, 0xCE), QColor(0x29, 0x52, 0x29), 23); });
}

QPixmap capsuleRed()
{
    return PictureKit::cached(QStringLiteral("capsuleRed"),
                              [] { return paintCapsule(QColor(0xF7, 0xCE, 0xCE), QColor(0x52, 0x29, 0x29), 37); });
}

QPixmap faceHappy()
{
    return PictureKit::cached(QStringLiteral("faceHappy"), [] { return paintFace(true); });
}

QPixmap faceSad()
{
    return PictureKit::cached(QStringLiteral("faceSad"), [] { return paintFace(false); });
}

} // namespace BuiltinPictures
