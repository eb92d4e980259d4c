/*
 * Supplies the pixel and painter tools the pictures are made with, and the one store in which
 * finished pictures are kept. cached looks its key up in the store and runs the paint function
 * only on a miss, turning the QImage into a QPixmap. The other drawing and colour functions keep
 * no state: the same arguments give the same result. The store has no lock, so calls to cached
 * belong on the GUI thread.
 */
#include "resources/PictureKit.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace PictureKit {

namespace {

QHash<QString, QPixmap>& store()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// Pixmaps must not outlive the application that made them.
void dropStore()
{
    store().clear();
}

// Unsigned arithmetic wraps by definition, so negative coordinates and large products are fine.
// The low 16 bits divided by 65535 give 0 to 1, both ends possible.
double hash01(int x, int y, unsigned seed)
{
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFu) / 65535.0;
}

} // namespace

// key must carry everything the picture depends on, such as a size: on a hit paint is not called,
// so a different paint under the same key is ignored.
QPixmap cached(const QString& key, const std::function<QImage()>& paint)
{
    auto& pictures = store();
    auto it = pictures.constFind(key);
    if (it != pictures.constEnd())
        return *it;
    if (pictures.isEmpty())
        qAddPostRoutine(dropStore);
    QPixmap picture = QPixmap::fromImage(paint());
    pictures.insert(key, picture);
    return picture;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

bool inPixelEllipse(int x, int y, int left, int top, int right, int bottom)
{
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    // Both end columns count, hence + 1. For 0..3 both ways the centre is 1.5 and the radius 2:
    // pixel (0, 0) gives 0.5625 + 0.5625 = 1.125 and is outside, (0, 1) gives 0.625 and is inside.
    const double rx = (right - left + 1) / 2.0;
    const double ry = (bottom - top + 1) / 2.0;
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

double mottle(double x, double y, unsigned seed)
{
    // floor, not a plain cast, so that x = -0.5 falls in cell -1 with fraction 0.5; a cast would
    // give cell 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    double fx = x - x0;
    double fy = y - y0;
    // Flattens the slope to zero at the cell edges, so neighbouring cells join without a crease:
    // 0.25 becomes 0.15625.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double top = hash01(x0, y0, seed) * (1 - fx) + hash01(x0 + 1, y0, seed) * fx;
    const double bottom = hash01(x0, y0 + 1, seed) * (1 - fx) + hash01(x0 + 1, y0 + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

void paintKey(QPainter& p, const QRectF& rect, double outline)
{
    // Drawn in a 320 x 130 design box, then fitted to rect.
    QPainterPath bow;
    bow.addEllipse(QPointF(64, 65), 62, 62);
    QPainterPath collar;
    collar.addRoundedRect(QRectF(118, 38, 22, 54), 5, 5);
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(110, 50, 206, 30), 12, 12);
    QPainterPath bit;
    bit.moveTo(196, 72);
    bit.lineTo(196, 112);
    bit.lineTo(222, 112);
    bit.lineTo(222, 98);
    bit.lineTo(238, 98);
    bit.lineTo(238, 120);
    bit.lineTo(264, 120);
    bit.lineTo(264, 98);
    bit.lineTo(278, 98);
    bit.lineTo(278, 110);
    bit.lineTo(304, 110);
    bit.lineTo(304, 72);
    bit.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(52, 65), 26, 17);

    QPainterPath key = bow.united(collar).united(shaft).united(bit).subtracted(hole);
    QTransform fit;
    fit.translate(rect.left(), rect.top());
    fit.scale(rect.width() / 320.0, rect.height() / 130.0);
    // Mapping the path instead of scaling the painter keeps the outline at its given width, even
    // when rect stretches the key unevenly.
    key = fit.map(key);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0x84));
    p.drawPath(key);
    p.restore();
}

void paintTinyName(QImage& image, int x, int y, const QColor& colour)
{
    static const char* const glyphs[7][5] = {
        {"X.X", "X.X", "X.X", "X.X", ".X."}, // V
        {"XXX", "X..", "XX.", "X..", "XXX"}, // E
        {"X..", "X..", "X..", "X..", "XXX"}, // L
        {".X.", "X.X", "X.X", "X.X", ".X."}, // O
        {"XX.", "X.X", "XX.", "X.X", "X.X"}, // R
        {"XXX", ".X.", ".X.", ".X.", "XXX"}, // I
        {"X.X", "X.X", ".X.", "X.X", "X.X"}, // X
    };
    const QRgb rgb = colour.rgba();
    for (int g = 0; g < 7; ++g)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyphs[g][row][col] == 'X') {
                    const int px = x + g * 4 + col;
                    const int py = y + row;
                    if (image.valid(px, py))
                        image.setPixel(px, py, rgb);
                }
}

QImage tileFrame(const QColor& face)
{
    // Light falls from the top left: four blue shades there, five grey ones
    // on the shadow side, outer edge first. Where the two sides meet, the
    // nearer edge wins and a tie goes to the shadow, as on a raised button.
    static const QRgb light[] = {0xFF4B4B92, 0xFF6363A9, 0xFF7B7BBA, 0xFF9292C7};
    static const QRgb shadow[] = {0xFF333333, 0xFF505059, 0xFF6B6B7B, 0xFF868697, 0xFF9E9EAE};
    const int last = TileSize - 1;
    QImage image(TileSize, TileSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            // Depth 0 is the outermost pixel. At (41, 0) both depths are 0, so the shadow takes
            // the corner; at (38, 2) the shadow depth is 3 and the light depth 2, so light wins.
            // Where column and row both lie in 4 to 36 the face colour stays.
            const int lightDepth = std::min(x, y);
            const int shadowDepth = std::min(last - x, last - y);
            QRgb rgb = face.rgba();
            if (shadowDepth < 5 && shadowDepth <= lightDepth)
                rgb = shadow[shadowDepth];
            else if (lightDepth < 4)
                rgb = light[lightDepth];
            image.setPixel(x, y, rgb);
        }
    return image;
}

} // namespace PictureKit
