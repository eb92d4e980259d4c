// The seven tool tiles: a raised, bevelled square with a small drawing on its
// face. The drawing stays clear of the pixel just inside the bevel, so the
// face colour frames every drawing alike.

#include "resources/BuiltinPictures.h"
#include "resources/PictureKit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace BuiltinPictures {

namespace {

const QColor Outline(0x10, 0x10, 0x10);

// Paints the frame first, then lets draw work on top of it through a clipped painter. The painter
// is made anew for each tile, so draw may leave pen, brush or transform changed; it must not
// replace the clip.
QImage tile(const QColor& face, const std::function<void(QPainter&)>& draw)
{
    QImage image = PictureKit::tileFrame(face);
    QPainter p(&image);
    // Starts at 5 and is 42 - 11 = 31 wide, so columns and rows 5 to 35 can be painted. The face
    // runs from 4 to 36, which leaves one pixel of it on each side.
    p.setClipRect(QRect(5, 5, PictureKit::TileSize - 11, PictureKit::TileSize - 11));
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    return image;
}

QPen outlinePen(double width = 1.0)
{
    return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Paints from back to front: floor, frame, room, leaf, arrow. Later parts cover earlier ones, so
// the order matters. The arrow colour is all that differs between the two close tiles.
void paintDoorway(QPainter& p, const QColor& arrow)
{
    // Chequered floor in front of the door, narrowing away from the viewer.
    const double floorTop = 29.5, floorBottom = 36.0;
    for (int row = 0; row < 2; ++row) {
        const double y0 = floorTop + row * (floorBottom - floorTop) / 2;
        const double y1 = floorTop + (row + 1) * (floorBottom - floorTop) / 2;
        for (int col = 0; col < 6; ++col) {
            auto xAt = [&](double y, int c) {
                const double spread = 1.0 + (y - floorTop) / (floorBottom - floorTop) * 0.35;
                return 21.0 + (c - 3) * 5.0 * spread;
            };
            QPolygonF cell({QPointF(xAt(y0, col), y0), QPointF(xAt(y0, col + 1), y0), QPointF(xAt(y1, col + 1), y1),
                            QPointF(xAt(y1, col), y1)});
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 ? QColor(0x7A, 0x7A, 0x7A) : QColor(0xC4, 0xC4, 0xC4));
            p.drawPolygon(cell);
        }
    }

    // Frame and the dark room behind it.
    p.setPen(outlinePen());
    p.setBrush(QColor(0xEF, 0xF5, 0xCB));
    p.drawRect(QRectF(16.5, 6.5, 14, 24));
    p.setBrush(QColor(0x24, 0x2A, 0x3A));
    // Ends at y = 30.5 like the frame, so the frame shows left, above and right, but not as a sill
    // below.
    p.drawRect(QRectF(19.5, 9.5, 8, 21));

    // The leaf, swung open towards us on its right-hand hinge.
    p.setBrush(QColor(0x04, 0xAE, 0xB4));
    // The left edge matches the right edge of the room, x = 27.5 from y 9.5 to 30.5. The free edge
    // is taller, 6 to 35, which makes it look nearer.
    p.drawPolygon(QPolygonF({QPointF(27.5, 9.5), QPointF(34.5, 6.0), QPointF(34.5, 35.0), QPointF(27.5, 30.5)}));
    p.setBrush(Outline);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(32.6, 21.5), 0.9, 1.1);

    // The arrow heads for the doorway.
    QPolygonF shape({QPointF(5.5, 17.0), QPointF(16.0, 17.0), QPointF(16.0, 12.5), QPointF(25.5, 20.0),
                     QPointF(16.0, 27.5), QPointF(16.0, 23.0), QPointF(5.5, 23.0)});
    p.setPen(outlinePen(1.2));
    p.setBrush(arrow);
    p.drawPolygon(shape);
}

void paintSpeaker(QPainter& p)
{
    p.setPen(outlinePen(1.2));
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawRect(QRectF(7.5, 15.5, 5, 10));
    p.drawPolygon(QPolygonF({QPointF(12.5, 15.5), QPointF(20.5, 8.5), QPointF(20.5, 32.5), QPointF(12.5, 25.5)}));

    p.setPen(QPen(QColor(0xE0, 0x00, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(24.5, 13.5), QPointF(27, 16.5), QPointF(24.5, 19.5), QPointF(27, 22.5),
                              QPointF(24.5, 25.5), QPointF(27, 28.5)}));
    p.drawPolyline(QPolygonF({QPointF(30, 8.5), QPointF(33, 12), QPointF(30, 15.5), QPointF(33, 19), QPointF(30, 22.5),
                              QPointF(33, 26), QPointF(30, 29.5), QPointF(33, 33)}));
}

void paintNotes(QPainter& p)
{
    // Staff lines rising to the right, the notes sitting on them.
    const double slope = -0.38;
    p.setPen(QPen(QColor(0x4B, 0x4B, 0x92), 1.2));
    for (int k = 0; k < 5; ++k) {
        const double y = 19.0 + k * 4.0;
        // Both ends lie on one line through (20, y): with y = 19 it runs from 25.08 at x = 4 to
        // 12.16 at x = 38. lineY below describes the same lines, so the 19, the 4 and the 20 must
        // stay equal in both.
        p.drawLine(QPointF(4, y + 16 * -slope), QPointF(38, y - 18 * -slope));
    }

    auto lineY = [&](double x, double k) { return 19.0 + k * 4.0 + (x - 20) * slope; };
    const QPointF head1(12.5, lineY(12.5, 3.0));
    // 2.5 puts this head between two lines, at y = 19 + 10 - 1.9 = 27.1; the first, at 3.0, sits
    // on a line.
    const QPointF head2(25.0, lineY(25.0, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF& head : {head1, head2}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), 3.3, 2.3);
        p.restore();
    }
    const double stem = 15.0;
    const QPointF top1(head1.x() + 2.7, head1.y() - stem);
    const QPointF top2(head2.x() + 2.7, head2.y() - stem);
    // Flat caps end the stems exactly at their tops. The beam below reaches 0.7 further on each
    // side, half of this pen width, so it lies flush with the outer sides of the stems.
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(head1.x() + 2.7, head1.y() - 1), top1);
    p.drawLine(QPointF(head2.x() + 2.7, head2.y() - 1), top2);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF(
        {top1 + QPointF(-0.7, 0), top2 + QPointF(0.7, 0), top2 + QPointF(0.7, 3.4), top1 + QPointF(-0.7, 3.4)}));
}

void paintTools(QPainter& p)
{
    const QColor steel(0xC8, 0xCC, 0xD4);
    const QColor steelDark(0x70, 0x74, 0x80);
    const QColor handle(0xE0, 0x10, 0x10);
    const QPointF middle(20.5, 20.5);

    // Spanner from bottom left to top right, open jaws at both ends.
    p.save();
    p.translate(middle);
    p.rotate(45);
    QPainterPath spanner;
    spanner.addRoundedRect(QRectF(-1.9, -11, 3.8, 22), 1.2, 1.2);
    spanner.addEllipse(QPointF(0, -12.5), 4.4, 4.4);
    spanner.addEllipse(QPointF(0, 12.5), 4.4, 4.4);
    spanner = spanner.simplified();
    QPainterPath jaws;
    // Each slot starts at the centre of an end disc and runs past its rim, 18.5 against 12.5 + 4.4
    // = 16.9, so subtracting it leaves the jaw open.
    jaws.addRect(QRectF(-1.7, -18.5, 3.4, 6.0));
    jaws.addRect(QRectF(-1.7, 12.5, 3.4, 6.0));
    p.setPen(outlinePen());
    p.setBrush(steel);
    p.drawPath(spanner.subtracted(jaws));
    p.restore();

    // Screwdriver upright, red handle at the bottom.
    p.setPen(outlinePen());
    p.setBrush(steelDark);
    p.drawPolygon(QPolygonF({QPointF(19.6, 21), QPointF(19.6, 9.5), QPointF(20.0, 7.0), QPointF(21.0, 7.0),
                             QPointF(21.4, 9.5), QPointF(21.4, 21)}));
    p.setBrush(handle);
    p.drawRoundedRect(QRectF(17.5, 21.5, 6, 13), 2.4, 2.4);

    // Hammer from bottom right to top left: red handle, steel head.
    p.save();
    p.translate(middle);
    p.rotate(-45);
    p.setBrush(handle);
    p.drawRoundedRect(QRectF(-1.7, -9, 3.4, 24), 1.5, 1.5);
    p.setBrush(steel);
    QPainterPath head;
    head.moveTo(-7.5, -15.5);
    head.lineTo(5.5, -15.5);
    head.quadTo(8.5, -13.5, 8.5, -11.0);
    head.lineTo(5.5, -9.5);
    head.lineTo(-7.5, -9.5);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

void paintBook(QPainter& p)
{
    p.translate(20.5, 21.5);
    p.rotate(-18);
    // Page edges show along the bottom and right, under the cover.
    p.setPen(outlinePen());
    p.setBrush(QColor(0xF4, 0xF0, 0xDC));
    p.drawRect(QRectF(-9.5, -11.5, 21, 26));
    p.setBrush(QColor(0x80, 0x00, 0x80));
    // The cover stops 2 units short of the pages at the right and bottom, 9.5 against 11.5 and
    // 12.5 against 14.5; that strip is the visible page edge.
    p.drawRect(QRectF(-11.0, -13.0, 20.5, 25.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x58, 0x00, 0x58));
    p.drawRect(QRectF(-10.5, -12.5, 3.0, 24.5));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(22);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    // The glyph's size depends on the font actually found, so its real box is measured and its
    // centre moved to (1.3, -0.3), near the middle of the cover right of the dark strip.
    const QRectF box = mark.boundingRect();
    mark.translate(1.3 - box.center().x(), -0.3 - box.center().y());
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawPath(mark);
}

void paintMiniLogo(QImage& image)
{
    // The pixel text is written before a painter is opened on the image. It takes columns 7 to 33
    // and rows 7 to 11, above the key.
    PictureKit::paintTinyName(image, 7, 7, QColor(0xFF, 0x29, 0x29));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    PictureKit::paintKey(p, QRectF(6.5, 18.5, 28, 14), 1.0);
    p.setPen(QPen(QColor(0xFF, 0x29, 0x29), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 14.5), QPointF(11.5, 16));
    p.drawLine(QPointF(8, 15.5), QPointF(9, 16.5));
    p.drawLine(QPointF(15, 15.5), QPointF(14, 16.5));
}

} // namespace

QPixmap tileCloseRed()
{
    return PictureKit::cached(QStringLiteral("tileCloseRed"), [] {
        return tile(QColor(0xE0, 0xE0, 0xE0), [](QPainter& p) { paintDoorway(p, QColor(0xEE, 0x1C, 0x1C)); });
    });
}

QPixmap tileCloseGreen()
{
    return PictureKit::cached(QStringLiteral("tileCloseGreen"), [] {
        return tile(QColor(0xE0, 0xE0, 0xE0), [](QPainter& p) { paintDoorway(p, QColor(0x1C, 0xC0, 0x1C)); });
    });
}

QPixmap tileInfo()
{
    // Does not go through tile, because the name is set pixel by pixel in the image. There is no
    // clip here, so paintMiniLogo must stay inside the bevel by its own coordinates.
    return PictureKit::cached(QStringLiteral("tileInfo"), [] {
        QImage image = PictureKit::tileFrame(QColor(0xD7, 0xD2, 0xF6));
        paintMiniLogo(image);
        return image;
    });
}

QPixmap tileMusic()
{
    return PictureKit::cached(QStringLiteral("tileMusic"), [] { return tile(QColor(0xB8, 0xB8, 0xC8), paintSpeaker); });
}

QPixmap tileMusicChoice()
{
    return PictureKit::cached(QStringLiteral("tileMusicChoice"),
                              [] { return tile(QColor(0xB8, 0xB8, 0xC8), paintNotes); });
}

QPixmap tileSettings()
{
    return PictureKit::cached(QStringLiteral("tileSettings"),
                              [] { return tile(QColor(0xB8, 0xB8, 0xC8), paintTools); });
}

QPixmap tileHelp()
{
    return PictureKit::cached(QStringLiteral("tileHelp"), [] { return tile(QColor(0xC0, 0xC0, 0xC0), paintBook); });
}

} // namespace BuiltinPictures
