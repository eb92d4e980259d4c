/*
 * Composes the four groenten pictures by painting vegetable drawings between the back and front of
 * a basket, crate, bowl or garden bed. composeCollage has arrange paint the whole scene, measures
 * the result, and paints it again with a fitting transform if it leaves the area given by layout.
 * Within a scene the paint order is the depth order, so moving a call changes what hides what.
 * collageMatte works from the same layout table, giving the background colours that the picture's
 * soft edges are blended onto.
 */
#include "Collage.h"

#include "Art.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace builder {

namespace {

// The screens' backgrounds: the sky picture behind the menu and the farewell
// screen (a ramp over its 580 rows), plain grey behind the exercises.
const QRgb SkyTop = qRgb(0x8A, 0xB9, 0xF2);
const QRgb SkyBottom = qRgb(0xE0, 0xF4, 0xFC);
// The last of 580 rows has index 579, so dividing a row by this puts the top row at 0 and the
// bottom row at 1 on the colour ramp.
constexpr double SkyRows = 579.0;

const QColor Ink(0x3A, 0x2E, 0x28);

// Coordinates and sizes are in collage pixels before any fitting transform. The name is the SVG's
// file name without its extension, and the angle is in degrees, clockwise.
struct Placement {
    const char* name;
    double x, y; // centre of the drawing's visible part
    double size; // its longer side
    double angle = 0;
    bool mirrored = false;
};

// Two units are mixed here: size and inside are in collage pixels, while screenTop and
// screenHeight are in screen pixels, half as large. collageMatte uses the latter two only when sky
// is true.
struct Layout {
    QSize size;
    double screenTop;    // where the picture's top edge lies on a 1:1 screen, in pixels
    double screenHeight; // its height there
    bool sky;
    QRectF inside; // the part that lies within the screens' 12000 x 8400 twip field, less a margin
};

// A screen pixel is 15 twips, so the menu picture of 5400 x 4575 twips is 360 x 305 pixels and is
// made at 720 x 610; its top at 2760 twips is row 184. Any name not tested for gets the exercise
// layout, just as arrange falls back to gardenBed, so a new picture needs a branch in both.
Layout layout(const QString& name)
{
    // Shown at half these sizes on a 1:1 screen; made at twice for bigger
    // screens. Where a screen stretches a picture past its field (right of
    // 12000 twips, above 0), the window's edge cuts it at many sizes: the
    // drawing stays left of and below that line.
    if (name == QLatin1String("groenten2")) // menu, 0,2760 twips, 5400 x 4575
        return {{720, 610}, 184, 305, true, QRectF(10, 10, 700, 590)};
    if (name == QLatin1String("groenten3")) // farewell, 3240,120, 5655 x 5535
        return {{754, 738}, 8, 369, true, QRectF(10, 10, 734, 718)};
    // The field is 800 pixels wide and this picture starts at 360, which leaves 440 screen pixels,
    // or 880 here. The inside area ends at 12 + 856 = 868, a margin of 12.
    if (name == QLatin1String("groenten5")) // menu, 5400,120, 7200 x 8055: the field ends at x 880
        return {{960, 1074}, 8, 537, true, QRectF(12, 12, 856, 1050)};
    // Exercises, 5760,-120, 6375 x 6705 and 5520,-120, 6615 x 7185: the field
    // ends at x 863 and begins at y 18.
    return {{882, 958}, 0, 479, false, QRectF(10, 28, 842, 920)};
}

QPen ink(double width)
{
    QPen pen(Ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Loads each drawing at most once per arrangement and keeps it by name. It holds the painter by
// reference and the list by pointer, so both must outlive it.
class Stage {
public:
    Stage(QPainter& painter, const QString& artDir, QStringList* missing)
        : m_painter(painter),
          m_dir(artDir),
          m_missing(missing)
    {}

    void place(const Placement& item)
    {
        const QString name = QString::fromLatin1(item.name);
        auto it = m_sprites.find(name);
        if (it == m_sprites.end()) {
            Sprite sprite;
            QString error;
            // A drawing that fails to load is still stored, as a null sprite that draws nothing,
            // so it is not tried again and the rest of the picture is still made. The contains
            // test keeps a name from being listed twice when the caller passes the same list for
            // several collages.
            if (!sprite.load(m_dir.filePath(name + QLatin1String(".svg")), &error) && !m_missing->contains(name))
                m_missing->append(name);
            it = m_sprites.insert(name, sprite);
        }
        it->draw(m_painter, QPointF(item.x, item.y), item.size, item.angle, item.mirrored);
    }

    // Items are painted in list order, so later ones cover earlier ones.
    void place(std::initializer_list<Placement> items)
    {
        for (const Placement& item : items)
            place(item);
    }

private:
    QPainter& m_painter;
    QDir m_dir;
    QStringList* m_missing;
    QHash<QString, Sprite> m_sprites;
};

// A wicker basket: the inside and the handle go behind the vegetables, the
// front in front of them.
struct Basket {
    QPointF rim;   // centre of the rim
    double rx, ry; // rim radii
    double depth;  // rim to bottom
    double bottomHalfWidth;

    QPainterPath front() const
    {
        QPainterPath path(rim + QPointF(-rx, 0));
        // Qt measures angles counter-clockwise from three o'clock, so a sweep of 180 from 180 runs
        // from the left end along the lower half of the ellipse to the right end. The front
        // therefore starts at the near edge of the rim and leaves the opening visible.
        path.arcTo(QRectF(rim.x() - rx, rim.y() - ry, 2 * rx, 2 * ry), 180, 180);
        path.cubicTo(rim + QPointF(rx - 10, depth * 0.6), rim + QPointF(bottomHalfWidth + 30, depth),
                     rim + QPointF(bottomHalfWidth, depth));
        path.lineTo(rim + QPointF(-bottomHalfWidth, depth));
        path.cubicTo(rim + QPointF(-bottomHalfWidth - 30, depth), rim + QPointF(-rx + 10, depth * 0.6),
                     rim + QPointF(-rx, 0));
        path.closeSubpath();
        return path;
    }

    void drawBack(QPainter& p, double handleTop) const
    {
        // The curve only gets three quarters of the way to its control points: with the rim at y
        // 640 and handleTop at 40, the handle peaks at y 190.
        QPainterPath handle(rim + QPointF(-rx * 0.82, 0));
        handle.cubicTo(QPointF(rim.x() - rx * 0.8, handleTop), QPointF(rim.x() + rx * 0.8, handleTop),
                       rim + QPointF(rx * 0.82, 0));
        p.setPen(QPen(Ink, 38, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(handle);
        // The same path is stroked again, narrower: 26 on top of 38 leaves 6 pixels of dark
        // outline on both sides. The braided rim in drawFront is built the same way.
        p.setPen(QPen(QColor(0xC8, 0x89, 0x4A), 26, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(QColor(0x9C, 0x64, 0x33), 5, Qt::DashLine, Qt::FlatCap));
        p.drawPath(handle);
        p.setPen(ink(6));
        p.setBrush(QColor(0x7A, 0x4B, 0x26));
        p.drawEllipse(rim, rx, ry);
    }

    void drawFront(QPainter& p) const
    {
        const QPainterPath body = front();
        p.setPen(Qt::NoPen);
        // This darker fill shows through the gaps between the woven blocks painted over it.
        p.setBrush(QColor(0x8A, 0x55, 0x2A));
        p.drawPath(body);
        p.save();
        // The blocks and lines below run past the basket on purpose; the clip cuts them to its
        // shape.
        p.setClipPath(body);
        const QColor light(0xD9, 0x9C, 0x5B), dark(0xB7, 0x78, 0x3E);
        const double band = 34;
        int row = 0;
        for (double y = rim.y() - ry; y < rim.y() + depth + band; y += band, ++row) {
            for (double x = rim.x() - rx - 40; x < rim.x() + rx + 40; x += 60) {
                // Column and row are added so that neighbours differ in both directions. Left of
                // the centre the sum can be negative and the remainder -1, which still counts as
                // true, so the pattern runs on unbroken.
                const bool odd = (int(std::lround((x - rim.x()) / 60)) + row) % 2;
                p.setPen(Qt::NoPen);
                p.setBrush(odd ? light : dark);
                p.drawRoundedRect(QRectF(x, y + 2, 58, band - 4), 12, 12);
            }
        }
        p.setPen(QPen(QColor(0x8A, 0x55, 0x2A), 3));
        for (double y = rim.y() - ry + band; y < rim.y() + depth; y += band)
            p.drawLine(QPointF(rim.x() - rx, y), QPointF(rim.x() + rx, y));
        // The clip must be gone before the outline is drawn, or the outer half of its stroke would
        // be cut off.
        p.restore();
        p.setPen(ink(6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        // The braided rim.
        QPainterPath lip(rim + QPointF(-rx, 0));
        lip.arcTo(QRectF(rim.x() - rx, rim.y() - ry, 2 * rx, 2 * ry), 180, 180);
        p.setPen(QPen(Ink, 30, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lip);
        p.setPen(QPen(QColor(0xE3, 0xAE, 0x6E), 20, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lip);
        p.setPen(QPen(QColor(0xA8, 0x6C, 0x37), 4, Qt::DashLine, Qt::FlatCap));
        p.drawPath(lip);
    }
};

// 5: the menu's big picture, a basket heaped full.
void basketHeap(QPainter& p, Stage& s)
{
    // The rim spans x 110 to 850 and the bottom lies at y 980. What hangs below the near rim is
    // hidden by drawFront, which is why it comes after the heap.
    const Basket basket{QPointF(480, 640), 370, 72, 340, 270};
    basket.drawBack(p, 40);
    s.place({{"prei", 300, 330, 430, -25},
             {"mais", 650, 300, 360, 12},
             {"bleekselderij", 480, 330, 300, 0},
             {"rabarber", 780, 420, 300, 20, true},
             {"wortel", 200, 430, 300, -20},
             {"boerenkool", 560, 440, 260, 8},
             {"bloemkool", 330, 500, 260, -6},
             {"rodekool", 640, 520, 250, 6},
             {"broccoli", 470, 470, 250, 0},
             {"aubergine", 200, 580, 230, -30},
             {"pompoen", 780, 580, 240, 0},
             {"sla", 480, 580, 240, 0},
             {"paprika", 310, 610, 190, -10},
             {"komkommer", 640, 620, 240, 20},
             {"tomaat", 400, 650, 170, 0},
             {"ui", 560, 650, 170, 8},
             {"radijs", 250, 660, 150, -15},
             {"aardappel", 720, 670, 160, 10}});
    basket.drawFront(p);
    // These lie on the ground before the basket, so they come last. The knoflook is centred at x
    // 890, past the inside limit of 868, so composeCollage shrinks the picture whenever that
    // drawing loads.
    s.place({{"sinaasappel", 130, 970, 190, 0},
             {"aardbei", 230, 1010, 120, -10},
             {"champignon", 800, 990, 170, 0},
             {"knoflook", 890, 960, 140, 10},
             {"appel", 690, 1010, 130, 0}});
}

// A wooden crate seen from the front.
void crate(QPainter& p, QRectF front, bool back)
{
    const QColor plank(0xD9, 0xA5, 0x6A), plankDark(0xB8, 0x82, 0x4C);
    p.setPen(ink(6));
    // Called twice with the same rectangle: first for the far board, which rises above the front,
    // and after the vegetables for the near side that covers them.
    if (back) {
        p.setBrush(plankDark);
        p.drawRoundedRect(QRectF(front.left() + 30, front.top() - 70, front.width() - 60, 60), 8, 8);
        return;
    }
    const double h = front.height() / 3;
    // Each plank is 6 shorter than its third of the height, which leaves a gap. The grain line
    // changes the pen, so the outline pen is set again at the end of each round for the next plank
    // and the posts.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? plankDark.lighter(110) : plank);
        p.drawRoundedRect(QRectF(front.left(), front.top() + i * h, front.width(), h - 6), 8, 8);
        p.setPen(QPen(QColor(0xA0, 0x6B, 0x38), 3));
        p.drawLine(QPointF(front.left() + 40, front.top() + i * h + h * 0.45),
                   QPointF(front.left() + front.width() * 0.45, front.top() + i * h + h * 0.45));
        p.setPen(ink(6));
    }
    p.setBrush(QColor(0xA0, 0x6B, 0x38));
    // The posts are 44 wide and stick out by 10, which puts their middle 12 inside the crate's
    // edge, where the nails are drawn.
    p.drawRoundedRect(QRectF(front.left() - 10, front.top() - 14, 44, front.height() + 20), 8, 8);
    p.drawRoundedRect(QRectF(front.right() - 34, front.top() - 14, 44, front.height() + 20), 8, 8);
    p.setBrush(QColor(0x6D, 0x4C, 0x41));
    for (double x : {front.left() + 12, front.right() - 12})
        for (double y : {front.top() + 20, front.bottom() - 20})
            p.drawEllipse(QPointF(x, y), 5, 5);
}

// 2: the menu's small picture, a crate from the market.
void marketCrate(QPainter& p, Stage& s)
{
    const QRectF front(70, 390, 580, 200);
    crate(p, front, true);
    s.place({{"prei", 170, 230, 300, -30},
             {"wortel", 560, 220, 280, 25, true},
             {"broccoli", 300, 270, 220, -5},
             {"sla", 450, 280, 220, 5},
             {"paprika", 190, 350, 170, -12},
             {"tomaat", 560, 350, 170, 0},
             {"aubergine", 380, 360, 200, -20},
             {"ui", 280, 390, 140, 0},
             {"aardappel", 480, 395, 140, 10}});
    crate(p, front, false);
    s.place({{"radijs", 640, 545, 130, 15}, {"champignon", 60, 560, 110, 0}});
}

// 3: the farewell picture, a bowl of fruit and vegetables.
void bowl(QPainter& p, Stage& s)
{
    const QPointF rim(377, 450);
    const double rx = 330, ry = 62;
    p.setPen(ink(6));
    p.setBrush(QColor(0x1E, 0x6F, 0xB8));
    // The full ellipse is the inside of the bowl; the body painted later starts at its near edge
    // and covers the lower parts of the fruit.
    p.drawEllipse(rim, rx, ry);
    s.place({{"banaan", 250, 240, 300, -15},
             {"druiven", 470, 250, 250, 10},
             {"peer", 620, 320, 200, 15},
             {"broccoli", 130, 330, 200, -15},
             {"appel", 330, 330, 190, -5},
             {"sinaasappel", 500, 380, 200, 0},
             {"wortel", 190, 400, 230, -50},
             {"citroen", 650, 430, 170, 10},
             {"aardbei", 310, 430, 140, -10},
             {"kersen", 420, 420, 150, 5}});
    QPainterPath body(rim + QPointF(-rx, 0));
    body.arcTo(QRectF(rim.x() - rx, rim.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.cubicTo(rim + QPointF(rx - 20, 180), rim + QPointF(150, 240), rim + QPointF(0, 240));
    body.cubicTo(rim + QPointF(-150, 240), rim + QPointF(-rx + 20, 180), rim + QPointF(-rx, 0));
    // The gradient runs from the rim to the bowl's bottom, 240 lower, in the same coordinates as
    // the shapes, so it scales along when the picture is fitted.
    QLinearGradient glaze(0, rim.y(), 0, rim.y() + 240);
    glaze.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    glaze.setColorAt(1, QColor(0x2B, 0x7B, 0xD0));
    p.setPen(ink(6));
    p.setBrush(glaze);
    p.drawPath(body);
    p.setBrush(QColor(0x2B, 0x7B, 0xD0));
    // The foot starts 10 above the bottom of the body, so the two overlap without a gap.
    p.drawRoundedRect(QRectF(rim.x() - 90, rim.y() + 230, 180, 36), 12, 12);
    // A band of dots and a highlight on the glaze.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF5, 0xD6));
    for (int i = -5; i <= 5; ++i)
        p.drawEllipse(rim + QPointF(i * 52, 110 - std::abs(i) * i * 0 + (i * i) * 1.8), 10, 10);
    p.setBrush(QColor(255, 255, 255, 150));
    QPainterPath shine(rim + QPointF(-260, 40));
    shine.cubicTo(rim + QPointF(-250, 110), rim + QPointF(-200, 160), rim + QPointF(-150, 190));
    shine.cubicTo(rim + QPointF(-210, 140), rim + QPointF(-235, 90), rim + QPointF(-240, 40));
    p.drawPath(shine);
    s.place({{"tomaat", 640, 660, 150, 0}, {"kersen", 110, 650, 140, -10}});
}

// 6: the exercise picture, a garden bed; its lower part stays clear for the
// answer label and the score line drawn under it.
void gardenBed(QPainter& p, Stage& s)
{
    const QColor soil(0x9A, 0x67, 0x44), soilDark(0x7B, 0x50, 0x33);
    QPainterPath back(QPointF(40, 520));
    back.cubicTo(QPointF(120, 440), QPointF(760, 440), QPointF(842, 520));
    back.lineTo(842, 560);
    back.lineTo(40, 560);
    back.closeSubpath();
    p.setPen(ink(6));
    p.setBrush(soilDark);
    p.drawPath(back);
    s.place({{"prei", 140, 250, 430, -35},
             {"mais", 730, 220, 420, 8},
             {"bleekselderij", 560, 280, 330, 0},
             {"wortel", 330, 270, 340, -25},
             {"sla", 220, 420, 240, 0},
             {"rodekool", 430, 400, 250, 0},
             {"bloemkool", 650, 420, 240, 0},
             {"radijs", 90, 455, 170, -10},
             {"rodebiet", 520, 460, 190, 5},
             {"pompoen", 790, 465, 200, 0}});
    // This mound hides the feet of the plants. It reaches x 862, beyond the inside limit of 852,
    // so composeCollage always arranges this picture a second time. It ends at y 600 of 958, which
    // leaves the room below it empty.
    QPainterPath front(QPointF(20, 540));
    front.cubicTo(QPointF(200, 500), QPointF(680, 500), QPointF(862, 540));
    front.cubicTo(QPointF(880, 590), QPointF(860, 600), QPointF(820, 600));
    front.lineTo(60, 600);
    front.cubicTo(QPointF(20, 600), QPointF(0, 590), QPointF(20, 540));
    p.setPen(ink(6));
    p.setBrush(soil);
    p.drawPath(front);
    p.setPen(Qt::NoPen);
    p.setBrush(soilDark);
    for (QPointF c : {QPointF(120, 560), QPointF(260, 575), QPointF(420, 555), QPointF(560, 578), QPointF(700, 560),
                      QPointF(800, 575)})
        p.drawEllipse(c, 14, 7);
}

} // namespace

QStringList collageNames()
{
    // These names must match the ones tested in layout and arrange; groenten6 is the one both
    // handle as their last case.
    return {QStringLiteral("groenten2"), QStringLiteral("groenten3"), QStringLiteral("groenten5"),
            QStringLiteral("groenten6")};
}

QSize collageSize(const QString& name)
{
    return layout(name).size;
}

Matte collageMatte(const QString& name)
{
    const Layout l = layout(name);
    if (!l.sky)
        return Matte::flat(qRgb(0xE0, 0xE0, 0xE0));
    // Each image row lands on a sky row; blend its edges onto that row's colour.
    const double rowsPerImageRow = l.screenHeight / l.size.height();
    // The start and the step per image row, both as fractions of the ramp. For groenten2, 305 /
    // 610 is half a sky row per image row: it starts at 184 / 579, about 0.318, and its last row,
    // 609, lands on sky row 488.5, about 0.844.
    return {SkyTop, SkyBottom, l.screenTop / SkyRows, rowsPerImageRow / SkyRows};
}

namespace {

QImage arrange(const QString& name, const QString& artDir, QStringList* missing, const QTransform& fit)
{
    QImage image(collageSize(name), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set before anything is painted, so it applies to shapes, line widths and sprites alike;
    // Sprite::draw adds its own transforms on top and restores this one.
    painter.setTransform(fit);
    Stage stage(painter, artDir, missing);
    if (name == QLatin1String("groenten2"))
        marketCrate(painter, stage);
    else if (name == QLatin1String("groenten3"))
        bowl(painter, stage);
    else if (name == QLatin1String("groenten5"))
        basketHeap(painter, stage);
    else
        gardenBed(painter, stage);
    return image;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRectF drawnPart(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Even the faintest edge pixel counts here, unlike in Sprite::load, which skips alpha
            // below 32. Only what landed on the canvas is measured.
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRectF() : QRectF(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

QImage composeCollage(const QString& name, const QString& artDir, QStringList* missing)
{
    // Arranged freely first; if the drawing reaches past the part that every
    // screen shows, it is drawn again, smaller and shifted, to fit inside.
    QImage image = arrange(name, artDir, missing, QTransform());
    const QRectF drawn = drawnPart(image);
    const QRectF inside = layout(name).inside;
    // An empty result, with nothing drawn, also returns here, which avoids dividing by zero below.
    if (drawn.isEmpty() || inside.contains(drawn))
        return image;
    // The tighter direction decides, and the drawing is never enlarged. For groenten6, a drawn
    // part of 882 x 600 against 842 x 920 gives 842 / 882, about 0.955.
    const double scale = std::min({1.0, inside.width() / drawn.width(), inside.height() / drawn.height()});
    const QSizeF size = drawn.size() * scale;
    // The drawing keeps its centre where it can and moves only as far as the limits demand. In
    // that example, starting at x 0, it would begin at 441 - 421 = 20, but it now fills the full
    // width and is moved to 10.
    const double left = std::clamp(drawn.center().x() - size.width() / 2, inside.left(), inside.right() - size.width());
    const double top =
        std::clamp(drawn.center().y() - size.height() / 2, inside.top(), inside.bottom() - size.height());
    QTransform fit;
    // Points pass through these in reverse: the drawn part's corner goes to the origin, is scaled
    // there, and then moves to its new place.
    fit.translate(left, top);
    fit.scale(scale, scale);
    fit.translate(-drawn.left(), -drawn.top());
    // The first pass has already reported the missing drawings, so the second pass's list is
    // dropped.
    QStringList again;
    return arrange(name, artDir, &again, fit);
}

} // namespace builder
