// The program icon, the maker's logo, the sky background and the hand pointer.

#include "resources/BuiltinPictures.h"
#include "resources/LogoPixels.h"
#include "resources/PictureKit.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>

namespace BuiltinPictures {

namespace {

QImage paintProgramIcon(int size)
{
    QImage image = PictureKit::canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on the drawing uses a grid of 32 units, and pen widths scale along. At 16 pixels
    // the line below is 2 units, thus one pixel; at 64 it is 0.95 units, thus 1.9 pixels.
    p.scale(size / 32.0, size / 32.0);
    // Never thinner than one device pixel, or the outline fades at 16 px.
    const double line = std::max(0.95, 32.0 / size);

    // Every petal is the same ellipse above the centre, turned by its own angle. The 22.5 degrees
    // put a gap rather than a petal straight up; restore undoes the turn, or the angles would add
    // up.
    auto petals = [&p] {
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45.0 + 22.5);
            p.drawEllipse(QPointF(0, -10.3), 4.3, 5.1);
            p.restore();
        }
    };
    p.setPen(QPen(Qt::black, line));
    p.setBrush(QColor(0x00, 0xFF, 0x00));
    petals();
    if (size < 32) {
        // Too small for a line between every two petals: keep only the
        // outline round the whole ring, or the green drowns in black.
        p.setPen(Qt::NoPen);
        petals();
    }

    // The pen is still the one left by the petals: from 32 pixels up the face gets a black
    // outline, below that it gets none.
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawEllipse(QPointF(16, 16), 8.8, 8.8);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0xFF));
    p.drawEllipse(QPointF(12.8, 13.6), 1.8, 2.3);
    p.drawEllipse(QPointF(19.2, 13.6), 1.8, 2.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.3, 12.8), 0.75, 0.75);
    p.drawEllipse(QPointF(18.7, 12.8), 0.75, 0.75);

    QPainterPath smile;
    smile.moveTo(11.6, 18.0);
    smile.quadTo(16, 23.2, 20.4, 18.0);
    p.setPen(QPen(Qt::black, std::max(1.3, line), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return image;
}

// One pixel wide: a screen stretches it to the sky's width, so the 850 x 580
// picture need not be kept.
QImage paintSkyColumn()
{
    QImage image(1, SkyHeight, QImage::Format_ARGB32_Premultiplied);
    const QColor top(0x8A, 0xB9, 0xF2);
    const QColor bottom(0xE0, 0xF4, 0xFC);
    for (int y = 0; y < image.height(); ++y)
        image.setPixel(0, y, PictureKit::mix(top, bottom, y / double(image.height() - 1)).rgba());
    return image;
}

QImage paintHand()
{
    // Drawn pixel by pixel, like any pointer: X black, o white, . clear.
    // The fingertip's top pixel is column 13, row 5.
    static const char* const rows[] = {
        "............XXX............", // 5
        "...........XoooX...........", // 6
        "...........XoooX...........", // 7
        "...........XoooX...........", // 8
        "...........XoooX...........", // 9
        "...........XoooX...........", // 10
        "...........XoooXXXX........", // 11
        "...........XoooXoooXXXX....", // 12
        "...........XoooXoooXoooXXX.", // 13
        "...........XoooXoooXoooXooX", // 14
        "...........XoooXoooXoooXooX", // 15
        "....XXX....XoooXoooXoooXooX", // 16
        "...XoooX...XoooXoooXoooXooX", // 17
        "...XooooX..XooooooooooooooX", // 18
        "....XooooX.XooooooooooooooX", // 19
        ".....XooooXXooooooooooooooX", // 20
        "......XoooooooooooooooooooX", // 21
        ".......XooooooooooooooooooX", // 22
        "........XoooooooooooooooooX", // 23
        ".........XoooooooooooooooX.", // 24
        "..........XoooooooooooooX..", // 25
        "..........XoooooooooooooX..", // 26
        "..........XXXXXXXXXXXXXXX..", // 27
        "..........XoooooooooooooX..", // 28
        "..........XoooooooooooooX..", // 29
        "..........XXXXXXXXXXXXXXX..", // 30
    };
    // The 26 strings fill rows 5 to 30, and a string's index is the pixel's column. A longer
    // drawing must still fit the 32 by 32 canvas.
    constexpr int FirstRow = 5;
    QImage image = PictureKit::canvas(32, 32);
    for (int r = 0; r < int(std::size(rows)); ++r)
        for (int x = 0; rows[r][x] != '\0'; ++x) {
            const char c = rows[r][x];
            if (c == 'X')
                image.setPixel(x, FirstRow + r, 0xFF000000);
            else if (c == 'o')
                image.setPixel(x, FirstRow + r, 0xFFFFFFFF);
        }
    return image;
}

} // namespace

QPixmap programIcon(int size)
{
    // Done before the key is made, so zero and negative sizes share the picture of size 1 and the
    // painter never divides by zero.
    size = std::max(1, size);
    return PictureKit::cached(QStringLiteral("icon%1").arg(size), [size] { return paintProgramIcon(size); });
}

namespace {

// The icon's sizes kept packed (zlib over their pixels, a tenth of the
// bytes; the window system asks for each size once a window, and keeps its
// own copy), each unpacked when asked for.
class PackedIconEngine final : public QIconEngine {
public:
    void add(const QImage& image)
    {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QByteArray bytes = qCompress(pixels.constBits(), qsizetype(pixels.sizeInBytes()), 1);
        bytes.squeeze(); // qCompress leaves the room of its working buffer
        sizes_.append({pixels.size(), pixels.bytesPerLine(), std::move(bytes)});
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest size at least as wide as asked for, else the largest.
        const Packed* best = nullptr;
        for (const Packed& p : sizes_) {
            const bool groot = p.size.width() >= size.width();
            if (!best || (groot && (best->size.width() < size.width() || p.size.width() < best->size.width())) ||
                (!groot && best->size.width() < size.width() && p.size.width() > best->size.width()))
                best = &p;
        }
        if (!best)
            return {};
        QImage image(best->size, QImage::Format_ARGB32_Premultiplied);
        const QByteArray bytes = qUncompress(best->bytes);
        if (image.isNull() || image.bytesPerLine() != best->bytesPerLine || bytes.size() != image.sizeInBytes())
            return {};
        std::copy(bytes.cbegin(), bytes.cend(), reinterpret_cast<char*>(image.bits()));
        QPixmap uit = QPixmap::fromImage(std::move(image));
        if (uit.size() != size && !size.isEmpty())
            uit = uit.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return uit;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> uit;
        for (const Packed& p : sizes_)
            uit << p.size;
        return uit;
    }

    QIconEngine* clone() const override { return new PackedIconEngine(*this); }
    QString key() const override { return QStringLiteral("KwekeloPackedIcon"); }

private:
    struct Packed {
        QSize size;
        qsizetype bytesPerLine;
        QByteArray bytes;
    };
    QList<Packed> sizes_;
};

} // namespace

QIcon programIconSet()
{
    // Painted here and not kept in the picture store: the window icon alone
    // would hold 350 KB of pixels for as long as the game runs.
    auto* engine = new PackedIconEngine;
    for (int size : {16, 32, 48, 64, 128, 256})
        engine->add(paintProgramIcon(size));
    return QIcon(engine);
}

// The lesson maker's icon: the program's flower with a yellow pencil across
// its lower right, so the two programs are told apart in a menu.
static QImage paintLessonMakerIcon(int size)
{
    // Painting on this image detaches it from the kept pixmap, so the program's own icon stays
    // without a pencil.
    QImage icon = programIcon(size).toImage();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 32.0;
    // The origin moves to the pencil's middle and the axis turns clockwise, so negative y points
    // to the upper right, where the eraser goes, and the tip points to the lower left. At 32
    // pixels the tip ends near (12.9, 27.1).
    p.translate(20 * s, 20 * s);
    p.rotate(45);
    // The parts join along the axis: eraser from -13.5 to -11, body to 5, tip to 10. The painter
    // is not scaled here, so each measure carries s itself and the pen can be held at one pixel or
    // more.
    const QRectF body(-3 * s, -11 * s, 6 * s, 16 * s);
    p.setPen(QPen(QColor(0x40, 0x30, 0x10), std::max(1.0, 0.8 * s)));
    p.setBrush(QColor(0xF5, 0xC0, 0x1A));
    p.drawRect(body);
    p.setBrush(QColor(0xE8, 0x8A, 0x9A)); // the eraser
    p.drawRect(QRectF(-3 * s, -13.5 * s, 6 * s, 2.5 * s));
    QPolygonF tip;
    tip << QPointF(-3 * s, 5 * s) << QPointF(3 * s, 5 * s) << QPointF(0, 10 * s);
    p.setBrush(QColor(0xF0, 0xD8, 0xA8));
    p.drawPolygon(tip);
    p.end();
    return icon;
}

QPixmap lessonMakerIcon(int size)
{
    size = std::max(1, size);
    // The key needs a prefix other than programIcon's, since both pictures are kept by name and
    // size.
    return PictureKit::cached(QStringLiteral("lesmaker%1").arg(size), [size] { return paintLessonMakerIcon(size); });
}

QIcon lessonMakerIconSet()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(lessonMakerIcon(size));
    return icon;
}

QPixmap logo()
{
    // Painted by the build (it draws text, which wants the font loaded);
    // the splash only wraps the pixels.
    return PictureKit::cached(QStringLiteral("logo"), [] {
        return QImage(LogoPixels::data, LogoPixels::width, LogoPixels::height, LogoPixels::width * 4,
                      QImage::Format_ARGB32_Premultiplied);
    });
}

void releaseLogoPages()
{
    // The pixels are the program file's own, never written: pages given back
    // are read from the file again should the logo be drawn once more.
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(LogoPixels::data);
    const std::uintptr_t end = begin + sizeof LogoPixels::data;
    const std::uintptr_t first = (begin + std::uintptr_t(page) - 1) / std::uintptr_t(page) * std::uintptr_t(page);
    const std::uintptr_t last = end / std::uintptr_t(page) * std::uintptr_t(page);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

QPixmap sky()
{
    return PictureKit::cached(QStringLiteral("sky"),
                              [] { return paintSkyColumn().scaled(SkyWidth, SkyHeight, Qt::IgnoreAspectRatio); });
}

QPixmap skyColumn()
{
    return PictureKit::cached(QStringLiteral("skyColumn"), paintSkyColumn);
}

QPixmap handPointer()
{
    return PictureKit::cached(QStringLiteral("hand"), paintHand);
}

QCursor handCursor()
{
    // The hot spot repeats the fingertip's place in paintHand's drawing; if the drawing moves,
    // these numbers must move with it.
    return QCursor(handPointer(), 13, 5);
}

} // namespace BuiltinPictures
