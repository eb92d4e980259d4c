// The edges of a shared lesson, the same on both sides. A lesson exactly at
// a limit is shared and opened again whole; one entry or one byte more is
// refused when it is shared, and an archive that holds it anyway is refused
// when it is opened: for the number of entries, for each kind of file, and
// for the whole lesson unpacked (large honest files, each under its own
// limit). And the names each folder of a lesson takes, folder by folder,
// alike in what is shared and in what is opened.
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <span>

#include "inhoud/Inlezen.h"
#include "inhoud/Stemmen.h"
#include "lesmaker/LesArchief.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "support/Zip.h"

using LesArchief::Weigering;

namespace {

quint32 crc32(const char* bytes, qsizetype lengte)
{
    static const std::array<quint32, 256> tabel = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (qsizetype i = 0; i < lengte; ++i)
        c = tabel[(c ^ quint8(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Bytes that compress, and quickly, but to nothing like a bomb (to about a
// fourteenth, as an uncompressed photo might): 8 KB of noise in every
// 128 KB, repeated over the rest of it.
void vul(char* doel, qint64 lengte, quint32 zaad, bool tekst)
{
    QRandomGenerator toeval(zaad);
    constexpr qint64 kVers = 8 * 1024;
    constexpr qint64 kStuk = 128 * 1024;
    std::array<quint32, kVers / 4> ruis{};
    auto* vers = reinterpret_cast<char*>(ruis.data());
    for (qint64 at = 0; at < lengte; at += kStuk) {
        toeval.fillRange(ruis.data(), ruis.size());
        if (tekst) {
            for (char& c : std::span(vers, kVers))
                c = "abcdefghijklmnopqrstuvwxyz  \r\n"[quint8(c) % 30];
        }
        for (qint64 i = 0; i < std::min(kStuk, lengte - at); i += kVers)
            memcpy(doel + at + i, vers, size_t(std::min({kVers, kStuk - i, lengte - at - i})));
    }
}

QByteArray klein(const QColor& kleur)
{
    QImage beeld(40, 30, QImage::Format_RGB32);
    beeld.fill(kleur);
    return PlaatjePassen::png(beeld);
}

// A file of exactly this many bytes, of the kind its name says, as the quiz
// would take it: a small PNG with a block of its maker's data, a BMP photo,
// a PCM sound, a MIDI tune, a text.
QByteArray eerlijk(const QString& pad, qint64 grootte, quint32 zaad)
{
    QByteArray uit(grootte, Qt::Uninitialized);
    if (pad.endsWith(QLatin1String(".png"))) {
        const QByteArray png = klein(QColor::fromHsv(int(zaad * 37 % 360), 200, 200));
        const qsizetype eind = png.size() - 12; // the closing IEND chunk
        const qint64 data = grootte - png.size() - 12;
        memcpy(uit.data(), png.constData(), size_t(eind));
        qToBigEndian(quint32(data), uit.data() + eind);
        memcpy(uit.data() + eind + 4, "kwEk", 4); // private, ancillary, safe to copy
        vul(uit.data() + eind + 8, data, zaad, false);
        qToBigEndian(crc32(uit.constData() + eind + 4, data + 4), uit.data() + eind + 8 + data);
        memcpy(uit.data() + grootte - 12, png.constData() + eind, 12);
    } else if (pad.endsWith(QLatin1String(".bmp"))) {
        // An uncompressed photo 2048 points wide; what does not fill a row
        // follows the pixels.
        constexpr qint32 kBreed = 2048;
        constexpr qint32 kRij = kBreed * 3;
        const auto hoog = qint32((grootte - 54) / kRij);
        vul(uit.data(), grootte, zaad, false);
        char* k = uit.data();
        memcpy(k, "BM", 2);
        qToLittleEndian(quint32(grootte), k + 2);
        qToLittleEndian(quint32(0), k + 6);
        qToLittleEndian(quint32(54), k + 10);
        qToLittleEndian(quint32(40), k + 14);
        qToLittleEndian(kBreed, k + 18);
        qToLittleEndian(hoog, k + 22);
        qToLittleEndian(quint16(1), k + 26);
        qToLittleEndian(quint16(24), k + 28);
        qToLittleEndian(quint32(0), k + 30);
        qToLittleEndian(quint32(kRij * hoog), k + 34);
        qToLittleEndian(quint32(2835), k + 38);
        qToLittleEndian(quint32(2835), k + 42);
        qToLittleEndian(quint32(0), k + 46);
        qToLittleEndian(quint32(0), k + 50);
    } else if (pad.endsWith(QLatin1String(".wav"))) {
        vul(uit.data(), grootte, zaad, false);
        char* k = uit.data();
        memcpy(k, "RIFF", 4);
        qToLittleEndian(quint32(grootte - 8), k + 4);
        memcpy(k + 8, "WAVEfmt ", 8);
        qToLittleEndian(quint32(16), k + 16);
        qToLittleEndian(quint16(1), k + 20);
        qToLittleEndian(quint16(1), k + 22);
        qToLittleEndian(quint32(22050), k + 24);
        qToLittleEndian(quint32(44100), k + 28);
        qToLittleEndian(quint16(2), k + 32);
        qToLittleEndian(quint16(16), k + 34);
        memcpy(k + 36, "data", 4);
        qToLittleEndian(quint32(grootte - 44), k + 40);
    } else if (pad.endsWith(QLatin1String(".mid"))) {
        vul(uit.data(), grootte, zaad, false);
        memcpy(uit.data(), "MThd\0\0\0\x06\0\0\0\x01\x01\xe0MTrk", 18);
        qToBigEndian(quint32(grootte - 22), uit.data() + 18);
    } else {
        vul(uit.data(), grootte, zaad, true);
    }
    return uit;
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schrijf(const QString& pad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QStringList kMappen{QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid"),
                          QStringLiteral("Geluid/Woorden")};

// The entries a lesson's archive holds: its top folder, its folders, its files.
int onderdelen(const QString& map)
{
    int n = 1 + int(LesArchief::bestanden(map).size());
    for (const QString& sub : kMappen)
        n += QFileInfo(map + QLatin1Char('/') + sub).isDir() ? 1 : 0;
    return n;
}

qint64 grootte(const QString& map)
{
    qint64 n = 0;
    for (const QString& naam : LesArchief::bestanden(map))
        n += QFileInfo(map + QLatin1Char('/') + naam).size();
    return n;
}

// The lesson in map as another tool would pack it, entry for entry as
// sharing would, without asking whether it may: what an import must judge
// for itself.
void pakMetDeHand(const QString& map, const QString& top, const QString& bestand)
{
    Zip zip("zip:compression=store", QFile::encodeName(bestand).constData());
    zip.bestand(top.toUtf8() + '/', {});
    for (const QString& sub : kMappen) {
        if (QFileInfo(map + QLatin1Char('/') + sub).isDir())
            zip.bestand((top + QLatin1Char('/') + sub + QLatin1Char('/')).toUtf8(), {});
    }
    for (const QString& naam : LesArchief::bestanden(map))
        zip.bestand((top + QLatin1Char('/') + naam).toUtf8(), lees(map + QLatin1Char('/') + naam));
    zip.klaar();
}

void kopieerMap(const QString& van, const QString& naar)
{
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString doel = naar + QLatin1Char('/') + QDir(van).relativeFilePath(it.filePath());
        QDir().mkpath(QFileInfo(doel).path());
        QFile::copy(it.filePath(), doel);
    }
}

} // namespace

class TestLesGrenzen : public QObject {
    Q_OBJECT

    QTemporaryDir werk_;
    QString les_; // a whole lesson of four words, small

private Q_SLOTS:
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        les_ = werk_.filePath(QStringLiteral("Fruit"));
        Les les;
        les.naam = QStringLiteral("Fruit");
        QString fout;
        int tint = 0;
        for (const char* woord : {"appel", "peer", "kers", "pruim"}) {
            const QString w = QString::fromUtf8(woord);
            les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
            QVERIFY2(LesMap::schrijfPlaatje(les_, les.woorden.last().plaatje,
                                            klein(QColor::fromHsv(tint += 70, 200, 200)), &fout),
                     qPrintable(fout));
        }
        QVERIFY2(LesMap::slaOp(les_, les, &fout), qPrintable(fout));
        QVERIFY(onderdelen(les_) < 100);
        QVERIFY(grootte(les_) < Inlezen::kMB);
    }

    void grenzen_data()
    {
        QTest::addColumn<QStringList>("erbij");   // "path=size" ("path=breed": too wide), added to the lesson
        QTest::addColumn<Weigering>("weigering"); // Geen: shared and opened whole
        QTest::addColumn<QString>("noemt");       // in the reason on both sides

        const auto rij = [](const QString& pad, qint64 n) { return pad + QLatin1Char('=') + QString::number(n); };
        const std::pair<const char*, qint64> soorten[] = {{"Beeld/groot.bmp", Inlezen::kMaxPlaatje},
                                                          {"Geluid/Woorden/druif.wav", Stemmen::kMaxStem},
                                                          {"Geluid/applaus.wav", Inlezen::kMaxGeluid},
                                                          {"Geluid/lied.mid", Inlezen::kMaxMuziek},
                                                          {"Data/liedjes.txt", Inlezen::kMaxTekst}};
        for (const auto& [pad, grens] : soorten) {
            QTest::addRow("%s op de grens", pad)
                << QStringList{rij(QLatin1String(pad), grens)} << Weigering::Geen << QString();
            QTest::addRow("%s een byte erover", pad)
                << QStringList{rij(QLatin1String(pad), grens + 1)} << Weigering::TeGroot << QString::fromLatin1(pad);
        }

        // A picture file as small as any, of more points than the quiz shows.
        QTest::newRow("plaatje met te veel punten") << QStringList{QStringLiteral("Beeld/breed.png=breed")}
                                                    << Weigering::TeGroot << QStringLiteral("Beeld/breed.png");

        // Small pictures up to the number of entries.
        QStringList veel;
        for (int i = onderdelen(les_); i < LesArchief::kMaxOnderdelen; ++i)
            veel << rij(QStringLiteral("Beeld/foto%1.png").arg(i), 200);
        QTest::newRow("onderdelen op de grens") << veel << Weigering::Geen << QString();
        veel << rij(QStringLiteral("Beeld/nog een.png"), 200);
        QTest::newRow("een onderdeel erover")
            << veel << Weigering::TeVeel << QStringLiteral("meer dan %1").arg(LesArchief::kMaxOnderdelen);

        // Seven large photos, each well under the picture limit, together
        // exactly the lesson's limit; then one byte more.
        const qint64 rest = LesArchief::kMaxUitgepakt - grootte(les_);
        QStringList groot;
        for (int i = 1; i <= 7; ++i)
            groot << rij(QStringLiteral("Beeld/foto%1.bmp").arg(i), i < 7 ? rest / 7 : rest - 6 * (rest / 7));
        QVERIFY(rest / 7 + 7 < Inlezen::kMaxPlaatje);
        QTest::newRow("samen op de grens") << groot << Weigering::Geen << QString();
        groot.last() = rij(QStringLiteral("Beeld/foto7.bmp"), rest - 6 * (rest / 7) + 1);
        QTest::newRow("samen een byte erover")
            << groot << Weigering::TeGroot << QStringLiteral("%1 MB").arg(LesArchief::kMaxUitgepakt / Inlezen::kMB);
    }

    void grenzen()
    {
        QFETCH(QStringList, erbij);
        QFETCH(Weigering, weigering);
        QFETCH(QString, noemt);
        QTemporaryDir plek;
        const QString map = plek.filePath(QStringLiteral("bron/Fruit"));
        kopieerMap(les_, map);
        quint32 zaad = 1;
        for (const QString& regel : erbij) {
            const QString pad = regel.section(QLatin1Char('='), 0, 0);
            const QString maat = regel.section(QLatin1Char('='), 1);
            QImage breed(Inlezen::kMaxPixels + 1, 8, QImage::Format_RGB32);
            breed.fill(Qt::darkGreen);
            QVERIFY(schrijf(map + QLatin1Char('/') + pad, maat == QLatin1String("breed")
                                                              ? PlaatjePassen::png(breed)
                                                              : eerlijk(pad, maat.toLongLong(), zaad++)));
        }
        const QString bestand = plek.filePath(QStringLiteral("Fruit.kwekeles"));
        const QString lessen = plek.filePath(QStringLiteral("lessen"));

        QString fout;
        const bool gedeeld = LesDelen::exporteer(map, bestand, &fout);
        if (weigering == Weigering::Geen) {
            QVERIFY2(gedeeld, qPrintable(fout));
            const LesDelen::Geopend geopend = LesDelen::importeer(bestand, lessen);
            QVERIFY2(geopend.ok(), qPrintable(geopend.fout));
            const QStringList bestanden = LesArchief::bestanden(map);
            QCOMPARE(LesArchief::bestanden(geopend.map), bestanden);
            for (const QString& naam : bestanden)
                QVERIFY2(lees(geopend.map + QLatin1Char('/') + naam) == lees(map + QLatin1Char('/') + naam),
                         qPrintable(naam));
            return;
        }
        QVERIFY(!gedeeld);
        QVERIFY2(fout.contains(noemt), qPrintable(fout));
        QVERIFY(!QFileInfo::exists(bestand));

        pakMetDeHand(map, QStringLiteral("Fruit"), bestand);
        const LesDelen::Geopend geopend = LesDelen::importeer(bestand, lessen);
        QVERIFY(!geopend.ok());
        QVERIFY2(geopend.weigering == weigering, qPrintable(geopend.fout));
        QVERIFY2(geopend.fout.contains(noemt), qPrintable(geopend.fout));
        QCOMPARE(QDir(lessen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void namen_data()
    {
        QTest::addColumn<QString>("pad"); // inside the lesson; a folder ends in "/"
        QTest::addColumn<bool>("mag");
        const QString lang(251, QLatin1Char('a'));
        const struct {
            const char* map;
            std::initializer_list<const char*> goed;
            std::initializer_list<const char*> fout;
        } mappen[] = {
            {"", {"les.json"}, {"Les.json", "les.txt", "kwekelo1.txt", "wortel.png", "goed.wav", ".les.json"}},
            {"Beeld/",
             {"wortel.png", "wortel.PNG", "foto.jpg", "foto.jpeg", "rups.gif", "oud.bmp", "rode kool.png", "maïs.png"},
             {"wortel.svg", "wortel", "wortel.png.exe", ".wortel.png", "wor\\tel.png", "wor\ttel.png", "sub/wortel.png",
              "/wortel.png", "les.json"}},
            {"Data/",
             {"kwekelo1.txt", "Help.txt", "eigen.TXT", "vragen van juf.txt"},
             {"les.json", "notities.doc", "kwekelo1.txt~", ".kwekelo1.txt", "oud/kwekelo1.txt"}},
            {"Geluid/",
             {"goed.wav", "Fout.WAV", "deuntje1.mid", "deuntje1.MID"},
             {"lied.mp3", "lied.ogg", "deuntje1.midi", ".goed.wav", "Muziek/lied.mid"}},
            {"Geluid/Woorden/",
             {"wortel.wav", "rode kool.wav", "maïs.wav", "crème fraîche.wav"},
             {"Wortel.WAV", "wortel.mid", "wortel.ogg", "a..b.wav", ".wav", ".wortel.wav", "kool/rode.wav"}},
        };
        for (const auto& m : mappen) {
            for (const char* naam : m.goed)
                QTest::addRow("%s%s", m.map, naam) << QString::fromUtf8(m.map) + QString::fromUtf8(naam) << true;
            for (const char* naam : m.fout)
                QTest::addRow("%s%s", m.map, naam) << QString::fromUtf8(m.map) + QString::fromUtf8(naam) << false;
        }
        // A name of 255 bytes is the most a file system takes.
        QTest::newRow("Beeld/ 255 bytes") << QStringLiteral("Beeld/") + lang + QStringLiteral(".png") << true;
        QTest::newRow("Beeld/ 256 bytes") << QStringLiteral("Beeld/a") + lang + QStringLiteral(".png") << false;
        for (const char* map : {"Beeld/", "Data/", "Geluid/", "Geluid/Woorden/"})
            QTest::addRow("map %s", map) << QString::fromLatin1(map) << true;
        for (const char* map : {"beeld/", "Muziek/", "Beeld/Extra/", "Geluid/Woorden/Oud/", "Data/Geluid/", ".Beeld/"})
            QTest::addRow("map %s", map) << QString::fromLatin1(map) << false;
    }

    // Each folder takes the names the quiz reads there and no others: a name
    // it refuses stays behind when a lesson is shared, and an archive that
    // holds it is refused, naming it.
    void namen()
    {
        QFETCH(QString, pad);
        QFETCH(bool, mag);
        const QString probleem = LesArchief::naamProbleem(pad);
        QVERIFY2(probleem.isEmpty() == mag, qPrintable(probleem));

        const bool isMap = pad.endsWith(QLatin1Char('/'));
        const QByteArray inhoud = pad.startsWith(QLatin1String("Beeld/")) ? klein(Qt::red) : QByteArray("inhoud\r\n");
        QTemporaryDir plek;
        const QString les = plek.filePath(QStringLiteral("Les"));
        for (const QString& sub : kMappen)
            QVERIFY(QDir().mkpath(les + QLatin1Char('/') + sub));
        // Shared: listed, or left behind. Some names no file system holds.
        if (!isMap && !pad.contains(QStringLiteral("//")) && !pad.startsWith(QLatin1Char('/')) &&
            schrijf(les + QLatin1Char('/') + pad, inhoud))
            QCOMPARE(LesArchief::bestanden(les).contains(pad), mag);

        // Opened: unpacked, or refused with its name.
        const QString bestand = plek.filePath(QStringLiteral("naam.kwekeles"));
        {
            Zip zip(nullptr, QFile::encodeName(bestand).constData());
            zip.bestand("Les/", {});
            zip.bestand("Les/" + pad.toUtf8(), isMap ? QByteArray() : inhoud);
            zip.klaar();
        }
        QTemporaryDir uit;
        const LesArchief::Uitgepakt uitgepakt = LesArchief::pakUit(bestand, uit.path());
        if (mag) {
            QVERIFY2(uitgepakt.ok(), qPrintable(uitgepakt.melding()));
            const QFileInfo info(uitgepakt.les + QLatin1Char('/') + pad);
            QVERIFY(isMap ? info.isDir() : info.isFile() && info.size() == inhoud.size());
        } else {
            QVERIFY(!uitgepakt.ok());
            QVERIFY2(uitgepakt.weigering == Weigering::OnbruikbareNaam || uitgepakt.weigering == Weigering::AbsoluutPad,
                     qPrintable(uitgepakt.melding()));
            QVERIFY2(uitgepakt.onderdeel == QStringLiteral("Les/") + pad, qPrintable(uitgepakt.melding()));
        }
    }
};

QTEST_GUILESS_MAIN(TestLesGrenzen)
#include "tst_lesgrenzen.moc"
