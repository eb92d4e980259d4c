// Pixel facts of the built-in pictures: the places where the screens stack
// them (eyes, lids, pupils), the frames they share (tool tile bevel), and their
// sizes and transparency.

#include "resources/BuiltinPictures.h"
#include "resources/LogoPainting.h"
#include "resources/PictureExport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Checks the built-in pictures pixel by pixel against fixed expectations. A table maps a short
// name to the function that gives the picture; the data-driven tests go through it by name, so one
// checking routine serves every row. Tests that need more than single points scan a whole image,
// and those on caching, the released logo, the icon set and the export call the picture functions
// directly. Images are brought to one pixel format before they are read, so colours and alpha
// compare exactly.
const std::map<QString, std::function<QPixmap()>>& pictures()
{
    using namespace BuiltinPictures;
    // Built on the first call and kept for the run. The painters that take a number are wrapped in
    // lambdas, so every entry can be called without arguments.
    static const std::map<QString, std::function<QPixmap()>> all = {
        {"icon32", [] { return programIcon(32); }},
        {"logo", logo},
        {"sky", sky},
        {"hand", handPointer},
        {"tileCloseRed", tileCloseRed},
        {"tileCloseGreen", tileCloseGreen},
        {"tileInfo", tileInfo},
        {"tileMusic", tileMusic},
        {"tileMusicChoice", tileMusicChoice},
        {"tileSettings", tileSettings},
        {"tileHelp", tileHelp},
        {"eyeballs", eyeballs},
        {"pupil", pupil},
        {"lid0", [] { return lid(0); }},
        {"lid1", [] { return lid(1); }},
        {"lid2", [] { return lid(2); }},
        {"lid3", [] { return lid(3); }},
        {"capsuleCyan", capsuleCyan},
        {"capsuleGreen", capsuleGreen},
        {"capsuleRed", capsuleRed},
        {"faceHappy", faceHappy},
        {"faceSad", faceSad},
    };
    return all;
}

QImage imageOf(const QString& name)
{
    // A name missing from the table makes at() throw, so a misspelt row cannot pass. ARGB32 keeps
    // colour and alpha separate, whatever format the pixmap had.
    return pictures().at(name)().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Expected pixel: "#RRGGBB" (within tolerance per channel, opaque),
// "transparent" (alpha 0), "opaque" (alpha 255), "red" (a shade of the lid
// red), "gold" (the capsule rim's gold-brown), "dark" (outline black or near).
QString judge(const QColor& c, const QString& expected, int tolerance)
{
    // This text is returned only on failure; an empty string means the pixel is right. The alpha
    // is added because name() gives just #RRGGBB.
    const QString got = QStringLiteral("%1 alpha %2").arg(c.name()).arg(c.alpha());
    bool ok = false;
    if (expected == "transparent")
        ok = c.alpha() == 0;
    else if (expected == "opaque")
        ok = c.alpha() == 255;
    else if (expected == "red")
        ok = c.alpha() == 255 && c.red() >= 0xC0 && c.green() <= 0x45 && c.blue() <= 0x45;
    else if (expected == "gold")
        ok = c.alpha() == 255 && c.red() > c.green() && c.green() > c.blue() && c.red() >= 0x50 &&
             c.red() - c.blue() >= 0x40;
    else if (expected == "dark")
        ok = c.alpha() == 255 && c.red() < 0x60 && c.green() < 0x60 && c.blue() < 0x60;
    else {
        // The words above must be tried first, because QColor also knows "red", "gold" and
        // "transparent" as fixed colours. Each channel may differ by the tolerance on its own:
        // with 12, a wanted 0xCE (206) accepts 194 to 218.
        const QColor want(expected);
        ok = c.alpha() == 255 && std::abs(c.red() - want.red()) <= tolerance &&
             std::abs(c.green() - want.green()) <= tolerance && std::abs(c.blue() - want.blue()) <= tolerance;
    }
    return ok ? QString() : got;
}

void addRow(const QString& picture, int x, int y, const QString& expected, int tolerance = 0)
{
    // The values must follow the order and types of the columns in pixels_data. Picture and point
    // go into the row name, so a failure tells which pixel was wrong.
    QTest::addRow("%s (%d,%d) %s", qPrintable(picture), x, y, qPrintable(expected))
        << picture << x << y << expected << tolerance;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added.
class TestBuiltinPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixels_data();
    void pixels();
    void sizesAndOpacity_data();
    void sizesAndOpacity();
    void eyeballsLitFromUpperLeft();
    void skyRowsRampDownwards();
    void logoAsPainted();
    void handCursorHotSpotOnFingertip();
    void picturesArePaintedOnce();
    void logoAfterItsPagesAreGivenBack();
    void iconSetHasEverySize();
    void exportWritesIconsAndSheet();
};

void TestBuiltinPictures::pixels_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tolerance");

    // Eyeballs: ellipses on columns 1..47 and 49..95, rows 10..40, all else clear.
    for (auto [x, y] : {std::pair{1, 25}, {47, 25}, {49, 25}, {95, 25}, {24, 10}, {24, 40}, {72, 10}, {72, 40}})
        addRow("eyeballs", x, y, "opaque");
    // Column 48 is the one clear column between the eyes. Point (1, 10) is the corner of the left
    // eye's bounding box, so a full rectangle would fail here.
    for (auto [x, y] : {std::pair{0, 25}, {48, 25}, {96, 25}, {24, 9}, {24, 41}, {72, 9}, {72, 41}, {0, 0}, {1, 10}})
        addRow("eyeballs", x, y, "transparent");

    // Pupil: a plus of five clear pixels around (7, 7), clear corners.
    for (auto [x, y] : {std::pair{7, 7}, {6, 7}, {8, 7}, {7, 6}, {7, 8}, {0, 0}, {24, 0}, {0, 24}, {24, 24}})
        addRow("pupil", x, y, "transparent");
    // The diagonal neighbours are opaque, so the hole is a plus and not a 3 by 3 square; (5, 7),
    // (9, 7), (7, 5) and (7, 9) stop its arms after one pixel.
    for (auto [x, y] : {std::pair{6, 6}, {8, 8}, {6, 8}, {5, 7}, {9, 7}, {7, 5}, {7, 9}, {12, 1}})
        addRow("pupil", x, y, "opaque");
    addRow("pupil", 12, 12, "#3C3C3C", 0x20);

    // Lids: the opening of each phase is clear to its last pixel, the lid
    // opaque right beside it; the corners black, the balls red.
    struct Edge {
        int phase, x, y;
        bool open;
    };
    // The points come mostly in neighbouring pairs that pin an edge exactly. At column 24 the
    // opening shrinks from rows 10 to 40 in phase 0, to 14 to 36, to 20 to 30, and to row 24 alone
    // in phase 3. The phase 0 opening has the same outermost points as the eyeballs, so the two
    // pictures must change together.
    const Edge edges[] = {
        {0, 24, 10, true},  {0, 24, 9, false}, {0, 24, 40, true},  {0, 24, 41, false}, {0, 1, 25, true},
        {0, 0, 25, false},  {0, 47, 25, true}, {0, 48, 25, false}, {0, 49, 25, true},  {0, 95, 25, true},
        {0, 96, 25, false}, {0, 72, 10, true}, {1, 24, 14, true},  {1, 24, 13, false}, {1, 24, 36, true},
        {1, 24, 37, false}, {1, 72, 14, true}, {1, 72, 37, false}, {1, 1, 25, true},   {2, 24, 20, true},
        {2, 24, 19, false}, {2, 24, 30, true}, {2, 24, 31, false}, {2, 72, 20, true},  {2, 72, 31, false},
        {3, 1, 24, true},   {3, 0, 24, false}, {3, 46, 24, true},  {3, 47, 24, false}, {3, 50, 24, true},
        {3, 49, 24, false}, {3, 94, 24, true}, {3, 95, 24, false}, {3, 24, 23, false}, {3, 24, 25, false},
    };
    for (const Edge& e : edges)
        addRow(QStringLiteral("lid%1").arg(e.phase), e.x, e.y, e.open ? "transparent" : "opaque");
    for (int phase = 0; phase < 4; ++phase) {
        const QString name = QStringLiteral("lid%1").arg(phase);
        // Besides the corners, this takes the top and bottom of column 48, between the two balls.
        for (auto [x, y] : {std::pair{0, 0}, {96, 0}, {0, 48}, {96, 48}, {48, 0}, {48, 48}})
            addRow(name, x, y, "#000000");
        // Rows 4 and 45 lie outside the widest opening, rows 10 to 40, so these points are lid in
        // every phase.
        for (auto [x, y] : {std::pair{24, 4}, {72, 4}, {24, 45}, {72, 45}})
            addRow(name, x, y, "red");
    }

    // Capsules: clear outside, gold-brown rim all round, fill from the light
    // colour at the top to the dark one at the bottom.
    const std::pair<QString, std::pair<QString, QString>> capsules[] = {
        {"capsuleCyan", {"#CEF7F7", "#295252"}},
        {"capsuleGreen", {"#CEF7CE", "#295229"}},
        {"capsuleRed", {"#F7CECE", "#522929"}},
    };
    for (const auto& [name, fill] : capsules) {
        // The last two points mirror each other in the 162 by 43 picture: 161 - 3 = 158 and 42 - 3
        // = 39. They show that the clear part follows the round ends and is more than the corner
        // pixel.
        for (auto [x, y] : {std::pair{0, 0}, {161, 0}, {0, 42}, {161, 42}, {3, 3}, {158, 39}})
            addRow(name, x, y, "transparent");
        for (auto [x, y] : {std::pair{81, 0}, {81, 1}, {81, 41}, {81, 42}, {1, 21}, {160, 21}})
            addRow(name, x, y, "gold");
        // Rows 4 and 38 lie equally far from the top and bottom edges, inside the rim. The
        // tolerance of 12 allows for the gradient having moved a little from its end colours.
        addRow(name, 81, 4, fill.first, 12);
        addRow(name, 81, 38, fill.second, 12);
    }

    // Faces: blue square, yellow face, black eyes; the mouth bends the
    // right way.
    for (const QString name : {"faceHappy", "faceSad"}) {
        for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
            addRow(name, x, y, "#1181FF");
        addRow(name, 16, 5, "#FFFF00");
        addRow(name, 11, 12, "#000000");
        addRow(name, 20, 12, "#000000");
    }
    // In the middle column the happy mouth lies low, dark at row 22 and still yellow at 19; the
    // sad one lies high, dark at 20 and yellow again at 23.
    addRow("faceHappy", 16, 22, "dark");
    addRow("faceHappy", 16, 19, "#FFFF00");
    addRow("faceSad", 16, 20, "dark");
    addRow("faceSad", 16, 23, "#FFFF00");

    // Tool tiles: four blue shades in from the top and left edges, five grey
    // ones in from the bottom and right, then the face.
    const std::pair<QString, QString> tiles[] = {
        {"tileCloseRed", "#E0E0E0"}, {"tileCloseGreen", "#E0E0E0"},  {"tileInfo", "#D7D2F6"},
        {"tileMusic", "#B8B8C8"},    {"tileMusicChoice", "#B8B8C8"}, {"tileSettings", "#B8B8C8"},
        {"tileHelp", "#C0C0C0"},
    };
    const char* light[] = {"#4B4B92", "#6363A9", "#7B7BBA", "#9292C7"};
    const char* shadow[] = {"#333333", "#505059", "#6B6B7B", "#868697", "#9E9EAE"};
    for (const auto& [name, face] : tiles) {
        // Index 0 is the outermost line and i counts inwards. Row and column 20 cross the edges
        // well away from the corners, where the two sides meet.
        for (int i = 0; i < 4; ++i) {
            addRow(name, 20, i, light[i]);
            addRow(name, i, 20, light[i]);
        }
        // With i up to 4 this reaches pixel 37, so the face fills 4 to 36: 42 - 4 - 5 = 33 pixels
        // each way. The points below test both ends of that range.
        for (int i = 0; i < 5; ++i) {
            addRow(name, 20, 41 - i, shadow[i]);
            addRow(name, 41 - i, 20, shadow[i]);
        }
        for (auto [x, y] : {std::pair{4, 20}, {20, 4}, {36, 20}, {20, 36}, {4, 4}, {36, 36}})
            addRow(name, x, y, face);
        addRow(name, 0, 0, light[0]);
        // Where a light and a shadow edge meet, at top right and bottom left, the shadow wins.
        addRow(name, 41, 41, shadow[0]);
        addRow(name, 41, 0, shadow[0]);
        addRow(name, 0, 41, shadow[0]);
    }

    // Sky: first and last row at their colours.
    for (auto [x, y] : {std::pair{0, 0}, {849, 0}})
        addRow("sky", x, y, "#8AB9F2");
    for (auto [x, y] : {std::pair{0, 579}, {849, 579}})
        addRow("sky", x, y, "#E0F4FC");

    // Program icon and logo.
    addRow("icon32", 0, 0, "transparent");
    addRow("icon32", 31, 31, "transparent");
    addRow("icon32", 16, 16, "#FFFF00");
    addRow("logo", 1, 202, "#D6D6F7");
    addRow("logo", 358, 1, "#D6D6F7");
}

void TestBuiltinPictures::pixels()
{
    QFETCH(QString, picture);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, expected);
    QFETCH(int, tolerance);
    const QImage image = imageOf(picture);
    // Checked before the pixel is read, so a point outside the picture is reported as such and not
    // as a wrong colour.
    QVERIFY(image.valid(x, y));
    const QString wrong = judge(image.pixelColor(x, y), expected, tolerance);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("got %1").arg(wrong)));
}

void TestBuiltinPictures::sizesAndOpacity_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    const std::tuple<const char*, QSize, bool> rows[] = {
        {"icon32", {32, 32}, false},        {"logo", {360, 204}, true},       {"sky", {850, 580}, true},
        {"hand", {32, 32}, false},          {"tileCloseRed", {42, 42}, true}, {"tileCloseGreen", {42, 42}, true},
        {"tileInfo", {42, 42}, true},       {"tileMusic", {42, 42}, true},    {"tileMusicChoice", {42, 42}, true},
        {"tileSettings", {42, 42}, true},   {"tileHelp", {42, 42}, true},     {"eyeballs", {97, 49}, false},
        {"pupil", {25, 25}, false},         {"lid0", {97, 49}, false},        {"lid1", {97, 49}, false},
        {"lid2", {97, 49}, false},          {"lid3", {97, 49}, false},        {"capsuleCyan", {162, 43}, false},
        {"capsuleGreen", {162, 43}, false}, {"capsuleRed", {162, 43}, false}, {"faceHappy", {32, 32}, true},
        {"faceSad", {32, 32}, true},
    };
    // Adding a picture to the table without giving its size here fails the test. Only the numbers
    // are compared.
    QVERIFY(std::size(rows) == pictures().size());
    for (const auto& [name, size, opaque] : rows)
        QTest::newRow(name) << QString(name) << size << opaque;
}

void TestBuiltinPictures::sizesAndOpacity()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    const QImage image = imageOf(picture);
    QCOMPARE(image.size(), size);
    // seeThrough also counts the clear pixels. An opaque picture may not have even one
    // half-transparent pixel, while the others need at least one that is wholly clear; soft edges
    // alone are not enough.
    int clear = 0, seeThrough = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            clear += alpha == 0;
            seeThrough += alpha < 255;
        }
    if (opaque)
        QCOMPARE(seeThrough, 0);
    else
        QVERIFY2(clear > 0, "a picture with transparent parts has none");
}

void TestBuiltinPictures::eyeballsLitFromUpperLeft()
{
    const QImage image = imageOf("eyeballs");
    for (int left : {1, 49}) {
        // Both start outside the range 0 to 255, so the first visible pixel sets them. On a tie
        // the first pixel in reading order is kept.
        int lightest = -1, darkest = 256;
        QPoint lightAt, darkAt;
        for (int y = 10; y <= 40; ++y)
            for (int x = left; x <= left + 46; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                QCOMPARE(qRed(p), qBlue(p)); // grey
                if (qRed(p) > lightest)
                    lightest = qRed(p), lightAt = {x, y};
                if (qRed(p) < darkest)
                    darkest = qRed(p), darkAt = {x, y};
            }
        QVERIFY(lightest >= 0xF0);
        QVERIFY(darkest >= 0x98 && darkest <= 0xB4);
        // Each eye is 47 columns wide, so left + 23 is its middle column and 25 its middle row.
        // The extremes must lie strictly in opposite quarters.
        QVERIFY(lightAt.x() < left + 23 && lightAt.y() < 25);
        QVERIFY(darkAt.x() > left + 23 && darkAt.y() > 25);
    }
}

void TestBuiltinPictures::skyRowsRampDownwards()
{
    const QImage image = imageOf("sky");
    QRgb above = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb row = image.pixel(0, y);
        for (int x = 1; x < image.width(); ++x)
            if (image.pixel(x, y) != row)
                QFAIL(qPrintable(QStringLiteral("row %1 is not one colour").arg(y)));
        // Equal rows are allowed: red climbs only 86 steps, from 0x8A to 0xE0, over 580 rows. Row
        // 0 is compared with itself and passes.
        QVERIFY2(qRed(row) >= qRed(above) && qGreen(row) >= qGreen(above) && qBlue(row) >= qBlue(above),
                 qPrintable(QStringLiteral("row %1 is darker than the row above").arg(y)));
        above = row;
    }
    // A sky that kept its top colour until the last row would pass the loop; this asks for a real
    // change halfway.
    const QRgb middle = image.pixel(0, 290);
    QVERIFY(qRed(middle) > 0x8A && qRed(middle) < 0xE0);
}

// The logo's pixels come from the build; they are the logo as painted.
void TestBuiltinPictures::logoAsPainted()
{
    const QImage painted = BuiltinPictures::paintLogo();
    QCOMPARE(BuiltinPictures::logo().toImage().convertToFormat(painted.format()), painted);
}

void TestBuiltinPictures::handCursorHotSpotOnFingertip()
{
    const QCursor cursor = BuiltinPictures::handCursor();
    QCOMPARE(cursor.hotSpot(), QPoint(13, 5));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    const QImage hand = imageOf("hand");
    // The hot spot is a black outline pixel, with nothing above it and the white of the finger
    // below.
    QCOMPARE(hand.pixel(13, 5), QColor(Qt::black).rgba());
    QCOMPARE(qAlpha(hand.pixel(13, 4)), 0);
    QCOMPARE(hand.pixel(13, 6), QColor(Qt::white).rgba());
    // Nothing of the hand above the fingertip.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
}

void TestBuiltinPictures::picturesArePaintedOnce()
{
    // Equal cache keys mean that both calls handed out the same pixmap data; a repaint would bring
    // a new key.
    QCOMPARE(BuiltinPictures::lid(1).cacheKey(), BuiltinPictures::lid(1).cacheKey());
    // The phase must be part of what is remembered, or one lid would be shown for another.
    QVERIFY(BuiltinPictures::lid(1).cacheKey() != BuiltinPictures::lid(2).cacheKey());
    QCOMPARE(BuiltinPictures::capsuleRed().cacheKey(), BuiltinPictures::capsuleRed().cacheKey());
    QCOMPARE(BuiltinPictures::programIcon(48).cacheKey(), BuiltinPictures::programIcon(48).cacheKey());
    QCOMPARE(BuiltinPictures::programIcon(48).size(), QSize(48, 48));
}

// The info screen draws the logo after the splash gave its pages back: the
// same pixels, read from the program file again.
void TestBuiltinPictures::logoAfterItsPagesAreGivenBack()
{
    // The deep copy owns its pixels, so the later comparisons do not read the memory that is being
    // released.
    const QImage before = BuiltinPictures::logo().toImage().copy();
    QCOMPARE(before.size(), QSize(360, 204));
    // Keeps two blank images from counting as equal.
    QVERIFY(before.pixel(before.width() / 2, before.height() / 2) != 0);
    BuiltinPictures::releaseLogoPages();
    QCOMPARE(BuiltinPictures::logo().toImage(), before);
    // The logo has been read again since the first release, so this tests a repeated cycle of
    // release and read.
    BuiltinPictures::releaseLogoPages();
    QCOMPARE(QImage(BuiltinPictures::logo().toImage()).copy(), before);
}

void TestBuiltinPictures::iconSetHasEverySize()
{
    const QIcon icon = BuiltinPictures::programIconSet();
    const QList<QSize> sizes = icon.availableSizes();
    for (int n : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
    // Each size as programIcon paints it, as the window system asks for it.
    for (int n : {16, 32, 48, 64, 128, 256}) {
        QCOMPARE(icon.pixmap(QSize(n, n)).toImage().convertToFormat(QImage::Format_ARGB32),
                 BuiltinPictures::programIcon(n).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // 40 is not among the sizes above, yet the icon must still answer with exactly the size asked
    // for.
    QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
}

void TestBuiltinPictures::exportWritesIconsAndSheet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(PictureExport::writeIconSet(dir.path()));
    for (int n : {16, 32, 48, 64, 128, 256}) {
        // Both %2 marks are filled by the one number: 16 gives hicolor/16x16/apps/kwekelo.png. A
        // file that is absent or unreadable loads as a null image and fails on its size.
        const QImage written(QStringLiteral("%1/hicolor/%2x%2/apps/kwekelo.png").arg(dir.path()).arg(n));
        QCOMPARE(written.size(), QSize(n, n));
        QCOMPARE(qAlpha(written.pixel(0, 0)), 0);
    }
    const QString sheetPath = dir.filePath("sheet.png");
    QVERIFY(PictureExport::writeContactSheet(sheetPath));
    const QImage sheet(sheetPath);
    // The sky, four times enlarged, must fit.
    QVERIFY(sheet.width() >= 850 * 4 && sheet.height() >= 580 * 4);
    // The parent folder does not exist, so the write must fail and say so through its result.
    QVERIFY(!PictureExport::writeContactSheet(dir.filePath("no/such/folder/sheet.png")));
}

QTEST_MAIN(TestBuiltinPictures)
#include "tst_builtinpictures.moc"
