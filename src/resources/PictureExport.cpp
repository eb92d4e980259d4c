/*
 * Renders the built-in pictures to PNG files, in two independent ways. One writes the program and
 * lesson maker icons into a theme folder tree, a folder per size, and stops at the first failure.
 * The other collects captioned pictures in a list, lays them out in rows first, and only then
 * creates a sheet of the measured size and paints it. Both work with QPixmap, so a QGuiApplication
 * must exist before either is called.
 */
#include "resources/PictureExport.h"

#include "resources/BuiltinPictures.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace PictureExport {

using namespace BuiltinPictures;

namespace {

struct Entry {
    QString caption;
    QPixmap picture;
};

// The eyes as a screen stacks them: balls, lid, then the pupils on top.
QPixmap eyesTogether(int phase)
{
    // The red fill is opaque, so a pixel that eyeballs, lid and pupils all leave transparent shows
    // up as red on the sheet.
    QPixmap result(eyeballs().size());
    result.fill(QColor(0xFF, 0x00, 0x00));
    QPainter p(&result);
    p.drawPixmap(0, 0, eyeballs());
    p.drawPixmap(0, 0, lid(phase));
    p.drawPixmap(14, 17, pupil());
    p.drawPixmap(58, 17, pupil());
    return result;
}

std::vector<Entry> everyPicture()
{
    std::vector<Entry> entries;
    for (int size : {16, 32, 48, 64})
        entries.push_back({QStringLiteral("programIcon(%1)").arg(size), programIcon(size)});
    entries.push_back({QStringLiteral("handPointer"), handPointer()});
    entries.push_back({QStringLiteral("faceHappy"), faceHappy()});
    entries.push_back({QStringLiteral("faceSad"), faceSad()});
    entries.push_back({QStringLiteral("tileCloseRed"), tileCloseRed()});
    entries.push_back({QStringLiteral("tileCloseGreen"), tileCloseGreen()});
    entries.push_back({QStringLiteral("tileInfo"), tileInfo()});
    entries.push_back({QStringLiteral("tileMusic"), tileMusic()});
    entries.push_back({QStringLiteral("tileMusicChoice"), tileMusicChoice()});
    entries.push_back({QStringLiteral("tileSettings"), tileSettings()});
    entries.push_back({QStringLiteral("tileHelp"), tileHelp()});
    entries.push_back({QStringLiteral("pupil"), pupil()});
    entries.push_back({QStringLiteral("eyeballs"), eyeballs()});
    for (int phase = 0; phase < 4; ++phase)
        entries.push_back({QStringLiteral("lid(%1)").arg(phase), lid(phase)});
    for (int phase = 0; phase < 4; ++phase)
        entries.push_back({QStringLiteral("eyes stacked, lid(%1)").arg(phase), eyesTogether(phase)});
    entries.push_back({QStringLiteral("capsuleCyan"), capsuleCyan()});
    entries.push_back({QStringLiteral("capsuleGreen"), capsuleGreen()});
    entries.push_back({QStringLiteral("capsuleRed"), capsuleRed()});
    // A row is as high as its tallest cell. At four times its size this icon is 512 pixels high,
    // so among the small ones above it would stretch their row.
    entries.push_back({QStringLiteral("programIcon(128)"), programIcon(128)});
    entries.push_back({QStringLiteral("logo"), logo()});
    entries.push_back({QStringLiteral("sky"), sky()});
    return entries;
}

// A chequerboard behind each picture shows which pixels are transparent.
void paintChequers(QPainter& p, const QRect& area)
{
    p.save();
    p.setClipRect(area);
    // Squares are counted from the corner of area, so the pattern starts white there wherever the
    // picture stands. At offset x 8, y 16 the sum is 24, and divided by 8 that gives 3, which is
    // odd: grey.
    for (int y = area.top(); y <= area.bottom(); y += 8)
        for (int x = area.left(); x <= area.right(); x += 8)
            p.fillRect(x, y, 8, 8, ((x - area.left() + y - area.top()) / 8) % 2 ? QColor(0xCC, 0xCC, 0xCC) : Qt::white);
    p.restore();
}

} // namespace

bool writeIconSet(const QString& dir)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder))
            return false;
        if (!programIcon(size).save(folder + QStringLiteral("/kwekelo.png"), "PNG") ||
            !lessonMakerIcon(size).save(folder + QStringLiteral("/kwekelo-lesmaker.png"), "PNG"))
            return false;
    }
    return true;
}

bool writeContactSheet(const QString& pngPath)
{
    constexpr int Zoom = 4;
    constexpr int Gap = 24;
    constexpr int RowWidth = 1900;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const int captionHeight = metrics.height() + 4;

    struct Placed {
        Entry entry;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = Gap, y = Gap, rowHeight = 0, width = 0;
    for (Entry& entry : everyPicture()) {
        const QSize big = entry.picture.size() * Zoom;
        // A 64 pixel picture needs 256 for the enlarged copy, 12 between and 64 for the small
        // copy: 332, unless its caption is wider.
        const int cellWidth =
            std::max(big.width() + Gap / 2 + entry.picture.width(), metrics.horizontalAdvance(entry.caption));
        const int cellHeight = captionHeight + big.height();
        // The test on x keeps a cell that is wider than a whole row from leaving an empty band
        // above it; it stands at the start of a row and widens the sheet.
        if (x > Gap && x + cellWidth > RowWidth) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({entry, QPoint(x, y)});
        x += cellWidth + Gap;
        rowHeight = std::max(rowHeight, cellHeight);
        width = std::max(width, x);
    }
    const int height = y + rowHeight + Gap;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xE8, 0xE8, 0xEC));
    QPainter p(&sheet);
    p.setFont(font);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Placed& item : placed) {
        const QPixmap& picture = item.entry.picture;
        p.setPen(Qt::black);
        p.drawText(item.at + QPoint(0, metrics.ascent()), item.entry.caption);
        const QRect big(item.at + QPoint(0, captionHeight), picture.size() * Zoom);
        paintChequers(p, big);
        p.drawPixmap(big, picture);
        // QRect's right edge is its last column, hence the 1: for left 24 and width 64 it is 87,
        // and the small copy starts at 87 + 13 = 100, after 12 clear columns.
        const QRect own(big.topRight() + QPoint(Gap / 2 + 1, 0), picture.size());
        paintChequers(p, own);
        p.drawPixmap(own.topLeft(), picture);
    }
    p.end();
    return sheet.save(pngPath, "PNG");
}

} // namespace PictureExport
