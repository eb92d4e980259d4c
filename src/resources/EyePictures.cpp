// The watching eyes: grey balls, red lids with an opening that narrows in
// four steps, and a dark pupil. The lids lie over the balls and the pupils over
// both, so the openings must sit exactly over the balls.

#include "resources/BuiltinPictures.h"
#include "resources/PictureKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BuiltinPictures {

using PictureKit::mix;

namespace {

constexpr int EyesWidth = 97;
constexpr int EyesHeight = 49;

struct Span {
    int left, top, right, bottom;
};

// Balls and the wide-open lid share these two ellipses.
constexpr Span LeftBall{1, 10, 47, 40};
constexpr Span RightBall{49, 10, 95, 40};

bool inSpan(int x, int y, const Span& s)
{
    return PictureKit::inPixelEllipse(x, y, s.left, s.top, s.right, s.bottom);
}

// Round shading: lightest at a point up and left of the centre, darkest on
// the far side. Returns 0 at the light point, 1 at the farthest edge.
double roundShade(double x, double y, double cx, double cy, double rx, double ry)
{
    const double lx = cx - 0.45 * rx;
    const double ly = cy - 0.5 * ry;
    const double far = std::hypot((cx + rx - lx) / rx, (cy + ry - ly) / ry) * 0.82;
    const double d = std::hypot((x - lx) / rx, (y - ly) / ry) / far;
    return std::pow(std::clamp(d, 0.0, 1.0), 1.4);
}

// The lid's opening in each phase; phase 3 is a slit, one row high.
bool inOpening(int x, int y, int phase)
{
    switch (phase) {
    case 0:
        return inSpan(x, y, LeftBall) || inSpan(x, y, RightBall);
    case 1:
        return inSpan(x, y, {1, 14, 47, 36}) || inSpan(x, y, {49, 14, 95, 36});
    case 2:
        return inSpan(x, y, {1, 20, 47, 30}) || inSpan(x, y, {49, 20, 95, 30});
    default:
        return y == 24 && ((x >= 1 && x <= 46) || (x >= 50 && x <= 94));
    }
}

QImage paintEyeballs()
{
    QImage image = PictureKit::canvas(EyesWidth, EyesHeight);
    const QColor light(0xF7, 0xF7, 0xF7);
    const QColor dark(0xA6, 0xA6, 0xA6);
    for (const Span& ball : {LeftBall, RightBall}) {
        const double cx = (ball.left + ball.right) / 2.0;
        const double cy = (ball.top + ball.bottom) / 2.0;
        const double rx = (ball.right - ball.left + 1) / 2.0;
        const double ry = (ball.bottom - ball.top + 1) / 2.0;
        for (int y = ball.top; y <= ball.bottom; ++y)
            for (int x = ball.left; x <= ball.right; ++x)
                if (inSpan(x, y, ball))
                    image.setPixel(x, y, mix(light, dark, roundShade(x, y, cx, cy, rx, ry)).rgba());
    }
    return image;
}

QImage paintPupil()
{
    constexpr int Size = 25;
    constexpr double C = Size / 2.0;
    constexpr double R = Size / 2.0;
    QImage image = PictureKit::canvas(Size, Size);
    const QColor light(0x70, 0x70, 0x70);
    const QColor dark(0x1B, 0x1B, 0x1B);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Edge pixels get the share of the disc they cover, for a soft rim
            // when the eyes are shown enlarged.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (std::hypot(x + (sx + 0.5) / 4 - C, y + (sy + 0.5) / 4 - C) <= R)
                        ++inside;
            if (inside == 0)
                continue;
            QColor c = mix(light, dark, roundShade(x + 0.5, y + 0.5, C, C, R, R));
            c.setAlpha(inside * 255 / 16);
            image.setPixel(x, y, qPremultiply(c.rgba()));
        }
    // The glint: five clear pixels in a plus, through which the white of the
    // eye shines.
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        image.setPixel(7 + dx, 7 + dy, 0);
    return image;
}

QImage paintLid(int phase)
{
    QImage image(EyesWidth, EyesHeight, QImage::Format_ARGB32_Premultiplied);
    const QColor black(0, 0, 0);
    const QColor light(0xF8, 0x39, 0x39);
    const QColor dark(0xD1, 0x00, 0x00);
    const QColor edge(0x8E, 0x00, 0x00);
    constexpr double R = 24.5;
    const double centres[2] = {24.5, 72.5};
    for (int y = 0; y < EyesHeight; ++y)
        for (int x = 0; x < EyesWidth; ++x) {
            if (inOpening(x, y, phase)) {
                image.setPixel(x, y, 0);
                continue;
            }
            // Ball colour blended with the black corners by coverage.
            int inside = 0;
            double cx = centres[x >= 48 ? 1 : 0];
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4;
                    const double py = y + (sy + 0.5) / 4;
                    if (std::hypot(px - centres[0], py - 24.5) <= R || std::hypot(px - centres[1], py - 24.5) <= R)
                        ++inside;
                }
            QColor red = mix(light, dark, roundShade(x + 0.5, y + 0.5, cx, 24.5, R, R));
            // A darker rim along the opening reads as the edge of the lid.
            bool rim = false;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (inOpening(x + dx, y + dy, phase))
                    rim = true;
            if (rim)
                red = mix(red, edge, 0.6);
            image.setPixel(x, y, mix(black, red, inside / 16.0).rgba());
        }
    return image;
}

} // namespace

QPixmap eyeballs()
{
    return PictureKit::cached(QStringLiteral("eyeballs"), paintEyeballs);
}

QPixmap pupil()
{
    return PictureKit::cached(QStringLiteral("pupil"), paintPupil);
}

QPixmap lid(int phase)
{
    phase = std::clamp(phase, 0, 3);
    return PictureKit::cached(QStringLiteral("lid%1").arg(phase), [phase] { return paintLid(phase); });
}

} // namespace BuiltinPictures
