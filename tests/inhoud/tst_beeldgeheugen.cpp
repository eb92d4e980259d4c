// Pictures kept small: a picture of at most 256 colours is kept at one byte
// a pixel with exactly its own colours, and the kept copy follows the file.
// Reading a picture loads its own decoder alone.
#include <QLibraryInfo>
#include <QtTest>

#include "inhoud/Inlezen.h"
#include "support/TestSupport.h"

namespace {

// A picture of `kleuren` colours, one per pixel in turn. With alpha, the
// colours come in threes that differ in alpha alone.
QImage palet(int kleuren, QImage::Format formaat)
{
    QImage beeld(37, 23, formaat);
    const bool alfa = formaat != QImage::Format_RGB32;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const int i = (y * beeld.width() + x) % kleuren;
            const int tint = alfa ? i / 3 : i;
            beeld.setPixel(x, y, qRgba(tint % 256, (tint * 7) % 256, tint / 256 * 90, alfa ? 255 - i % 3 * 60 : 255));
        }
    return beeld;
}

// The same 3 x 2 picture of one green (#2e7d32) in three formats.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAwACAPAAAC59MgAAACH5BAAAAAAALAAAAAADAAIAAAIChF8AOw==");
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACAQMAAACnuvRZAAAAA1BMVEUufTLH7wALAAAADElEQVQI12NgYGAAAAAEAAEnNCcKAAAAAElFTkSuQmCC");
const QByteArray kJpeg = QByteArray::fromBase64(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYU"
    "GBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/wAARCAACAAMD"
    "AREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAAB//EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAUAQEAAAAAAAAAAAAAAAAAAAAH/"
    "8QAFBEBAAAAAAAA"
    "AAAAAAAAAAAAAP/aAAwDAQACEQMRAD8AIh+J3//Z");

QString schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& bytes)
{
    const QString pad = map.filePath(naam);
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return pad;
}

// The image plugins this process has loaded, by file name.
QStringList geladenLezers()
{
    QStringList uit;
    for (const QString& pad : mappedFiles({"/imageformats/"}))
        uit << QFileInfo(pad).fileName();
    return uit;
}

} // namespace

class TestBeeldgeheugen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    // The first bytes name the decoder, whatever the file is called, and no
    // other image plugin is loaded: each brings its own libraries. First of
    // this file's tests, before anything else reads or writes a picture.
    void alleenZijnEigenLezer()
    {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/");
        if (!QFileInfo::exists(plugins + QStringLiteral("libqsvg.so")))
            QSKIP("no SVG plugin to stay unloaded");
        QCOMPARE(geladenLezers(), QStringList());
        QTemporaryDir map;
        const struct {
            const char* naam;
            QByteArray bytes;
        } plaatjes[] = {{"gif.png", kGif}, {"png.jpg", kPng}, {"jpeg.gif", kJpeg}};
        for (const auto& p : plaatjes) {
            const Inlezen::Plaatje plaatje = Inlezen::leesPlaatje(schrijf(map, QLatin1String(p.naam), p.bytes));
            QVERIFY2(plaatje.ok(), p.naam);
            QCOMPARE(plaatje.beeld.size(), QSize(3, 2));
            const QColor kleur = plaatje.beeld.pixelColor(1, 1);
            QVERIFY2(std::abs(kleur.red() - 0x2e) + std::abs(kleur.green() - 0x7d) + std::abs(kleur.blue() - 0x32) <= 6,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(p.naam), kleur.name())));
        }
        QStringList geladen = geladenLezers();
        geladen.sort();
        QCOMPARE(geladen, (QStringList{QStringLiteral("libqgif.so"), QStringLiteral("libqjpeg.so")}));
    }

    // What the first bytes do not name is still read if Qt knows it, and a
    // broken picture is refused either way.
    void onbekendOfKapot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gelezen");
        QImage bmp(3, 2, QImage::Format_RGB32);
        bmp.fill(QColor(0x2e, 0x7d, 0x32));
        QByteArray bmpBytes;
        QBuffer buffer(&bmpBytes);
        buffer.open(QIODevice::WriteOnly);
        bmp.save(&buffer, "BMP");
        QTest::newRow("bmp") << bmpBytes << true;
        QTest::newRow("gif, afgebroken") << kGif.left(20) << false;
        QTest::newRow("jpeg, afgebroken") << kJpeg.left(40) << false;
        QTest::newRow("tekst") << QByteArray("wortel\r\n") << false;
    }
    void onbekendOfKapot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gelezen);
        QTemporaryDir map;
        const Inlezen::Plaatje plaatje = Inlezen::leesPlaatje(schrijf(map, QStringLiteral("p1.gif"), bytes));
        QCOMPARE(plaatje.ok(), gelezen);
        QCOMPARE(plaatje.beeld.size(), gelezen ? QSize(3, 2) : QSize(0, 0));
        if (!gelezen)
            QCOMPARE(plaatje.fout, Probleem::Soort::GeenPlaatje);
    }

    void compact_data()
    {
        QTest::addColumn<int>("kleuren");
        QTest::addColumn<QImage::Format>("formaat");
        QTest::addColumn<bool>("eenByte");
        QTest::newRow("1 kleur") << 1 << QImage::Format_RGB32 << true;
        QTest::newRow("256 kleuren") << 256 << QImage::Format_RGB32 << true;
        QTest::newRow("256 met alfa") << 256 << QImage::Format_ARGB32 << true;
        QTest::newRow("257 kleuren") << 257 << QImage::Format_RGB32 << false;
        QTest::newRow("257 met alfa") << 257 << QImage::Format_ARGB32 << false;
        QTest::newRow("voorvermenigvuldigd") << 4 << QImage::Format_ARGB32_Premultiplied << false;
    }
    void compact()
    {
        QFETCH(int, kleuren);
        QFETCH(QImage::Format, formaat);
        QFETCH(bool, eenByte);
        const QImage beeld = palet(kleuren, formaat);
        const QImage klein = Inlezen::compact(beeld);
        QCOMPARE(klein.format(), eenByte ? QImage::Format_Indexed8 : formaat);
        // Every pixel as it was, alpha included.
        QCOMPARE(klein.convertToFormat(formaat), beeld);
    }

    // A changed file is read anew; the same file comes from what was kept,
    // with its own pixels, however it was kept.
    void volgtHetBestand_data()
    {
        QTest::addColumn<Inlezen::Vorm>("vorm");
        QTest::newRow("los") << Inlezen::Vorm::Los;
        QTest::newRow("ingepakt") << Inlezen::Vorm::Ingepakt;
    }
    void volgtHetBestand()
    {
        QFETCH(Inlezen::Vorm, vorm);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("p.bmp"));
        // Two pictures of the same byte size, the file's time put back after
        // each write: only what was kept can give the first one again.
        const QImage eersteBeeld = palet(3, QImage::Format_RGB32);
        const QImage tweedeBeeld = palet(5, QImage::Format_RGB32);
        const QDateTime tijd(QDate(2026, 5, 1), QTime(12, 0));
        auto schrijfMetTijd = [&](const QImage& beeld) {
            QFile f(pad);
            return beeld.save(pad, "BMP") && f.open(QIODevice::ReadWrite) &&
                   f.setFileTime(tijd, QFileDevice::FileModificationTime);
        };
        QVERIFY(schrijfMetTijd(eersteBeeld));
        QVERIFY(Inlezen::bewaar(pad, vorm));
        const QImage eerst = Inlezen::beeld(pad);
        QCOMPARE(eerst.format(), QImage::Format_Indexed8);
        QCOMPARE(eerst.convertToFormat(QImage::Format_RGB32), eersteBeeld);

        QVERIFY(schrijfMetTijd(tweedeBeeld));
        QCOMPARE(Inlezen::beeld(pad).convertToFormat(QImage::Format_RGB32), eersteBeeld);
        // Taken, it is no longer kept: the next reader decodes the file.
        QCOMPARE(Inlezen::neemBeeld(pad).convertToFormat(QImage::Format_RGB32), eersteBeeld);
        QCOMPARE(Inlezen::beeld(pad).convertToFormat(QImage::Format_RGB32), tweedeBeeld);

        QImage ander(50, 10, QImage::Format_RGB32);
        ander.fill(Qt::red);
        QVERIFY(ander.save(pad, "BMP"));
        const QImage daarna = Inlezen::beeld(pad);
        QCOMPARE(daarna.size(), QSize(50, 10));
        QCOMPARE(QColor(daarna.pixel(3, 3)), QColor(Qt::red));

        QVERIFY(QFile::remove(pad));
        QVERIFY(Inlezen::beeld(pad).isNull());
        QVERIFY(!Inlezen::bewaar(pad, vorm));
    }
};

QTEST_MAIN(TestBeeldgeheugen)
#include "tst_beeldgeheugen.moc"
