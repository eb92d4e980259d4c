// A picture looked at by its header: what decoding would refuse is refused
// as well, except data broken inside a file that begins and ends whole (that
// is found when the picture is shown). What was found is remembered while the
// file keeps its size, time and inode, in memory and in the cache file; any
// change is seen, and a cache file that is not wholly in order is ignored.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include "inhoud/Bekeken.h"
#include "inhoud/Inlezen.h"
#include "support/TestSupport.h"

namespace {

using Soort = Probleem::Soort;
using Inlezen::Toets;

QByteArray opgeslagen(const QImage& beeld, const char* soort)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, soort);
    return bytes;
}

// Pixels that do not compress to nothing, so a file has data to break.
QImage ruis(int breedte, int hoogte)
{
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int y = 0; y < hoogte; ++y)
        for (int i = 0; i < breedte; ++i) {
            x = x * 1103515245 + 12345;
            beeld.setPixel(i, y, x >> 8);
        }
    return beeld;
}

// A PNG whose signature, header and end are whole, with its image data
// overwritten in the middle.
QByteArray pngKapotBinnenin()
{
    QByteArray png = opgeslagen(ruis(64, 48), "PNG");
    const qsizetype idat = png.indexOf("IDAT");
    const qsizetype einde = png.lastIndexOf("IEND");
    const qsizetype midden = (idat + einde) / 2;
    for (qsizetype i = midden - 40; i < midden + 40; ++i)
        png[i] = char(0x55);
    return png;
}

void schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// New bytes in the same file (same inode), its modification time put back.
void vervangStil(const QString& pad, const QByteArray& bytes)
{
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(pad).constData(), &st), 0);
    schrijf(pad, bytes);
    const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tijden, 0), 0);
}

QByteArray inhoudVan(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBekeken : public QObject {
    Q_OBJECT

    QTemporaryDir map_;

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }
    void init() { Bekeken::vergeet(); }

    void kop_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Soort>("kop");    // toetsPlaatje(Kop)
        QTest::addColumn<Soort>("geheel"); // toetsPlaatje(Geheel)
        const QByteArray png = opgeslagen(ruis(30, 20), "PNG");
        const QByteArray jpeg = opgeslagen(ruis(30, 20), "JPEG");
        const QByteArray gif = QByteArray::fromBase64("R0lGODlhAwACAPAAAC59MgAAACH5BAAAAAAALAAAAAADAAIAAAIChF8AOw==");
        QTest::newRow("png") << png << Soort::Geen << Soort::Geen;
        QTest::newRow("jpeg") << jpeg << Soort::Geen << Soort::Geen;
        QTest::newRow("gif") << gif << Soort::Geen << Soort::Geen;
        // What the header look lets through: the screen finds it.
        QTest::newRow("png, data kapot") << pngKapotBinnenin() << Soort::Geen << Soort::GeenPlaatje;
        // An end that is not whole is decoded, and judged as decoding judges it.
        QTest::newRow("png afgebroken") << png.left(png.size() - 30) << Soort::GeenPlaatje << Soort::GeenPlaatje;
        QTest::newRow("gif afgebroken") << gif.left(20) << Soort::GeenPlaatje << Soort::GeenPlaatje;
        const QByteArray grote = opgeslagen(ruis(640, 480), "JPEG");
        QTest::newRow("jpeg afgebroken in de data") << grote.left(grote.size() / 2) << Soort::Geen << Soort::Geen;
        QTest::newRow("png met een slot maar zonder data")
            << png.left(33) + png.right(12) << Soort::GeenPlaatje << Soort::GeenPlaatje;
        QTest::newRow("png te breed") << opgeslagen(ruis(8001, 1), "PNG") << Soort::TeGroot << Soort::TeGroot;
        QTest::newRow("bmp") << opgeslagen(ruis(3, 2), "BMP") << Soort::Geen << Soort::Geen;
        QTest::newRow("tekst") << QByteArray("wortel;\r\n") << Soort::GeenPlaatje << Soort::GeenPlaatje;
        QTest::newRow("leeg") << QByteArray() << Soort::GeenPlaatje << Soort::GeenPlaatje;
    }
    void kop()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Soort, kop);
        QFETCH(Soort, geheel);
        const QString pad = map_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        schrijf(pad, bytes);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Geheel), geheel);
        Bekeken::vergeet(); // what decoding found is remembered
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), kop);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), kop); // the same when remembered
    }

    void geenBestand()
    {
        QCOMPARE(Inlezen::toetsPlaatje(map_.filePath("nergens.png"), Toets::Kop), Soort::Ontbreekt);
        QCOMPARE(Inlezen::toetsPlaatje(map_.path(), Toets::Kop), Soort::GeenGewoonBestand);
    }

    // Unchanged, a picture is not looked at again; a new time, size or inode
    // is seen.
    void onthoudtZolangOngewijzigd_data()
    {
        QTest::addColumn<QString>("wijziging");
        QTest::newRow("tijd") << "tijd";
        QTest::newRow("grootte") << "grootte";
        QTest::newRow("inode") << "inode";
    }
    void onthoudtZolangOngewijzigd()
    {
        QFETCH(QString, wijziging);
        const QString pad = map_.filePath(QStringLiteral("onthouden-") + wijziging + QStringLiteral(".png"));
        const QByteArray png = opgeslagen(ruis(30, 20), "PNG");
        schrijf(pad, png);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
        const QByteArray rommel(png.size(), 'x');
        vervangStil(pad, rommel);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen); // not looked at
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Geheel), Soort::GeenPlaatje);
        if (wijziging == QLatin1String("tijd")) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(pad).constData(), &st), 0);
            struct timespec tijden[2] = {st.st_atim, st.st_mtim};
            tijden[1].tv_nsec = (tijden[1].tv_nsec + 1) % 1000000000;
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tijden, 0), 0);
        } else if (wijziging == QLatin1String("grootte")) {
            vervangStil(pad, rommel + 'x');
        } else {
            const QString ander = pad + QStringLiteral(".nieuw");
            QVERIFY(QFile::copy(pad, ander));
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(pad).constData(), &st), 0);
            const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(ander).constData(), tijden, 0), 0);
            QCOMPARE(::rename(QFile::encodeName(ander).constData(), QFile::encodeName(pad).constData()), 0);
        }
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::GeenPlaatje);
    }

    // A picture found broken when it is shown stops the next check.
    void kapotBijHetTonen()
    {
        const QString pad = map_.filePath(QStringLiteral("getoond.png"));
        schrijf(pad, pngKapotBinnenin());
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
        const Inlezen::Plaatje getoond = Inlezen::leesPlaatje(pad);
        QCOMPARE(getoond.fout, Soort::GeenPlaatje);
        QVERIFY(getoond.beeld.isNull());
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::GeenPlaatje);
    }

    // The cache file carries what was found to the next start, and is
    // written only when something new was found.
    void cacheBestand()
    {
        const QString pad = map_.filePath(QStringLiteral("met spatie en é.png"));
        const QString kapot = map_.filePath(QStringLiteral("kapot.png"));
        const QByteArray png = opgeslagen(ruis(30, 20), "PNG");
        schrijf(pad, png);
        schrijf(kapot, "geen plaatje");
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
        QCOMPARE(Inlezen::toetsPlaatje(kapot, Toets::Kop), Soort::GeenPlaatje);
        const QString cache = map_.filePath(QStringLiteral("cache/kwekelo/plaatjes"));
        QVERIFY(Bekeken::bewaar(cache));
        const QByteArray geschreven = inhoudVan(cache);
        QVERIFY(!geschreven.isEmpty());

        Bekeken::vergeet();
        vervangStil(pad, QByteArray(png.size(), 'x'));
        QVERIFY(Bekeken::laad(cache));
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
        QCOMPARE(Inlezen::toetsPlaatje(kapot, Toets::Kop), Soort::GeenPlaatje);

        // Nothing new: the file is left as it is.
        QVERIFY(QFile::remove(cache));
        QVERIFY(Bekeken::bewaar(cache));
        QVERIFY(!QFileInfo::exists(cache));
        // Something new: written again, the new entry with the old ones.
        const QString nieuw = map_.filePath(QStringLiteral("nieuw.png"));
        schrijf(nieuw, png);
        QCOMPARE(Inlezen::toetsPlaatje(nieuw, Toets::Kop), Soort::Geen);
        QVERIFY(Bekeken::bewaar(cache));
        Bekeken::vergeet();
        QVERIFY(Bekeken::laad(cache));
        vervangStil(nieuw, QByteArray(png.size(), 'x'));
        QCOMPARE(Inlezen::toetsPlaatje(nieuw, Toets::Kop), Soort::Geen);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
    }

    // Without a home folder Qt answers "/" for the cache: nothing is made
    // there, nor in the current folder.
    void cacheZonderThuismap()
    {
        const QString nieuw = map_.filePath(QStringLiteral("zonder thuis.png"));
        schrijf(nieuw, opgeslagen(ruis(30, 20), "PNG"));
        QCOMPARE(Inlezen::toetsPlaatje(nieuw, Toets::Kop), Soort::Geen); // something new to keep
        const QString hier = map_.filePath(QStringLiteral("hier"));
        QVERIFY(QDir().mkpath(hier));
        const bool alInRoot = QFileInfo::exists(QStringLiteral("/.cache/kwekelo"));
        const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CACHE_HOME");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        const QString cwd = QDir::currentPath();
        qunsetenv("HOME");
        qunsetenv("XDG_CACHE_HOME");
        QDir::setCurrent(hier);
        const QString cache = Bekeken::cacheBestand();
        const bool bewaard = Bekeken::bewaar(cache);
        QDir::setCurrent(cwd);
        qputenv("HOME", home);
        if (hadXdg)
            qputenv("XDG_CACHE_HOME", xdg);
        QCOMPARE(cache, QString());
        QVERIFY(!bewaard);
        QCOMPARE(QDir(hier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(QFileInfo::exists(QStringLiteral("/.cache/kwekelo")), alInRoot);
    }

    void kapotCacheBestand_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("leeg") << "leeg";
        QTest::newRow("afgebroken") << "afgebroken";
        QTest::newRow("zonder slot") << "zonder slot";
        QTest::newRow("verkeerde kop") << "verkeerde kop";
        QTest::newRow("verkeerd aantal") << "verkeerd aantal";
        QTest::newRow("onbekende uitslag") << "onbekende uitslag";
        QTest::newRow("geen getal") << "geen getal";
        QTest::newRow("rommel") << "rommel";
        QTest::newRow("een map") << "een map";
    }
    void kapotCacheBestand()
    {
        QFETCH(QString, hoe);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("p.png"));
        const QByteArray png = opgeslagen(ruis(30, 20), "PNG");
        schrijf(pad, png);
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::Geen);
        const QString cache = map.filePath(QStringLiteral("plaatjes"));
        QVERIFY(Bekeken::bewaar(cache));
        QByteArray bytes = inhoudVan(cache);
        QVERIFY(bytes.contains(QFile::encodeName(pad)));
        if (hoe == QLatin1String("leeg"))
            bytes.clear();
        else if (hoe == QLatin1String("afgebroken"))
            bytes.chop(bytes.size() - bytes.indexOf(QFile::encodeName(pad)) - 3);
        else if (hoe == QLatin1String("zonder slot"))
            bytes.truncate(bytes.lastIndexOf("einde"));
        else if (hoe == QLatin1String("verkeerde kop"))
            bytes.replace("kwekelo-plaatjes 1", "kwekelo-plaatjes 0");
        else if (hoe == QLatin1String("verkeerd aantal"))
            bytes.replace("einde 1", "einde 2");
        else if (hoe == QLatin1String("onbekende uitslag"))
            bytes.replace("p ok ", "p misschien ");
        else if (hoe == QLatin1String("geen getal"))
            bytes.replace("p ok ", "p ok -");
        else if (hoe == QLatin1String("rommel"))
            bytes = QByteArray(300, '\xfe');
        if (hoe == QLatin1String("een map")) {
            QVERIFY(QFile::remove(cache));
            QVERIFY(QDir().mkpath(cache));
        } else {
            schrijf(cache, bytes);
        }
        Bekeken::vergeet();
        vervangStil(pad, QByteArray(png.size(), 'x'));
        QVERIFY(!Bekeken::laad(cache));
        QCOMPARE(Inlezen::toetsPlaatje(pad, Toets::Kop), Soort::GeenPlaatje); // looked at anew
    }
};

QTEST_MAIN(TestBekeken)
#include "tst_bekeken.moc"
