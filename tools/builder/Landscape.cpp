/*
 * Paints numbered landscapes entirely in code. drawLandscape makes a grey image, opens a painter
 * on it and runs the one scene function its number selects. A scene works from back to front, so
 * the order of its calls is its depth: sky first, then hills, each hiding what lies below its
 * edge, then the things standing on them. The small drawing helpers share that painter and leave
 * their pen and brush set, so code that follows a helper sets its own. Scattered details come from
 * a seeded generator, and many of them ask keepClear first, to stay out of the areas the screen
 * needs quiet.
 */
#include "Landscape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

#include "exercise/OefeningIndeling.h"
#include "toolkit/Twips.h"

namespace builder {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A landscape fills the exercise screen's design field, a pixel for a pixel
// of the screen at 1:1.
static_assert(LandscapeWidth * kTwipsPerPixel == kDesignField.width &&
              LandscapeHeight * kTwipsPerPixel == kDesignField.height);

// Divides position and size by the same factor, so the result is in the coordinates the scenes
// draw in and can be compared with their points directly.
QRectF inPixels(const TwipRect& twips)
{
    return QRectF(twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
                  twips.height / kTwipsPerPixel);
}

// The exercise screen puts its icon bar in the lower left corner and its
// "Starten" button near the top; nothing busy may be drawn in the quiet
// areas round them, which come from the screen's own layout.
const QRectF IconBar = inPixels(OefeningIndeling::kRustIconen);
const QRectF StartButton = inPixels(OefeningIndeling::kRustStarten);

// Reproducible scatter: the same landscape every build.
class Dice {
public:
    // Multiplying spreads small neighbouring seeds such as 80 and 81 far apart, so their sequences
    // do not start alike. Unsigned arithmetic wraps round, so overflow is well defined.
    explicit Dice(unsigned seed) : m_state(seed * 2654435761u + 12345u) {}
    double next()
    {
        // One step of a linear congruential generator, wrapping at the width of unsigned. The low
        // 8 bits, the least random ones, are dropped and the other 24 are scaled to 0 up to but
        // not including 1: a state of 0x80000000 gives 0.5.
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    // Maps next() onto the span from a to b: a draw of 0.5 in range(20, 780) gives 400.
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    // Moves on with each draw, so adding or removing one draw in a scene changes all the values
    // that come after it.
    unsigned m_state;
};

// One outline around overlapping blobs (simplified() keeps the inner edges).
QPainterPath blobs(const QList<std::pair<QPointF, QSizeF>>& parts)
{
    // The ellipses are united one by one, so overlapping ones get a single outline without lines
    // inside. The sizes are radii, not widths: QSizeF(34, 24) gives an ellipse of 68 by 48. Blobs
    // that do not touch stay separate shapes in the same path.
    QPainterPath all;
    for (const auto& [c, r] : parts) {
        QPainterPath one;
        one.addEllipse(c, r.width(), r.height());
        all = all.united(one);
    }
    return all;
}

// True means the point lies in or near a quiet area and the caller must skip it. Only the point is
// tested, so the margin has to cover how far the drawing reaches from it: a grass tuft rises 9
// pixels, within the default 12.
bool keepClear(QPointF at, double margin = 12)
{
    return IconBar.adjusted(-margin, -margin, margin, margin).contains(at) ||
           StartButton.adjusted(-margin, -margin, margin, margin).contains(at);
}

const QColor Outline(0x4A, 0x3B, 0x32);

QPen outline(double width = 2.5, QColor colour = Outline)
{
    // Round joins keep thick lines from spiking out at sharp corners, as on roofs and tree tops;
    // round caps soften the ends of loose strokes.
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void sky(QPainter& p, QColor top, QColor bottom, double to = LandscapeHeight)
{
    // The gradient ends at `to`, but the whole picture is filled: below that height the bottom
    // colour simply continues. Because it covers everything, it must come before the rest of a
    // scene.
    QLinearGradient g(0, 0, 0, to);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, LandscapeWidth, LandscapeHeight), g);
}

void sun(QPainter& p, QPointF c, double r, QColor colour = QColor(0xFF, 0xD5, 0x4F))
{
    // Both ends of the halo have the same colour and differ only in alpha, 90 to 0, so it fades
    // into any sky without a visible rim.
    QRadialGradient glow(c, r * 2.2);
    QColor halo = colour;
    halo.setAlpha(90);
    glow.setColorAt(0, halo);
    halo.setAlpha(0);
    glow.setColorAt(1, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    p.setPen(outline(3, colour.darker(130)));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, with a small turn so that none is exactly level or
        // upright. With r = 40 they run from 50 to 64 pixels from the centre, leaving a gap round
        // the disc, while the halo reaches 88.
        const double a = i * Pi / 6 + 0.13;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r * 1.25),
                   c + QPointF(std::cos(a), std::sin(a)) * (r * 1.6));
    }
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(118));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.35, r * 0.3);
}

void cloud(QPainter& p, QPointF at, double s, QColor colour = QColor(0xFF, 0xFF, 0xFF))
{
    // Three puffs around `at`, with s scaling both offsets and radii. At s = 1 the cloud is about
    // 146 pixels wide; the outline keeps its width at each scale.
    QPainterPath path = blobs({{at + QPointF(-40, 0) * s, QSizeF(34, 24) * s},
                               {at + QPointF(0, -14) * s, QSizeF(40, 32) * s},
                               {at + QPointF(40, -2) * s, QSizeF(32, 24) * s}});
    // The bar closes the notches between the puffs along the bottom, which gives the cloud a
    // nearly flat underside.
    QPainterPath base;
    base.addRoundedRect(QRectF(at.x() - 70 * s, at.y() - 4 * s, 140 * s, 26 * s), 13 * s, 13 * s);
    path = path.united(base);
    QColor shade = colour;
    // Slightly see-through, so the sky behind tints the cloud.
    shade.setAlpha(200);
    p.setPen(outline(2, colour.darker(120)));
    p.setBrush(shade);
    p.drawPath(path);
}

// A rolling ridge from left to right; fills everything below it.
QPainterPath ridge(double base, double amp, double wave, double phase, double amp2 = 0, double wave2 = 1)
{
    // Starts and ends 10 pixels outside the picture, so the outline along the sides and the bottom
    // is cut off and only the crest is seen.
    QPainterPath path(QPointF(-10, LandscapeHeight + 10));
    for (int x = -10; x <= LandscapeWidth + 10; x += 5) {
        // Two sine waves on top of each other; wave and wave2 are the lengths in pixels of a full
        // swing. Subtracting makes a positive swing go up, since y grows downwards. With amp2 at 0
        // the second wave drops out, and its default length of 1 only avoids a division by zero.
        // For ridge(250, 14, 520, 0.8, 6, 190) the crest at x = 0 is 250 - 10 - 6, about 234.
        const double y =
            base - amp * std::sin(x / wave * 2 * Pi + phase) - amp2 * std::sin(x / wave2 * 2 * Pi + phase * 1.7);
        path.lineTo(x, y);
    }
    path.lineTo(LandscapeWidth + 10, LandscapeHeight + 10);
    path.closeSubpath();
    return path;
}

void fillRidge(QPainter& p, const QPainterPath& path, QColor colour, bool line = true)
{
    // The outline is a darker shade of the fill, so hills stay soft against each other instead of
    // getting the brown line of the objects.
    p.setPen(line ? outline(2.5, colour.darker(140)) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The crest height of ridge() at one x, used to stand trees on a hill. The formula must stay the
// same as in ridge(), and a caller must repeat the arguments of the ridge it means, or its trees
// float or sink.
double ridgeY(double x, double base, double amp, double wave, double phase, double amp2 = 0, double wave2 = 1)
{
    return base - amp * std::sin(x / wave * 2 * Pi + phase) - amp2 * std::sin(x / wave2 * 2 * Pi + phase * 1.7);
}

void roundTree(QPainter& p, QPointF foot, double h, QColor crown, QColor fruit = QColor(), unsigned seed = 1)
{
    // `foot` is the middle of the trunk's base and all sizes follow from h. The crown reaches
    // slightly above h: for h = 100 its top is about 108 pixels over the foot.
    const double w = h * 0.18;
    p.setPen(outline(2.5));
    p.setBrush(QColor(0x8D, 0x5A, 0x3B));
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-w / 2, 0));
    trunk.lineTo(foot + QPointF(-w / 3, -h * 0.55));
    trunk.lineTo(foot + QPointF(w / 3, -h * 0.55));
    trunk.lineTo(foot + QPointF(w / 2, 0));
    trunk.closeSubpath();
    p.drawPath(trunk);
    // The trunk ends at 0.55 h, while the crown comes down to about 0.36 h. Drawn later, the crown
    // hides the trunk's flat top.
    const QPointF c = foot + QPointF(0, -h * 0.68);
    const double r = h * 0.36;
    const QPainterPath leaves = blobs({{c, QSizeF(r, r * 0.9)},
                                       {c + QPointF(-r * 0.6, r * 0.2), QSizeF(r * 0.6, r * 0.55)},
                                       {c + QPointF(r * 0.6, r * 0.2), QSizeF(r * 0.6, r * 0.55)},
                                       {c + QPointF(0, -r * 0.55), QSizeF(r * 0.65, r * 0.55)}});
    p.setBrush(crown);
    p.drawPath(leaves);
    p.setPen(Qt::NoPen);
    p.setBrush(crown.lighter(125));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.45), r * 0.35, r * 0.25);
    // The default colour is invalid and means a tree without fruit.
    if (fruit.isValid()) {
        Dice dice(seed);
        p.setPen(outline(1.5));
        p.setBrush(fruit);
        for (int i = 0; i < 9; ++i) {
            // An angle and a distance from the crown's centre. The distance stops at 0.85 r and is
            // flattened vertically like the crown, so the fruit stays within the leaves. Trees
            // with different seeds carry their fruit in different places.
            const double a = dice.range(0, 2 * Pi), d = dice.range(0.15, 0.85) * r;
            p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.85), h * 0.045, h * 0.045);
        }
    }
}

void pine(QPainter& p, QPointF foot, double h, QColor colour, bool snow = false)
{
    p.setPen(outline(2));
    p.setBrush(QColor(0x7A, 0x4E, 0x32));
    p.drawRect(QRectF(foot.x() - h * 0.05, foot.y() - h * 0.15, h * 0.1, h * 0.15));
    for (int i = 0; i < 3; ++i) {
        // Three tiers from the top down, each wider and drawn over the one above. For h = 100 they
        // span 100 to 52, 75 to 32 and 50 to 12 pixels above the foot, with half widths of 20, 28
        // and 36. The lowest 12 pixels show the trunk.
        const double top = foot.y() - h + i * h * 0.25;
        const double bottom = foot.y() - h * 0.12 - (2 - i) * h * 0.2;
        const double half = h * (0.2 + i * 0.08);
        QPolygonF tier;
        tier << QPointF(foot.x(), top) << QPointF(foot.x() + half, bottom) << QPointF(foot.x() - half, bottom);
        // Set again for each tier, because the snow on the tier before has switched the pen off
        // and made the brush white.
        p.setPen(outline(2));
        p.setBrush(colour);
        p.drawPolygon(tier);
        if (snow) {
            // Snow covers at most the upper half of a tier, with a ragged lower edge. It ends just
            // above the tip of the next tier, which therefore does not cut into it.
            QPolygonF cap;
            cap << QPointF(foot.x(), top) << QPointF(foot.x() + half * 0.45, top + (bottom - top) * 0.45)
                << QPointF(foot.x() + half * 0.15, top + (bottom - top) * 0.38)
                << QPointF(foot.x() - half * 0.1, top + (bottom - top) * 0.5)
                << QPointF(foot.x() - half * 0.45, top + (bottom - top) * 0.45);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFA, 0xFD, 0xFF));
            p.drawPolygon(cap);
        }
    }
}

void flower(QPainter& p, QPointF c, double r, QColor petals, QColor heart = QColor(0xFF, 0xD5, 0x4F))
{
    p.setPen(outline(1.2));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart; the heart goes on last and covers where they meet. The
        // flower reaches 1.35 r from its centre, about 8 pixels for r = 6, so the default margin
        // of keepClear is enough.
        const double a = i * 2 * Pi / 5;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.8, r * 0.55, r * 0.55);
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

void house(QPainter& p, QRectF body, QColor wall, QColor roof, bool snow = false,
           QColor window = QColor(0xBB, 0xDE, 0xFB))
{
    p.setPen(outline(2.5));
    p.setBrush(wall);
    p.drawRect(body);
    QPolygonF top;
    // The roof overhangs 12 pixels on both sides whatever the size, and its top is three quarters
    // of the wall height above the wall. A body at (95, 250) of 110 by 80 gets a roof from x = 83
    // to 217 with its top at y = 190.
    top << QPointF(body.left() - 12, body.top()) << QPointF(body.center().x(), body.top() - body.height() * 0.75)
        << QPointF(body.right() + 12, body.top());
    p.setBrush(roof);
    p.drawPolygon(top);
    if (snow) {
        // A band along both slopes: the upper edge is that of the roof, and the lower edge returns
        // a little beneath it, so the roof's own colour stays visible under the snow.
        QPolygonF cap;
        cap << QPointF(body.left() - 12, body.top()) << QPointF(body.center().x(), body.top() - body.height() * 0.75)
            << QPointF(body.right() + 12, body.top()) << QPointF(body.right() + 4, body.top() + 8)
            << QPointF(body.center().x(), body.top() - body.height() * 0.6) << QPointF(body.left() - 4, body.top() + 8);
        p.setBrush(QColor(0xFA, 0xFD, 0xFF));
        p.drawPolygon(cap);
    }
    const double w = body.width();
    p.setBrush(QColor(0x8D, 0x5A, 0x3B));
    p.drawRoundedRect(
        QRectF(body.left() + w * 0.15, body.bottom() - body.height() * 0.55, w * 0.22, body.height() * 0.55), 3, 3);
    p.setBrush(window);
    const QRectF win(body.left() + w * 0.55, body.top() + body.height() * 0.25, w * 0.28, body.height() * 0.3);
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
}

void fence(QPainter& p, double y, double x0, double x1, double h = 40)
{
    p.setPen(outline(2));
    p.setBrush(QColor(0xE8, 0xD3, 0xA8));
    // The rails come first so that the posts stand in front of them. y is the ground line.
    p.drawRect(QRectF(x0, y - h * 0.75, x1 - x0, h * 0.12));
    p.drawRect(QRectF(x0, y - h * 0.4, x1 - x0, h * 0.12));
    // Posts are 12 wide and start every 26 pixels. The limit lets the last one pass x1 by at most
    // 2: from 0 to 800 the last post starts at 780, and from 760 to 800 there are two, at 760 and
    // 786.
    for (double x = x0; x <= x1 - 10; x += 26) {
        QPolygonF post;
        post << QPointF(x, y) << QPointF(x, y - h) << QPointF(x + 6, y - h - 7) << QPointF(x + 12, y - h)
             << QPointF(x + 12, y);
        p.drawPolygon(post);
    }
}

void bird(QPainter& p, QPointF at, double s)
{
    p.setPen(outline(2.2, QColor(0x45, 0x45, 0x55)));
    // Without this, the two wing strokes would be filled with whatever brush was set before.
    p.setBrush(Qt::NoBrush);
    QPainterPath path(at + QPointF(-10, 0) * s);
    path.quadTo(at + QPointF(-5, -6) * s, at);
    path.quadTo(at + QPointF(5, -6) * s, at + QPointF(10, 0) * s);
    p.drawPath(path);
}

void sheep(QPainter& p, QPointF at, double s, bool facingLeft = false)
{
    // Mirrors the head only; body and legs look the same from both sides.
    const double d = facingLeft ? -1 : 1;
    p.setPen(outline(1.8));
    p.setBrush(QColor(0x3E, 0x36, 0x33));
    p.drawRect(QRectF(at.x() - 9 * s, at.y() + 4 * s, 3.5 * s, 10 * s));
    p.drawRect(QRectF(at.x() + 6 * s, at.y() + 4 * s, 3.5 * s, 10 * s));
    QList<std::pair<QPointF, QSizeF>> puffs;
    // Six overlapping puffs in a row, alternately low and high, make a woolly edge. They are drawn
    // after the legs and hide their tops.
    for (int i = 0; i < 6; ++i)
        puffs.append({at + QPointF((i - 2.5) * 5 * s, (i % 2 ? -4 : 2) * s), QSizeF(8, 8) * s});
    p.setBrush(QColor(0xFB, 0xFB, 0xF5));
    p.drawPath(blobs(puffs));
    p.setBrush(QColor(0x3E, 0x36, 0x33));
    p.drawEllipse(at + QPointF(d * 18 * s, -3 * s), 6 * s, 5 * s);
}

void cow(QPainter& p, QPointF at, double s, bool facingLeft = false)
{
    // Turns only the head and muzzle round; the patches and legs stay where they are in both
    // directions.
    const double d = facingLeft ? -1 : 1;
    p.setPen(outline(1.8));
    p.setBrush(QColor(0xFB, 0xFB, 0xF5));
    for (double lx : {-14.0, -7.0, 9.0, 15.0})
        p.drawRect(QRectF(at.x() + lx * s, at.y() + 6 * s, 3.5 * s, 12 * s));
    p.drawRoundedRect(QRectF(at.x() - 20 * s, at.y() - 10 * s, 40 * s, 20 * s), 8 * s, 8 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3E, 0x36, 0x33));
    p.drawEllipse(at + QPointF(-6 * s, -3 * s), 6 * s, 5 * s);
    p.drawEllipse(at + QPointF(9 * s, 2 * s), 4 * s, 4 * s);
    p.setPen(outline(1.8));
    p.setBrush(QColor(0xFB, 0xFB, 0xF5));
    // The pen is on again here because the patches were drawn without an outline. The muzzle
    // follows the head and sits further forward, so it overlaps the head's front.
    p.drawEllipse(at + QPointF(d * 24 * s, -9 * s), 8 * s, 7 * s);
    p.setBrush(QColor(0xF4, 0xB6, 0xB6));
    p.drawEllipse(at + QPointF(d * 28 * s, -6 * s), 5 * s, 3.5 * s);
}

void grassTufts(QPainter& p, QRectF area, QColor colour, int count, unsigned seed)
{
    Dice dice(seed);
    p.setPen(outline(1.6, colour));
    // `count` is the number of tries, not of tufts: a spot in a quiet area is dropped and not
    // replaced. Both coordinates are drawn before the test, so moving a quiet area adds or removes
    // tufts there without shifting the others.
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.range(area.left(), area.right()), dice.range(area.top(), area.bottom()));
        if (keepClear(at))
            continue;
        p.drawLine(at, at + QPointF(-4, -7));
        p.drawLine(at, at + QPointF(0, -9));
        p.drawLine(at, at + QPointF(4, -7));
    }
}

// 1: the vegetable garden
void garden(QPainter& p)
{
    sky(p, QColor(0x8C, 0xC8, 0xF5), QColor(0xDD, 0xF1, 0xFB), 300);
    sun(p, QPointF(690, 80), 40);
    cloud(p, QPointF(130, 90), 0.9);
    cloud(p, QPointF(520, 150), 0.7);
    // The trees stand on this far hill, so they come after it. The nearer hill then covers
    // everything below about y = 285, and the fence is set on that one.
    fillRidge(p, ridge(250, 14, 520, 0.8, 6, 190), QColor(0xA5, 0xD6, 0x8C));
    roundTree(p, QPointF(90, 262), 110, QColor(0x66, 0xBB, 0x6A));
    roundTree(p, QPointF(735, 258), 90, QColor(0x5C, 0xAE, 0x60));
    fillRidge(p, ridge(285, 4, 800, 0.2), QColor(0x8B, 0xC8, 0x6B));
    fence(p, 300, 0, 800, 36);
    // Beds in perspective, seen from the path.
    const QColor soil(0xA0, 0x6E, 0x4B);
    const QColor plants[4] = {QColor(0x7C, 0xC5, 0x5A), QColor(0x4C, 0xAF, 0x50), QColor(0x9C, 0xCC, 0x65),
                              QColor(0x66, 0xBB, 0x6A)};
    for (int row = 0; row < 4; ++row) {
        // Row 0 is the farthest. Each nearer row lies 40 lower and reaches 8 further left, while
        // the right edge stays at 770: 300 + inset + 470 - inset. Row 0 starts at x = 330 and row
        // 3 at 306.
        const double top = 318 + row * 40, bottom = top + 26;
        const double inset = 30 - row * 8;
        p.setPen(outline(2, soil.darker(140)));
        p.setBrush(soil);
        p.drawRoundedRect(QRectF(300 + inset, top, 470 - inset, bottom - top), 10, 10);
        // The plants start 20 pixels inside the bed, and their spacing grows from 34 in the far
        // row to 46 in the near one, which adds to the depth.
        for (double x = 320 + inset; x < 760; x += 34 + row * 4) {
            const QPointF base(x, top + 12);
            p.setPen(outline(1.5, plants[row].darker(150)));
            p.setBrush(plants[row]);
            // Even rows get round plants; odd rows get three leaves fanning out from one point
            // with an orange root over their base. Pen and brush are set per plant because the
            // root changes both.
            if (row % 2 == 0) {
                p.drawEllipse(base + QPointF(0, -6), 11 + row * 1.5, 9 + row);
            } else {
                for (int leaf = -1; leaf <= 1; ++leaf) {
                    QPainterPath l(base);
                    l.quadTo(base + QPointF(leaf * 10 - 6, -14), base + QPointF(leaf * 8, -22 - row * 2));
                    l.quadTo(base + QPointF(leaf * 10 + 6, -14), base);
                    p.drawPath(l);
                }
                p.setPen(outline(1.2, QColor(0xE6, 0x7E, 0x22).darker(130)));
                p.setBrush(QColor(0xF3, 0x93, 0x2B));
                p.drawEllipse(base + QPointF(0, 4), 5, 3);
            }
        }
    }
    // A path of stepping stones and a watering can by the beds.
    p.setPen(outline(2));
    p.setBrush(QColor(0xCF, 0xC8, 0xBE));
    // From far to near, the stones grow from radii of 20 by 9 to 29 by 13.5 and shift a little to
    // the left.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(255 - i * 6, 335 + i * 38), 20 + i * 3, 9 + i * 1.5);
    p.setBrush(QColor(0x42, 0xA5, 0xF5));
    p.drawRoundedRect(QRectF(150, 380, 50, 40), 6, 6);
    p.drawLine(QPointF(200, 392), QPointF(228, 368));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From 0 over
    // 180 * 16 is therefore the upper half of the ellipse, here the handle.
    p.drawArc(QRectF(155, 360, 40, 34), 0, 180 * 16);
    grassTufts(p, QRectF(0, 330, 800, 150), QColor(0x55, 0x9E, 0x44), 60, 11);
}

// 2: the farm
void farm(QPainter& p)
{
    sky(p, QColor(0x7F, 0xC1, 0xF0), QColor(0xE3, 0xF4, 0xFC), 320);
    sun(p, QPointF(95, 300 - 200), 36);
    cloud(p, QPointF(520, 80), 0.8);
    cloud(p, QPointF(720, 170), 0.6);
    fillRidge(p, ridge(300, 18, 700, 2.0, 6, 230), QColor(0xB5, 0xDB, 0x8E));
    // Fields in stripes on the far slope.
    p.setPen(Qt::NoPen);
    // Goes between the two hills: the nearer hill runs at about y = 342 at the left and covers the
    // field's lowest corner at 344.
    p.setBrush(QColor(0xE8, 0xD1, 0x6E));
    p.drawPolygon(QPolygonF{QPointF(40, 318), QPointF(230, 306), QPointF(250, 332), QPointF(30, 344)});
    fillRidge(p, ridge(345, 6, 900, 0.4), QColor(0x8B, 0xC3, 0x4A));
    // Barn and silo.
    const QRectF barn(430, 215, 190, 140);
    p.setPen(outline(3));
    p.setBrush(QColor(0xD3, 0x4A, 0x3A));
    QPolygonF body;
    body << barn.bottomLeft() << QPointF(barn.left(), barn.top() + 30) << QPointF(barn.left() + 40, barn.top() - 30)
         << QPointF(barn.right() - 40, barn.top() - 30) << QPointF(barn.right(), barn.top() + 30) << barn.bottomRight();
    p.drawPolygon(body);
    p.setBrush(QColor(0x6D, 0x4C, 0x41));
    QPolygonF roof;
    // Runs along the outer edge of the roof and back along the inner one, which makes a band with
    // a bend in each slope instead of a filled triangle.
    roof << QPointF(barn.left() - 12, barn.top() + 36) << QPointF(barn.left() + 36, barn.top() - 40)
         << QPointF(barn.right() - 36, barn.top() - 40) << QPointF(barn.right() + 12, barn.top() + 36)
         << QPointF(barn.right(), barn.top() + 36) << QPointF(barn.right() - 42, barn.top() - 24)
         << QPointF(barn.left() + 42, barn.top() - 24) << QPointF(barn.left(), barn.top() + 36);
    p.drawPolygon(roof);
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    const QRectF door(barn.center().x() - 42, barn.bottom() - 82, 84, 82);
    p.drawRect(door);
    p.setPen(outline(5, QColor(0xFF, 0xF8, 0xE1)));
    p.drawLine(door.topLeft() + QPointF(6, 6), door.bottomRight() - QPointF(6, 6));
    p.drawLine(door.topRight() + QPointF(-6, 6), door.bottomLeft() + QPointF(6, -6));
    p.setPen(outline(3));
    p.setBrush(QColor(0xFF, 0xE0, 0x82));
    p.drawEllipse(QPointF(barn.center().x(), barn.top() + 8), 16, 14);
    p.setBrush(QColor(0xB0, 0xBE, 0xC5));
    p.drawRect(QRectF(640, 190, 54, 165));
    p.setBrush(QColor(0x90, 0xA4, 0xAE));
    // The upper half of a 54 by 54 circle. Its flat side falls at y = 190, exactly on top of the
    // silo's wall.
    p.drawChord(QRectF(640, 163, 54, 54), 0, 180 * 16);
    p.setPen(outline(2, QColor(0x78, 0x90, 0x9C)));
    for (double y = 215; y < 350; y += 24)
        p.drawLine(QPointF(641, y), QPointF(693, y));
    // Hay bales and a tree.
    p.setPen(outline(2.5));
    for (QPointF c : {QPointF(330, 380), QPointF(372, 392), QPointF(735, 395)}) {
        p.setBrush(QColor(0xF0, 0xC4, 0x5A));
        p.drawEllipse(c, 24, 22);
        p.setBrush(QColor(0xE0, 0xA8, 0x3E));
        p.drawEllipse(c, 10, 9);
    }
    roundTree(p, QPointF(330, 345), 150, QColor(0x4C, 0xAF, 0x50));
    // A dirt road to the barn door.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD7, 0xB8, 0x8C));
    // Starts as wide as 80 pixels at the barn and widens to 250 at the bottom, which makes it come
    // towards the viewer. The last curve ends at the starting point, so the shape is closed.
    QPainterPath road(QPointF(barn.center().x() - 40, barn.bottom()));
    road.lineTo(barn.center().x() + 40, barn.bottom());
    road.cubicTo(QPointF(560, 420), QPointF(640, 480), QPointF(720, 560));
    road.lineTo(470, 560);
    road.cubicTo(QPointF(470, 470), QPointF(500, 420), QPointF(barn.center().x() - 40, barn.bottom()));
    p.drawPath(road);
    cow(p, QPointF(170, 400), 1.3);
    cow(p, QPointF(395, 455), 1.1, true);
    fence(p, 470, 560 + 200, 800, 30);
    grassTufts(p, QRectF(0, 360, 800, 120), QColor(0x5E, 0x9E, 0x36), 50, 22);
}

// 3: hills with sheep
void hills(QPainter& p)
{
    sky(p, QColor(0x90, 0xCA, 0xF9), QColor(0xE8, 0xF6, 0xFD), 330);
    sun(p, QPointF(620, 90), 34);
    cloud(p, QPointF(110, 70), 0.75);
    cloud(p, QPointF(460, 140), 0.9);
    fillRidge(p, ridge(250, 40, 600, 1.2, 12, 210), QColor(0xB9, 0xDF, 0xA6));
    fillRidge(p, ridge(310, 35, 700, 3.0, 10, 260), QColor(0x9C, 0xD0, 0x7E));
    // The numbers repeat those of the ridge just drawn. At x = 130 its crest is at about 331, and
    // the extra 6 puts the foot at 337, so no sky shows under the trunk.
    for (double x : {130.0, 180.0, 560.0, 610.0, 700.0})
        roundTree(p, QPointF(x, ridgeY(x, 310, 35, 700, 3.0, 10, 260) + 6), 55, QColor(0x55, 0xA2, 0x4E));
    fillRidge(p, ridge(400, 45, 900, 0.3, 10, 300), QColor(0x7E, 0xC0, 0x5E));
    // A winding path over the front hill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xDC, 0xB3));
    // One side goes up to a narrow end 8 pixels wide and the other comes back down. At the bottom
    // the path is 100 pixels wide.
    QPainterPath path(QPointF(560, 560));
    path.cubicTo(QPointF(520, 470), QPointF(650, 420), QPointF(560, 370));
    path.cubicTo(QPointF(530, 352), QPointF(470, 345), QPointF(430, 338));
    path.lineTo(438, 336);
    path.cubicTo(QPointF(490, 345), QPointF(560, 355), QPointF(590, 372));
    path.cubicTo(QPointF(700, 430), QPointF(590, 480), QPointF(660, 560));
    path.closeSubpath();
    p.drawPath(path);
    sheep(p, QPointF(330, 400), 1.3);
    sheep(p, QPointF(395, 425), 1.1, true);
    sheep(p, QPointF(720, 440), 1.4, true);
    sheep(p, QPointF(470, 300), 0.8);
    for (int i = 0; i < 14; ++i) {
        // Remainders scatter the flowers without a generator: x stays within 300 to 779 and y
        // within 455 to 534. Flower 5 lands on (305, 480), since 485 % 480 = 5 and 185 % 80 = 25.
        const QPointF at(300 + (i * 97) % 480, 455 + (i * 37) % 80);
        if (!keepClear(at))
            flower(p, at, 6, i % 2 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xFF, 0xEB, 0x3B));
    }
    bird(p, QPointF(300, 190), 1.2);
    bird(p, QPointF(330, 175), 0.9);
}

// 4: the orchard
void orchard(QPainter& p)
{
    sky(p, QColor(0x81, 0xD4, 0xFA), QColor(0xE1, 0xF5, 0xFE), 300);
    sun(p, QPointF(110, 75), 32);
    cloud(p, QPointF(560, 80), 0.8);
    fillRidge(p, ridge(270, 10, 800, 0.5), QColor(0xAE, 0xD5, 0x81));
    // The back row is small and higher up, the front row almost twice as tall and drawn over the
    // nearer hill. The seeds run from 40 to 47 here and from 80 to 83 in front, so no two trees
    // have the same fruit pattern.
    for (int i = 0; i < 8; ++i)
        roundTree(p, QPointF(60 + i * 100, 290), 90, QColor(0x7C, 0xB3, 0x42),
                  i % 2 ? QColor(0xEF, 0x53, 0x50) : QColor(0xFF, 0xCA, 0x28), 40 + unsigned(i));
    fillRidge(p, ridge(330, 5, 800, 1.5), QColor(0x9C, 0xCC, 0x65));
    for (int i = 0; i < 4; ++i)
        roundTree(p, QPointF(340 + i * 135, 440), 170, QColor(0x68, 0xA9, 0x3E), QColor(0xE5, 0x39, 0x35),
                  80 + unsigned(i));
    // Fallen apples and a basket under the front trees.
    p.setPen(outline(2));
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    for (QPointF c : {QPointF(400, 462), QPointF(520, 470), QPointF(690, 458), QPointF(618, 476)})
        p.drawEllipse(c, 8, 7);
    p.setBrush(QColor(0xC8, 0x8B, 0x4E));
    const QRectF basket(720, 470, 60, 38);
    p.drawRoundedRect(basket, 8, 8);
    p.setBrush(Qt::NoBrush);
    // Only the upper half is drawn, ending at y = 473, just inside the basket's top edge at 470,
    // so the handle appears attached.
    p.drawArc(QRectF(728, 448, 44, 50), 0, 180 * 16);
    p.setPen(outline(1.5, QColor(0x9E, 0x65, 0x34)));
    for (double y = basket.top() + 10; y < basket.bottom(); y += 9)
        p.drawLine(QPointF(basket.left() + 3, y), QPointF(basket.right() - 3, y));
    grassTufts(p, QRectF(0, 350, 800, 130), QColor(0x55, 0x8B, 0x2F), 60, 44);
}

// 5: the seaside
void seaside(QPainter& p)
{
    sky(p, QColor(0x6F, 0xC3, 0xF2), QColor(0xE0, 0xF7, 0xFA), 280);
    sun(p, QPointF(680, 80), 38);
    cloud(p, QPointF(120, 80), 0.8);
    cloud(p, QPointF(480, 150), 0.6);
    // The colours run out at y = 420, but the water is painted to 430. The beach begins at about
    // 420 at its lowest and is drawn over it, so no gap opens between the two.
    QLinearGradient sea(0, 270, 0, 420);
    sea.setColorAt(0, QColor(0x29, 0x8F, 0xD0));
    sea.setColorAt(1, QColor(0x7F, 0xD3, 0xE8));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRect(QRectF(0, 270, 800, 160));
    p.setPen(outline(2.5, QColor(0xE1, 0xF5, 0xFE)));
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 7; ++i) {
            // Each row shifts 45 pixels to the right so the crests do not line up. The last ones
            // fall partly or wholly outside the picture and are clipped.
            const double x = 40 + i * 120 + row * 45, y = 298 + row * 30;
            // Starts at 20 degrees and spans 140, which leaves off the steep ends and keeps a
            // shallow crest.
            p.drawArc(QRectF(x, y, 36, 16), 20 * 16, 140 * 16);
        }
    // A sailing boat.
    p.setPen(outline(2.5));
    p.setBrush(QColor(0xE5, 0x73, 0x73));
    QPolygonF hull;
    hull << QPointF(430, 322) << QPointF(560, 322) << QPointF(540, 348) << QPointF(450, 348);
    p.drawPolygon(hull);
    p.drawLine(QPointF(495, 322), QPointF(495, 200));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPolygon(QPolygonF{QPointF(500, 205), QPointF(500, 314), QPointF(565, 314)});
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawPolygon(QPolygonF{QPointF(490, 215), QPointF(490, 314), QPointF(440, 314)});
    // Beach.
    p.setPen(outline(2.5, QColor(0xD8, 0xB8, 0x7A)));
    p.setBrush(QColor(0xF6, 0xE0, 0xA8));
    // As with the hills, the shape extends past the picture so that only its upper outline is
    // visible.
    QPainterPath beach(QPointF(-10, 420));
    beach.cubicTo(QPointF(250, 395), QPointF(520, 440), QPointF(810, 410));
    beach.lineTo(810, 570);
    beach.lineTo(-10, 570);
    beach.closeSubpath();
    p.drawPath(beach);
    // Parasol, towel, bucket and a shell.
    p.setPen(outline(3));
    p.drawLine(QPointF(640, 515), QPointF(660, 400));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEF, 0x53, 0x50));
        QPainterPath part(QPointF(662, 392));
        // Four wedges share one point and together span 1.05 to 1.95 times Pi. Since y grows
        // downwards, these angles lie above the rim's centre at (662, 420). The rim runs from
        // about x = 568 to 756, with red and white taking turns.
        const double a0 = Pi * (1.05 + i * 0.225), a1 = Pi * (1.05 + (i + 1) * 0.225);
        part.lineTo(662 + 95 * std::cos(a0), 405 + 45 * std::sin(a0) + 15);
        part.lineTo(662 + 95 * std::cos(a1), 405 + 45 * std::sin(a1) + 15);
        part.closeSubpath();
        p.drawPath(part);
    }
    p.setBrush(QColor(0x4F, 0xC3, 0xF7));
    p.drawRoundedRect(QRectF(480, 470, 120, 50), 6, 6);
    p.setPen(outline(3, QColor(0xFF, 0xFF, 0xFF)));
    p.drawLine(QPointF(486, 485), QPointF(594, 485));
    p.drawLine(QPointF(486, 505), QPointF(594, 505));
    p.setPen(outline(2.5));
    p.setBrush(QColor(0xFF, 0xCA, 0x28));
    p.drawPolygon(QPolygonF{QPointF(380, 460), QPointF(420, 460), QPointF(414, 500), QPointF(386, 500)});
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(382, 440, 36, 36), 0, 180 * 16);
    p.setBrush(QColor(0xF8, 0xBB, 0xD0));
    p.drawPie(QRectF(730, 470, 34, 30), 0, 180 * 16);
    bird(p, QPointF(300, 150), 1.2);
    bird(p, QPointF(335, 170), 1.0);
    bird(p, QPointF(600, 200), 0.8);
}

// 6: spring, tulip fields
void spring(QPainter& p)
{
    sky(p, QColor(0x9F, 0xD8, 0xF8), QColor(0xF1, 0xF8, 0xE9), 300);
    sun(p, QPointF(700, 70), 30, QColor(0xFF, 0xE0, 0x82));
    cloud(p, QPointF(140, 90), 0.7);
    cloud(p, QPointF(560, 130), 0.6);
    fillRidge(p, ridge(265, 8, 700, 0.5), QColor(0xC5, 0xE1, 0xA5));
    // Stripes of tulips running to the horizon.
    const QColor colours[5] = {QColor(0xEF, 0x53, 0x50), QColor(0xFF, 0xD5, 0x4F), QColor(0xF4, 0x8F, 0xB1),
                               QColor(0xFF, 0x8A, 0x65), QColor(0xBA, 0x68, 0xC8)};
    // The point all the stripes run towards. It lies above their upper edge at y = 275, so they
    // are cut off before they meet.
    const QPointF vanish(400, 190);
    for (int i = 0; i < 10; ++i) {
        const double x0 = -600 + i * 200, x1 = x0 + 200;
        QPolygonF band;
        auto at = [&](double x, double y) {
            // Takes the line from the vanishing point to (x, 560) and returns its point at height
            // y. For x = -600 and y = 275 the factor is 85 / 370, about 0.23, which gives x = 170;
            // at y = 470 the same line is at about -357.
            return vanish + (QPointF(x, 560) - vanish) * ((y - vanish.y()) / (560 - vanish.y()));
        };
        band << at(x0, 275) << at(x1, 275) << at(x1, 470) << at(x0, 470);
        p.setPen(Qt::NoPen);
        // Even stripes are green paths and odd ones tulips: i = 1, 3, 5, 7 and 9 take the colours
        // 0 to 4 in turn.
        p.setBrush(i % 2 ? colours[(i / 2) % 5] : QColor(0x7C, 0xB3, 0x42));
        p.drawPolygon(band);
    }
    p.setPen(outline(2, QColor(0x7C, 0xB3, 0x42)));
    p.drawLine(QPointF(0, 275), QPointF(800, 275));
    // A blossom tree and tulips close by.
    p.setPen(outline(3));
    p.setBrush(QColor(0x8D, 0x5A, 0x3B));
    p.drawPolygon(QPolygonF{QPointF(665, 470), QPointF(675, 330), QPointF(690, 330), QPointF(700, 470)});
    QList<std::pair<QPointF, QSizeF>> puffs;
    // The crown is drawn after the trunk and covers its top. The blossoms follow, since they have
    // to lie on the crown.
    for (QPointF c : {QPointF(680, 290), QPointF(630, 320), QPointF(735, 320), QPointF(655, 255), QPointF(715, 255)})
        puffs.append({c, QSizeF(52, 44)});
    p.setBrush(QColor(0xF8, 0xBB, 0xD0));
    p.drawPath(blobs(puffs));
    Dice dice(6);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(i % 3 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEC, 0x40, 0x7A));
        p.drawEllipse(QPointF(dice.range(600, 760), dice.range(225, 350)), 4, 4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xCC, 0x65));
    // The lawn begins where the stripes and the trunk end, at y = 470, and its line hides the
    // seam.
    p.drawRect(QRectF(0, 470, 800, 90));
    p.setPen(outline(2.5, QColor(0x55, 0x8B, 0x2F)));
    p.drawLine(QPointF(0, 470), QPointF(800, 470));
    for (int i = 0; i < 9; ++i) {
        const QPointF base(330 + i * 52, 520 + (i % 2) * 14);
        p.setPen(outline(3, QColor(0x55, 0x8B, 0x2F)));
        p.drawLine(base, base + QPointF(0, -38));
        p.setPen(outline(2));
        p.setBrush(colours[i % 5]);
        // Three tips with two notches between them, closed by one curve underneath. That curve
        // dips to about 35 pixels above the base, below the stem's end at 38, so the flower covers
        // the end of its stem.
        QPainterPath cup(base + QPointF(-11, -52));
        cup.lineTo(base + QPointF(-5, -44));
        cup.lineTo(base + QPointF(0, -54));
        cup.lineTo(base + QPointF(5, -44));
        cup.lineTo(base + QPointF(11, -52));
        cup.cubicTo(base + QPointF(13, -30), base + QPointF(-13, -30), base + QPointF(-11, -52));
        p.drawPath(cup);
    }
}

// 7: summer, cornfield and sunflowers
void summer(QPainter& p)
{
    sky(p, QColor(0x4F, 0xB3, 0xF6), QColor(0xE3, 0xF2, 0xFD), 300);
    sun(p, QPointF(120, 85), 44);
    cloud(p, QPointF(560, 90), 0.75);
    fillRidge(p, ridge(270, 12, 600, 1.0), QColor(0xAE, 0xD5, 0x81));
    fillRidge(p, ridge(300, 8, 900, 2.0), QColor(0xF2, 0xC9, 0x4C));
    p.setPen(outline(1.5, QColor(0xD9, 0xA4, 0x2B)));
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 40; ++i) {
            // Forty stalks 21 apart reach past the right edge. Odd rows shift by 10 to avoid
            // columns, and nearer rows have slightly longer stalks.
            const double x = i * 21 + (row % 2) * 10, y = 320 + row * 24;
            if (keepClear(QPointF(x, y)))
                continue;
            p.drawLine(QPointF(x, y), QPointF(x + 3, y - 10 - row));
        }
    // Sunflowers along the right.
    for (int i = 0; i < 5; ++i) {
        const QPointF head(470 + i * 70, 300 + (i % 2) * 26);
        p.setPen(outline(4, QColor(0x55, 0x8B, 0x2F)));
        // The stem runs down to the bottom of the picture, so it needs no foot on the ground. The
        // head is drawn over its upper end.
        p.drawLine(head, QPointF(head.x() + 4, 560));
        p.setPen(outline(2));
        p.setBrush(QColor(0x7C, 0xB3, 0x42));
        p.drawEllipse(QPointF(head.x() + 16, head.y() + 80), 16, 8);
        p.setBrush(QColor(0xFF, 0xCA, 0x28));
        for (int k = 0; k < 12; ++k) {
            const double a = k * Pi / 6;
            // Neighbouring petals are about 13 pixels apart and 22 wide, so they overlap into a
            // closed ring. The dark heart hides their inner ends.
            p.drawEllipse(head + QPointF(std::cos(a), std::sin(a)) * 26, 11, 11);
        }
        p.setBrush(QColor(0x79, 0x55, 0x48));
        p.drawEllipse(head, 20, 20);
    }
    // Butterflies.
    for (QPointF c : {QPointF(330, 240), QPointF(420, 190)}) {
        p.setPen(outline(1.5));
        p.setBrush(QColor(0xBA, 0x68, 0xC8));
        p.drawEllipse(c + QPointF(-7, -4), 7, 9);
        p.drawEllipse(c + QPointF(7, -4), 7, 9);
        p.setBrush(QColor(0xF4, 0x8F, 0xB1));
        p.drawEllipse(c + QPointF(-5, 7), 5, 6);
        p.drawEllipse(c + QPointF(5, 7), 5, 6);
    }
}

// 8: autumn
void autumn(QPainter& p)
{
    sky(p, QColor(0x9E, 0xC5, 0xE6), QColor(0xFD, 0xEB, 0xD0), 320);
    sun(p, QPointF(650, 90), 32, QColor(0xFF, 0xC1, 0x07));
    cloud(p, QPointF(140, 80), 0.8, QColor(0xF5, 0xF5, 0xF5));
    fillRidge(p, ridge(280, 16, 650, 0.9, 5, 220), QColor(0xC5, 0xB3, 0x58));
    const QColor crowns[4] = {QColor(0xEF, 0x6C, 0x00), QColor(0xFF, 0xB3, 0x00), QColor(0xD8, 0x43, 0x15),
                              QColor(0xC0, 0xCA, 0x33)};
    // Heights repeat after three trees and colours after four, so the row looks irregular without
    // a generator.
    for (int i = 0; i < 6; ++i)
        roundTree(p, QPointF(420 + i * 70, 300), 80 + (i % 3) * 14, crowns[i % 4]);
    fillRidge(p, ridge(340, 8, 900, 2.4), QColor(0xA8, 0xB0, 0x4B));
    // Drawn after the nearer hill because this large tree stands on it, in front of the others.
    roundTree(p, QPointF(110, 420), 210, QColor(0xF5, 0x7C, 0x00));
    // Falling leaves.
    Dice dice(8);
    p.setPen(outline(1.2));
    for (int i = 0; i < 26; ++i) {
        const QPointF at(dice.range(20, 780), dice.range(150, 470));
        // A skipped leaf does not draw its angle either, so a change in the quiet areas also moves
        // the leaves that come after it.
        if (keepClear(at, 20))
            continue;
        p.setBrush(crowns[i % 4]);
        // The leaf is drawn round the origin and put in place by moving and turning the painter.
        // Without the save and restore, each move would add to the one before.
        p.save();
        p.translate(at);
        p.rotate(dice.range(0, 360));
        QPainterPath leaf(QPointF(-8, 0));
        leaf.quadTo(QPointF(0, -7), QPointF(8, 0));
        leaf.quadTo(QPointF(0, 7), QPointF(-8, 0));
        p.drawPath(leaf);
        p.restore();
    }
    // Pumpkins.
    for (QPointF c : {QPointF(520, 440), QPointF(600, 455), QPointF(690, 435)}) {
        p.setPen(outline(2.5));
        p.setBrush(QColor(0xFB, 0x8C, 0x00));
        // The narrow ellipse over the wide one gives the pumpkin its ribs. The stem comes down 2
        // pixels into the body, so the two join.
        p.drawEllipse(c, 34, 26);
        p.drawEllipse(c, 14, 26);
        p.setBrush(QColor(0x6D, 0x8B, 0x30));
        p.drawRect(QRectF(c.x() - 4, c.y() - 36, 8, 12));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x95, 0x9E, 0x3E));
    p.drawRect(QRectF(0, 480, 800, 80));
    p.setPen(outline(2, QColor(0x7A, 0x82, 0x30)));
    p.drawLine(QPointF(0, 480), QPointF(800, 480));
}

// 9: winter
void winter(QPainter& p)
{
    sky(p, QColor(0xB3, 0xD4, 0xEE), QColor(0xEC, 0xF4, 0xFA), 320);
    sun(p, QPointF(660, 80), 28, QColor(0xFF, 0xEC, 0xB3));
    fillRidge(p, ridge(250, 40, 520, 0.8, 10, 180), QColor(0xE3, 0xEE, 0xF7));
    // The feet are 60 pixels below the crest and the trees 70 tall, so they stand on the slope and
    // only their tips rise above it.
    for (double x : {470.0, 520.0, 720.0, 760.0})
        pine(p, QPointF(x, ridgeY(x, 250, 40, 520, 0.8, 10, 180) + 60), 70, QColor(0x2E, 0x7D, 0x32), true);
    fillRidge(p, ridge(330, 20, 800, 2.2), QColor(0xF5, 0xF9, 0xFC));
    house(p, QRectF(95, 250, 110, 80), QColor(0xD7, 0xCC, 0xC8), QColor(0xA1, 0x88, 0x7F), true,
          QColor(0xFF, 0xE0, 0x82));
    for (double x : {260.0, 300.0})
        pine(p, QPointF(x, 345), 110, QColor(0x38, 0x8E, 0x3C), true);
    // The snowman.
    p.setPen(outline(2.5, QColor(0x90, 0xA4, 0xAE)));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // From the bottom up, each ball overlaps the top of the one below. The hat, face, scarf and
    // arms have fixed positions to match, so they must move along with the balls.
    p.drawEllipse(QPointF(560, 440), 55, 50);
    p.drawEllipse(QPointF(560, 360), 40, 37);
    p.drawEllipse(QPointF(560, 298), 30, 28);
    p.setPen(outline(2.5));
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    p.drawRect(QRectF(538, 245, 44, 30));
    p.drawRect(QRectF(528, 272, 64, 8));
    p.drawEllipse(QPointF(550, 292), 3.5, 3.5);
    p.drawEllipse(QPointF(570, 292), 3.5, 3.5);
    for (double y : {348.0, 366.0, 384.0})
        p.drawEllipse(QPointF(560, y), 4, 4);
    p.setBrush(QColor(0xFB, 0x8C, 0x00));
    p.drawPolygon(QPolygonF{QPointF(560, 300), QPointF(590, 306), QPointF(560, 308)});
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawRoundedRect(QRectF(530, 322, 60, 12), 5, 5);
    p.drawRect(QRectF(574, 330, 12, 28));
    p.setPen(outline(3, QColor(0x6D, 0x4C, 0x41)));
    p.drawLine(QPointF(525, 355), QPointF(480, 325));
    p.drawLine(QPointF(595, 355), QPointF(640, 328));
    // Falling snow.
    Dice dice(9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    for (int i = 0; i < 70; ++i) {
        // Drawn after the snowman and the trees, so the flakes fall in front of them. As with the
        // grass, a flake in a quiet area is dropped and not replaced.
        const QPointF at(dice.range(0, 800), dice.range(0, 470));
        if (keepClear(at, 14))
            continue;
        p.drawEllipse(at, 3.5, 3.5);
    }
    p.setPen(outline(2, QColor(0xC5, 0xD6, 0xE4)));
    p.drawLine(QPointF(0, 482), QPointF(800, 482));
}

// 10: evening
void evening(QPainter& p)
{
    // A gradient of its own, because sky() takes just two colours. The pink lies at 0.55 of 330,
    // about y = 182; below 330 the last colour continues.
    QLinearGradient g(0, 0, 0, 330);
    g.setColorAt(0, QColor(0x5C, 0x6B, 0xC0));
    g.setColorAt(0.55, QColor(0xF4, 0x8F, 0xB1));
    g.setColorAt(1, QColor(0xFF, 0xCC, 0x80));
    p.fillRect(QRectF(0, 0, 800, 560), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF3, 0xC4));
    Dice dice(10);
    for (int i = 0; i < 30; ++i) {
        const QPointF at(dice.range(0, 800), dice.range(10, 150));
        if (!keepClear(at, 20))
            p.drawEllipse(at, 2, 2);
    }
    // The moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(120, 80), 30, 30);
    QPainterPath bite;
    bite.addEllipse(QPointF(136, 70), 26, 26);
    p.setBrush(QColor(0xFF, 0xF5, 0xC8));
    // The crescent is a disc with a slightly smaller one, shifted right and up, cut out of it.
    // Cutting lets the real sky show in the gap; painting it over would need a colour matching the
    // gradient.
    p.drawPath(moon.subtracted(bite));
    // The setting sun behind the hills.
    sun(p, QPointF(560, 300), 48, QColor(0xFF, 0x9E, 0x40));
    fillRidge(p, ridge(300, 30, 700, 0.3, 8, 240), QColor(0x9C, 0x6A, 0xA8));
    fillRidge(p, ridge(360, 22, 800, 2.3), QColor(0x6E, 0x56, 0x8F));
    house(p, QRectF(640, 300, 90, 62), QColor(0x5D, 0x4A, 0x73), QColor(0x45, 0x36, 0x5A), false,
          QColor(0xFF, 0xD5, 0x4F));
    fillRidge(p, ridge(430, 10, 900, 1.0), QColor(0x4A, 0x3F, 0x6B));
    p.setPen(outline(2.5, QColor(0x2E, 0x26, 0x45)));
    p.setBrush(QColor(0x3A, 0x30, 0x58));
    // Trunk and crown share one dark colour, so the tree reads as a silhouette against the evening
    // light.
    p.drawRect(QRectF(405, 330, 14, 110));
    p.drawEllipse(QPointF(412, 315), 55, 48);
    // Fireflies.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF1, 0x76));
    for (QPointF at : {QPointF(330, 420), QPointF(470, 400), QPointF(520, 460), QPointF(600, 430), QPointF(720, 470),
                       QPointF(360, 470)})
        p.drawEllipse(at, 3, 3);
}

// 11: the polder with a windmill
void polder(QPainter& p)
{
    sky(p, QColor(0x8E, 0xC5, 0xF0), QColor(0xE8, 0xF5, 0xFC), 300);
    cloud(p, QPointF(120, 90), 0.85);
    cloud(p, QPointF(470, 160), 0.7);
    cloud(p, QPointF(720, 70), 0.6);
    p.setPen(outline(2.5, QColor(0x7C, 0xB3, 0x42)));
    p.setBrush(QColor(0xAE, 0xD5, 0x81));
    // The land is flat, so a rectangle takes the place of a ridge. It sticks out on three sides,
    // which leaves only the horizon line at y = 300 visible.
    p.drawRect(QRectF(-5, 300, 810, 270));
    // The canal to the horizon with its reflection of the sky.
    QPolygonF canal;
    // 40 pixels wide at the horizon and 180 at the bottom; the widening alone makes the canal
    // recede.
    canal << QPointF(380, 300) << QPointF(420, 300) << QPointF(650, 560) << QPointF(470, 560);
    QLinearGradient water(0, 300, 0, 560);
    water.setColorAt(0, QColor(0xB3, 0xE5, 0xFC));
    water.setColorAt(1, QColor(0x4F, 0xA9, 0xE0));
    p.setPen(outline(2, QColor(0x3C, 0x8D, 0xC2)));
    p.setBrush(water);
    p.drawPolygon(canal);
    p.setPen(outline(2, QColor(0xE1, 0xF5, 0xFE)));
    for (double y : {340.0, 390.0, 450.0, 510.0}) {
        // 0 at the horizon and 1 at the bottom. The ripples follow the canal to the right and grow
        // from 15 to 35 pixels: at y = 450, f is about 0.58 and the line runs from 498 to 525.
        const double f = (y - 300) / 260;
        p.drawLine(QPointF(400 + f * 170, y), QPointF(415 + f * 190, y));
    }
    // Rows of ditches in the meadows.
    p.setPen(outline(2, QColor(0x81, 0xC7, 0xE8)));
    // Each ditch starts just to the right of the canal's bank: at y = 380 it begins at 526, where
    // the bank is at about 491.
    for (double y : {320.0, 345.0, 380.0, 430.0})
        p.drawLine(QPointF(430 + (y - 300) * 1.2, y), QPointF(800, y));
    // The windmill.
    const QPointF mill(150, 320);
    p.setPen(outline(3));
    p.setBrush(QColor(0x8D, 0x6E, 0x63));
    p.drawPolygon(
        QPolygonF{mill + QPointF(-45, 0), mill + QPointF(-25, -150), mill + QPointF(25, -150), mill + QPointF(45, 0)});
    p.setBrush(QColor(0x5D, 0x40, 0x37));
    p.drawChord(QRectF(mill.x() - 32, mill.y() - 180, 64, 60), 0, 180 * 16);
    p.drawRect(QRectF(mill.x() - 12, mill.y() - 38, 24, 38));
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    p.drawEllipse(mill + QPointF(0, -95), 9, 9);
    const QPointF hub = mill + QPointF(0, -150);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(hub);
        // Each sail is drawn lying along the x axis from the hub and then turned, the four of them
        // 90 degrees apart. The restore also brings back the 3 pixel pen, which the thin battens
        // replace, so the next sail gets its thick frame again.
        p.rotate(25 + i * 90);
        p.setBrush(QColor(0xFF, 0xF8, 0xE1));
        p.drawRect(QRectF(6, -12, 92, 24));
        p.setPen(outline(1.5));
        for (double x = 20; x < 98; x += 13)
            p.drawLine(QPointF(x, -12), QPointF(x, 12));
        p.drawLine(QPointF(6, 0), QPointF(98, 0));
        p.restore();
    }
    p.setBrush(QColor(0x5D, 0x40, 0x37));
    // Comes last to cover the inner ends of the sails, which start 6 pixels from the centre.
    p.drawEllipse(hub, 8, 8);
    cow(p, QPointF(640, 360), 1.0, true);
    cow(p, QPointF(720, 400), 1.3);
    cow(p, QPointF(330, 420), 1.4, true);
    bird(p, QPointF(560, 110), 1.1);
    bird(p, QPointF(590, 125), 0.8);
    grassTufts(p, QRectF(280, 440, 180, 100), QColor(0x7C, 0xB3, 0x42), 20, 111);
}

// 12: the lake in the woods
void lake(QPainter& p)
{
    sky(p, QColor(0x85, 0xC4, 0xF1), QColor(0xE6, 0xF4, 0xFC), 300);
    sun(p, QPointF(110, 90), 30);
    cloud(p, QPointF(560, 70), 0.75);
    // Mountains with snow caps.
    p.setPen(outline(2.5, QColor(0x78, 0x86, 0xA8)));
    for (auto [x, h, w] :
         {std::tuple{480.0, 170.0, 160.0}, std::tuple{640.0, 210.0, 180.0}, std::tuple{780.0, 150.0, 130.0}}) {
        p.setBrush(QColor(0xA7, 0xB4, 0xD0));
        p.drawPolygon(QPolygonF{QPointF(x - w, 300), QPointF(x, 300 - h), QPointF(x + w, 300)});
        p.setBrush(QColor(0xFA, 0xFD, 0xFF));
        const double f = 0.28;
        // The cap takes the top 28 percent of the mountain, and its outer corners lie exactly on
        // the slopes. For x = 640, h = 210 and w = 180 they are 50 pixels to either side at y =
        // 149, with a jagged edge between them.
        p.drawPolygon(QPolygonF{QPointF(x, 300 - h), QPointF(x + w * f, 300 - h * (1 - f)),
                                QPointF(x + w * f * 0.4, 300 - h * (1 - f * 0.8)),
                                QPointF(x - w * f * 0.2, 300 - h * (1 - f)), QPointF(x - w * f, 300 - h * (1 - f))});
    }
    fillRidge(p, ridge(300, 10, 700, 0.6), QColor(0x8B, 0xC3, 0x4A));
    // Foot heights repeat every three trees and sizes every four, so the combination returns only
    // after twelve and the edge of the wood looks uneven.
    for (int i = 0; i < 14; ++i)
        pine(p, QPointF(15 + i * 58, 318 - (i % 3) * 6), 70 + (i % 4) * 12,
             i % 2 ? QColor(0x2E, 0x7D, 0x32) : QColor(0x38, 0x8E, 0x3C));
    // The lake.
    QLinearGradient water(0, 320, 0, 470);
    water.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    water.setColorAt(1, QColor(0x1E, 0x88, 0xE5));
    p.setPen(outline(2.5, QColor(0x15, 0x65, 0xC0)));
    p.setBrush(water);
    // Wider than the room on the right, so the lake runs out of the picture there. It is drawn
    // after the trees and covers whatever reaches into it.
    p.drawEllipse(QPointF(470, 400), 360, 85);
    p.setPen(outline(2, QColor(0xBB, 0xDE, 0xFB)));
    for (QPointF at : {QPointF(380, 380), QPointF(520, 420), QPointF(640, 385), QPointF(470, 450)})
        p.drawLine(at, at + QPointF(40, 0));
    // The jetty and two ducks.
    p.setPen(outline(2.5));
    p.setBrush(QColor(0xBC, 0x8A, 0x5F));
    p.drawRect(QRectF(680, 440, 120, 14));
    for (double x : {690.0, 730.0, 770.0})
        p.drawRect(QRectF(x, 454, 7, 22));
    // Body, head and beak scale together from the duck's position; the duck further up is smaller
    // because it is further away.
    for (auto [at, s] : {std::pair{QPointF(430, 400), 1.0}, std::pair{QPointF(520, 385), 0.8}}) {
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawEllipse(at, 22 * s, 12 * s);
        p.drawEllipse(at + QPointF(-20, -16) * s, 10 * s, 10 * s);
        p.setBrush(QColor(0xFF, 0xA7, 0x26));
        p.drawPolygon(QPolygonF{at + QPointF(-29, -18) * s, at + QPointF(-40, -14) * s, at + QPointF(-29, -12) * s});
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xB3, 0x42));
    // The near shore starts at y = 488, just below the lake's lowest point at 485, and the reeds
    // are rooted along its edge.
    p.drawRect(QRectF(0, 488, 800, 72));
    p.setPen(outline(2, QColor(0x55, 0x8B, 0x2F)));
    p.drawLine(QPointF(0, 488), QPointF(800, 488));
    // Reeds at the shore.
    for (int i = 0; i < 6; ++i) {
        const QPointF base(330 + i * 16, 490);
        // The reeds lean left and right in turn and have three lengths: 50, 58 and 66 pixels. Only
        // the left-leaning ones, with an even i, get a brown head.
        const QPointF tip = base + QPointF(i % 2 ? 4 : -4, -50 - (i % 3) * 8);
        p.setPen(outline(2.5, QColor(0x55, 0x8B, 0x2F)));
        p.drawLine(base, tip);
        if (i % 2 == 0) {
            p.setPen(outline(1.5));
            p.setBrush(QColor(0x6D, 0x4C, 0x41));
            p.drawRoundedRect(QRectF(tip.x() - 4, tip.y() + 4, 8, 20), 4, 4);
        }
    }
}

} // namespace

QImage drawLandscape(int number)
{
    // The position in this list is the landscape's number minus one, so reordering it renumbers
    // the pictures. More scenes than LandscapeCount do not compile, but too few leave empty
    // entries, and calling one of those throws.
    static const std::function<void(QPainter&)> scenes[LandscapeCount] = {
        garden, farm, hills, orchard, seaside, spring, summer, autumn, winter, evening, polder, lake};
    QImage image(LandscapeWidth, LandscapeHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled at once. For a number out of range,
    // this plain grey picture is the result rather than a null image, so a caller cannot detect
    // the mistake with isNull().
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    if (number < 1 || number > LandscapeCount)
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing);
    // Numbers start at 1: number 1 runs garden, and 12 runs lake.
    scenes[number - 1](painter);
    return image;
}

} // namespace builder
