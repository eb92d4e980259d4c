// The content builder: colour reduction, the GIF it writes, and the composed pictures.
#include "Art.h"
#include "Collage.h"
#include "GifWriter.h"
#include "Landscape.h"

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/frmMuziek.h"
#include "shell/frmMenu.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

using namespace builder;

namespace {

// Every pixel a different colour: far more than a GIF can hold.
QImage gradient()
{
    // Red is x and green is y, so no two of the 65536 pixels match. Blue follows from both and
    // peaks at (255 + 2 * 255) / 3 = 255, which still fits a byte.
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, (x + 2 * y) / 3));
    return image;
}

// An antialiased disc on transparency, two colours and soft edges.
QImage disc()
{
    QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting. The 6 wide pen
    // reaches 3 pixels outside the ellipse, to 7..103 by 7..93, which leaves the corners clear;
    // gifReadsBack relies on a clear (0, 0) and a solid (60, 50).
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 6));
    p.setBrush(QColor(0xF0, 0x80, 0x10));
    p.drawEllipse(QRectF(10, 10, 90, 80));
    return image;
}

// Four flat colours, a few pixels each: must come out exact.
QImage fewColours()
{
    QImage image(40, 10, QImage::Format_ARGB32);
    const QRgb colours[4] = {qRgb(0xE8, 0x3A, 0x21), qRgb(0x4C, 0xAF, 0x50), qRgb(0x33, 0x33, 0x33),
                             qRgb(0xFD, 0xD8, 0x35)};
    // Blocks of ten columns shift by one colour per row: x 25 on row 3 gives (2 + 3) % 4 = 1, the
    // second colour. Each colour covers 100 pixels.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, colours[(x / 10 + y) % 4]);
    return image;
}

// What a pixel should look like after the edge blending onto the matte.
QRgb expected(QRgb p, QRgb m)
{
    // Takes straight, not premultiplied, alpha. The + 127 rounds to nearest, and alpha 255 gives
    // the colour back unchanged. White at alpha 128 over a red of 138 gives (32640 + 17526 + 127)
    // / 255 = 197.
    const int a = qAlpha(p);
    auto blend = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
    return qRgb(blend(qRed(p), qRed(m)), blend(qGreen(p), qGreen(m)), blend(qBlue(p), qBlue(m)));
}

// The largest difference in a single channel, not a sum: (10, 20, 30) against (12, 15, 30) is 5.
// Alpha is ignored, so callers deal with transparency first.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

const char* Svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 500 480'>"
                  "<ellipse cx='250' cy='260' rx='170' ry='150' fill='#E53935' stroke='#3A2A20' stroke-width='6'/>"
                  "<path d='M250 120 C260 70 300 60 320 50' fill='none' stroke='#3A2A20' stroke-width='10'/>"
                  "<ellipse cx='190' cy='210' rx='30' ry='45' fill='#FF8A80'/></svg>";

} // namespace

class tst_Builder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quantise_data();
    void quantise();
    void matteRamp();
    void gifReadsBack();
    void deterministicFile();
    void pngKeepsSoftEdges();
    void drawingsKeepTheMargin_data();
    void drawingsKeepTheMargin();
    void collages_data();
    void collages();
    void collagesInsideTheField_data();
    void collagesInsideTheField();
    void landscapes_data();
    void landscapes();
};

void tst_Builder::quantise_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<double>("maxMeanError");
    QTest::addColumn<int>("maxError");

    // 65536 colours into 255: about a 16-step cell per channel pair.
    QTest::newRow("gradient") << gradient() << 8.0 << 32;
    // The limits are in the units of distance(), 0 to 255. Soft edges blended onto the matte give
    // more shades than the two drawn colours, so a small error is allowed here; four flat colours
    // fit the palette whole and get none.
    QTest::newRow("antialiased disc") << disc() << 1.0 << 8;
    QTest::newRow("four flat colours") << fewColours() << 0.0 << 0;
}

void tst_Builder::quantise()
{
    QFETCH(QImage, image);
    QFETCH(double, maxMeanError);
    QFETCH(int, maxError);

    const QRgb grey = qRgb(0xE0, 0xE0, 0xE0);
    // The namespace must be written out: inside this class a plain quantise would find the test
    // slot of that name, not the builder's function.
    const IndexedImage out = builder::quantise(image, Matte::flat(grey));
    QCOMPARE(out.width, image.width());
    QCOMPARE(out.height, image.height());
    // A GIF colour table has at most 256 entries, so 255 colours leave one index free for
    // TransparentIndex.
    QVERIFY(out.palette.size() <= 255);

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    int worst = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // The cast keeps the index in 0..255; a signed byte holding index 200 would otherwise
            // read as -56.
            const int index = quint8(out.pixels[y * out.width + x]);
            // Alpha 128 is the lowest that stays visible. Transparent pixels are checked by index
            // alone and skip the error sums, as they have no palette colour to compare.
            if (qAlpha(p) < 128) {
                QCOMPARE(index, TransparentIndex);
                continue;
            }
            // Must come before the palette lookup below, which would otherwise read past the end
            // on a bad index.
            QVERIFY2(index < out.palette.size(), qPrintable(QString::number(index)));
            const int d = distance(out.palette[index], expected(p, grey));
            total += d;
            worst = std::max(worst, d);
            ++opaque;
        }
    }
    // Guards the mean below against dividing by zero, and shows that some pixels were really
    // measured.
    QVERIFY(opaque > 0);
    QVERIFY2(total / opaque <= maxMeanError, qPrintable(QString::number(total / opaque)));
    QVERIFY2(worst <= maxError, qPrintable(QString::number(worst)));
}

void tst_Builder::matteRamp()
{
    // Half-transparent white edges on a sky ramp: dark blue at the top row,
    // pale at the bottom; just below half alpha is transparent.
    QImage image(2, 11, QImage::Format_ARGB32);
    // Alpha 128 is just enough to be kept, and the single pixel at 127 set next falls just short,
    // so the two sides of the limit are both tested.
    image.fill(qRgba(255, 255, 255, 128));
    image.setPixel(1, 5, qRgba(255, 255, 255, 127));
    const Matte sky{qRgb(0x8A, 0xB9, 0xF2), qRgb(0xE0, 0xF4, 0xFC), 0.0, 0.1};

    const QImage out = expand(builder::quantise(image, sky));
    // Eleven rows need few palette entries, so the match can be exact. The top row should come out
    // as (197, 220, 249): white and the dark sky colour mixed almost half and half.
    QCOMPARE(out.pixel(0, 0), expected(qRgba(255, 255, 255, 128), qRgb(0x8A, 0xB9, 0xF2)));
    QCOMPARE(out.pixel(0, 10), expected(qRgba(255, 255, 255, 128), qRgb(0xE0, 0xF4, 0xFC)));
    QCOMPARE(qAlpha(out.pixel(1, 5)), 0);
}

void tst_Builder::gifReadsBack()
{
    const QImage image = disc();
    QString error;
    const IndexedImage indexed = builder::quantise(image, Matte::flat(qRgb(0xE0, 0xE0, 0xE0)));
    QByteArray bytes = encodeGif(indexed, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QVERIFY(bytes.startsWith("GIF89a"));

    // The buffer reads straight from bytes, which must therefore outlive the reader. QImageReader
    // opens the buffer itself.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(back.size(), image.size());
    QVERIFY(back.hasAlphaChannel());
    // Pixel for pixel what was written: transparent where it was, the palette colour elsewhere.
    const QImage written = expand(indexed);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            const QRgb b = back.pixel(x, y), w = written.pixel(x, y);
            QCOMPARE(qAlpha(b), qAlpha(w));
            if (qAlpha(w) != 0)
                QCOMPARE(b, w);
        }
    // Two fixed points, one outside the disc and one inside, so that a picture wholly clear or
    // wholly opaque cannot pass merely because both sides of the loop above agree.
    QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(back.pixel(60, 50)), 255);
}

void tst_Builder::deterministicFile()
{
    QTemporaryDir dir;
    QFile svg(dir.filePath(QStringLiteral("appel.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(Svg);
    // Closing flushes the drawing to disk; renderSvg opens it by name and needs it complete.
    svg.close();

    QByteArray runs[2];
    for (QByteArray& bytes : runs) {
        QString error;
        const QString out = dir.filePath(QStringLiteral("appel.gif"));
        // Each run must create the file anew, so that neither old bytes nor old permissions can
        // carry over. On the first run there is nothing to remove, and the result is ignored.
        QFile::remove(out);
        const QImage image = renderSvg(svg.fileName(), QSize(500, 480), &error);
        QVERIFY2(writeGif(image, Matte::flat(qRgb(0xE0, 0xE0, 0xE0)), out, &error), qPrintable(error));
        // Qt also reports the rights of the current user, in the 0x0700 bits. The mask drops those
        // and keeps owner, group and other, so what is compared is plain rw-r--r--.
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(out) & ownerGroupOther,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Two empty results would also be equal, so this comes first.
    QVERIFY(!runs[0].isEmpty());
    QCOMPARE(runs[0], runs[1]);
}

void tst_Builder::pngKeepsSoftEdges()
{
    // The symbols are PNGs so that their edges stay soft on any background:
    // every pixel comes back as it was drawn, half-transparent ones included,
    // and a second build writes the same bytes.
    const QImage image = disc();
    QTemporaryDir dir;
    QByteArray runs[2];
    for (QByteArray& bytes : runs) {
        const QString out = dir.filePath(QStringLiteral("schijf.png"));
        QFile::remove(out);
        QString error;
        QVERIFY2(writePng(image, out, &error), qPrintable(error));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    QVERIFY(runs[0].startsWith("\x89PNG"));
    QCOMPARE(runs[0], runs[1]);

    const QImage back = QImage::fromData(runs[0], "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = image.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back.size(), drawn.size());
    int soft = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            QCOMPARE(back.pixel(x, y), drawn.pixel(x, y));
            const int a = qAlpha(back.pixel(x, y));
            soft += a > 0 && a < 255;
        }
    QVERIFY2(soft > 100, qPrintable(QString::number(soft)));
}

void tst_Builder::drawingsKeepTheMargin_data()
{
    QTest::addColumn<QString>("svg");
    const QDir art(QStringLiteral(KWEKELO_SOURCE_DIR "/content/art"));
    const QStringList files = art.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 40);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << art.filePath(file);
    // The children's symbols, on their own square canvas.
    const QDir symbols(QStringLiteral(KWEKELO_SOURCE_DIR "/content/symbolen"));
    const QStringList drawn = symbols.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    QVERIFY(!drawn.isEmpty());
    for (const QString& file : drawn)
        QTest::newRow(qPrintable(QStringLiteral("symbolen/") + file)) << symbols.filePath(file);
}

void tst_Builder::drawingsKeepTheMargin()
{
    // A drawing that runs to the canvas edge looks cut off on the screens and
    // crowds its neighbours in a question or on the class screen: every pixel
    // the GIF keeps lies at least 20 units inside the canvas the drawing names
    // (its viewBox).
    constexpr int Margin = 20;
    QFETCH(QString, svg);
    QString error;
    const QSize canvas = QSvgRenderer(svg).viewBox().size();
    QVERIFY2(!canvas.isEmpty(), "no viewBox");
    const int width = canvas.width(), height = canvas.height();
    const QImage image = renderSvg(svg, canvas, &error).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(error));
    int left = width, top = height, right = width, bottom = height;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128) // below half opacity the GIF is transparent
                continue;
            left = std::min(left, x);
            right = std::min(right, width - 1 - x);
            top = std::min(top, y);
            bottom = std::min(bottom, height - 1 - y);
        }
    }
    QVERIFY2(left < width, "nothing visible");
    const int least = std::min({left, top, right, bottom});
    qInfo("figure: %s margin %d (left %d, top %d, right %d, bottom %d)", qPrintable(QTest::currentDataTag()), least,
          left, top, right, bottom);
    QVERIFY2(least >= Margin, qPrintable(QStringLiteral("margin %1: left %2, top %3, right %4, bottom %5")
                                             .arg(least)
                                             .arg(left)
                                             .arg(top)
                                             .arg(right)
                                             .arg(bottom)));
}

void tst_Builder::collages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("clearBelow"); // fraction of the height that must stay transparent

    // A limit of 1.0 allows drawing at any height. For 0.65 on 958 rows the limit is 622.7: rows 0
    // to 622 may hold visible pixels, and row 623 and below must be clear.
    QTest::newRow("menu, right") << "groenten5" << QSize(960, 1074) << 1.0;
    QTest::newRow("menu, left") << "groenten2" << QSize(720, 610) << 1.0;
    QTest::newRow("farewell") << "groenten3" << QSize(754, 738) << 1.0;
    // The exercise screens' answer label and score line lie under its lower part.
    QTest::newRow("exercise") << "groenten6" << QSize(882, 958) << 0.65;
}

void tst_Builder::collages()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(double, clearBelow);

    QStringList missing;
    const QImage image = composeCollage(name, QStringLiteral(KWEKELO_SOURCE_DIR "/content/art"), &missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QCOMPARE(image.size(), size);

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // Stricter than the edge checks further down: here even the faintest alpha counts as
            // visible, while the edges tolerate anything under 128.
            if (qAlpha(argb.pixel(x, y)) == 0)
                continue;
            QVERIFY2(y < clearBelow * argb.height(),
                     qPrintable(QStringLiteral("visible pixel at %1,%2").arg(x).arg(y)));
            ++visible;
        }
    }
    // Nothing is cut by the picture's own edge: its outermost rows and columns are clear.
    for (int x = 0; x < argb.width(); ++x)
        QVERIFY2(qAlpha(argb.pixel(x, 0)) < 128 && qAlpha(argb.pixel(x, argb.height() - 1)) < 128,
                 qPrintable(QStringLiteral("drawn on the top or bottom edge at x %1").arg(x)));
    for (int y = 0; y < argb.height(); ++y)
        QVERIFY2(qAlpha(argb.pixel(0, y)) < 128 && qAlpha(argb.pixel(argb.width() - 1, y)) < 128,
                 qPrintable(QStringLiteral("drawn on the left or right edge at y %1").arg(y)));
    // A full arrangement, not a few scattered pieces; and the screen shows through somewhere.
    const double cover = double(visible) / (argb.width() * argb.height() * clearBelow);
    // The share is taken of the area above the limit only. For the exercise picture that is 882 *
    // 958 * 0.65, about 549000 pixels, so roughly 192000 to 522000 of them must be visible.
    QVERIFY2(cover > 0.35 && cover < 0.95, qPrintable(QString::number(cover)));
}

// Where a screen shows a collage, in twips, as the screen itself places it.
static QRectF plaatsOp(const QString& scherm)
{
    // The screen is declared after the objects handed to it, so it is destroyed before them and
    // never outlives what it was given.
    FakeEnvironment env;
    FakeMediaPlayer speler;
    frmMuziek muziek(speler);
    RecordingGeluid geluid;
    std::unique_ptr<Screen> s;
    QString control = QStringLiteral("img02");
    if (scherm.startsWith(QLatin1String("frmKwekelo")))
        s.reset(maakOefening(schermNummer(scherm), env.environment, muziek, geluid));
    else {
        s = std::make_unique<frmMenu>(env.environment, muziek);
        if (scherm.endsWith(QLatin1String("img01")))
            control = QStringLiteral("img01");
    }
    return s->twipsOf(s->findChild<QWidget*>(control));
}

void tst_Builder::collagesInsideTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scherm");
    QTest::newRow("groenten5 on the menu") << "groenten5"
                                           << "frmMenu img01";
    QTest::newRow("groenten2 on the menu") << "groenten2"
                                           << "frmMenu img02";
    QTest::newRow("groenten6 on exercise 1") << "groenten6"
                                             << "frmKwekelo1";
    QTest::newRow("groenten6 on exercise 2") << "groenten6"
                                             << "frmKwekelo2";
}

void tst_Builder::collagesInsideTheField()
{
    // A maximised screen shows its 12000 x 8400 twip field; what a picture
    // holds beyond it is cut by the window's edge at many sizes, and what
    // touches the picture's own edge is cut there. Both must be background.
    QFETCH(QString, name);
    QFETCH(QString, scherm);
    const QRectF plaats = plaatsOp(scherm);
    // An empty rectangle would make the scale below zero, and no pixel would then be placed where
    // the screen shows it.
    QVERIFY2(plaats.isValid(), qPrintable(scherm));

    QStringList missing;
    const QImage image = composeCollage(name, QStringLiteral(KWEKELO_SOURCE_DIR "/content/art"), &missing)
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    // Twips per picture pixel, separately for each direction, as a control may stretch the
    // picture: 4410 twips over 882 pixels would be 5 twips each.
    const double sx = plaats.width() / image.width(), sy = plaats.height() / image.height();
    const QRectF veld(0, 0, 12000, 8400);
    int strook = 0, getekend = 0;
    QPoint eerste(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool zichtbaar = qAlpha(image.pixel(x, y)) >= 128; // what the GIF keeps
            const QRectF pixel(plaats.x() + x * sx, plaats.y() + y * sy, sx, sy);
            // A pixel must lie wholly inside the field. One running from 11998 to 12003 twips
            // crosses the right edge and counts as part of the strip.
            if (!veld.contains(pixel)) {
                ++strook;
                if (zichtbaar) {
                    ++getekend;
                    // Keeps only the first hit; x stays -1 until then. The scan goes row by row,
                    // so this is the topmost drawn pixel beyond the field.
                    if (eerste.x() < 0)
                        eerste = QPoint(x, y);
                }
            }
        }
    }
    // Printed before the check, so the figure appears in the log whether the test passes or fails.
    qInfo("figure: %s, strip beyond the field: %d of %d pixels drawn", qPrintable(QTest::currentDataTag()), getekend,
          strook);
    QVERIFY2(getekend == 0,
             qPrintable(QStringLiteral("drawn beyond the field, first at %1,%2").arg(eerste.x()).arg(eerste.y())));
}

void tst_Builder::landscapes_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= LandscapeCount; ++n)
        QTest::addRow("landschap%d", n) << n;
}

void tst_Builder::landscapes()
{
    QFETCH(int, number);
    // One common format makes the comparisons below a matter of colour alone. Each landscape is
    // compared only with lower numbers, so every pair is met once, and number 1 has nothing to
    // compare with.
    const QImage image = drawLandscape(number).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(800, 560));

    // No two alike.
    for (int other = 1; other < number; ++other)
        QVERIFY2(drawLandscape(other).convertToFormat(QImage::Format_RGB32) != image,
                 qPrintable(QString::number(other)));

    // The icon bar and the "Starten" button stand on quiet ground: little
    // brightness spread under them.
    const QRect calm[] = {QRect(0, 490, 260, 70), QRect(264, 56, 122, 50)};
    for (const QRect& area : calm) {
        double sum = 0, squares = 0;
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence <=. The first
        // area covers rows 490 to 559 and columns 0 to 259, 18200 pixels.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const double v = qGray(image.pixel(x, y));
                sum += v;
                squares += v * v;
                ++n;
            }
        // Standard deviation from running sums: the mean of the squares less the square of the
        // mean. Half the pixels at 100 and half at 140 give 14800 - 14400 = 400, a spread of 20,
        // which passes.
        const double spread = std::sqrt(squares / n - (sum / n) * (sum / n));
        QVERIFY2(spread < 28, qPrintable(QStringLiteral("spread %1 in %2,%3").arg(spread).arg(area.x()).arg(area.y())));
    }
}

// Supplies main() with the application object that must exist before plaatsOp can build its
// screens.
QTEST_MAIN(tst_Builder)
#include "tst_builder.moc"
