// Sharing a lesson as one file: the round trip byte for byte, every hostile
// archive refused with its reason and without a trace, the fuzzer's inputs,
// what libarchive refuses while packing said in Dutch, and the batch forms on
// the command line.
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include "controle/InhoudControle.h"
#include "inhoud/Stemmen.h"
#include "lesmaker/LesArchief.h"
#include "lesmaker/LesControle.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "support/TestSupport.h"
#include "support/Zip.h"
#include "support/ZonderScherm.h"

using LesArchief::Weigering;

namespace {
// The entry whose header libarchive refuses, in its own words; none when empty.
std::string weigerKop;
} // namespace

// This program's own, found before libarchive's by the lesson maker's code
// linked in; passes on what it does not refuse.
extern "C" int archive_write_header(archive* a, archive_entry* e)
{
    static const auto door =
        reinterpret_cast<int (*)(archive*, archive_entry*)>(::dlsym(RTLD_NEXT, "archive_write_header"));
    const char* pad = archive_entry_pathname_utf8(e);
    if (!weigerKop.empty() && pad && weigerKop == pad) {
        archive_set_error(a, EILSEQ, "Can't translate pathname '%s' to UTF-8", pad);
        return ARCHIVE_FATAL;
    }
    return door(a, e);
}

namespace {

// The writer refuses devices and FIFOs, a hostile file does not: the Unix
// mode an entry claims in the central directory, set afterwards.
QByteArray metSoort(QByteArray zip, const QByteArray& naam, quint32 modus)
{
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const quint16 lengte = qFromLittleEndian<quint16>(zip.constData() + at + 28);
        if (zip.mid(at + 46, lengte) == naam) {
            qToLittleEndian<quint32>(modus << 16, zip.data() + at + 38);
            return zip;
        }
    }
    qFatal("%s staat niet in het archief", naam.constData());
}

// A tar with a hard link: ZIP has no such entry, so a tool would have to
// hand over another format.
QByteArray tarMetHardeLink()
{
    QByteArray uit;
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_open(
        a, &uit, nullptr,
        [](archive*, void* doel, const void* b, size_t n) {
            static_cast<QByteArray*>(doel)->append(static_cast<const char*>(b), qsizetype(n));
            return la_ssize_t(n);
        },
        nullptr);
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "Les/Beeld/wachtwoorden.png");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_hardlink(e, "/etc/passwd");
    archive_write_header(a, e);
    archive_entry_free(e);
    archive_write_close(a);
    archive_write_free(a);
    return uit;
}

QByteArray png(const QSize& grootte, const QColor& kleur)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    beeld.fill(kleur);
    return PlaatjePassen::png(beeld);
}

// Every file and folder under map, with the size of each file.
QStringList lijst(const QString& map)
{
    QStringList uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        uit << QDir(map).relativeFilePath(it.filePath()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    uit.sort();
    return uit;
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& pad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

Uitkomst lesmaker(const QStringList& args)
{
    return draaiZonderScherm(QStringLiteral(KWEKELO_LESMAKER), args);
}

} // namespace

class TestLesDelen : public QObject {
    Q_OBJECT

    QTemporaryDir werk_;
    QString les_;        // a whole lesson with a voice and a word that is not ASCII
    QByteArray gedeeld_; // that lesson as shared

    // The shared lesson's entries, so that a hostile entry comes after good ones.
    Zip& goedeLes(Zip& zip)
    {
        zip.bestand("Les/", {});
        for (const QString& naam : LesArchief::bestanden(les_))
            zip.bestand("Les/" + naam.toUtf8(), lees(les_ + QLatin1Char('/') + naam));
        return zip;
    }

private Q_SLOTS:
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        les_ = werk_.filePath(QStringLiteral("bron/Fruit"));
        Les les;
        les.naam = QStringLiteral("Fruit");
        int tint = 0;
        for (const char* woord : {"appel", "peer", "maïs", "kers", "pruim"}) {
            const QString w = QString::fromUtf8(woord);
            les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
            QString fout;
            QVERIFY2(LesMap::schrijfPlaatje(les_, les.woorden.last().plaatje,
                                            png({100, 96}, QColor::fromHsv((tint += 60) % 360, 200, 200)), &fout),
                     qPrintable(fout));
        }
        les.zetLijktOp(QStringLiteral("appel"), QStringLiteral("peer"), true);
        QString fout;
        QVERIFY2(LesMap::slaOp(les_, les, &fout), qPrintable(fout));
        schrijf(les_ + QStringLiteral("/Geluid/Woorden/maïs.wav"), FixtureContent::goedWav());
        const QString bestand = werk_.filePath(QStringLiteral("Fruit.kwekeles"));
        QVERIFY2(LesDelen::exporteer(les_, bestand, &fout), qPrintable(fout));
        gedeeld_ = lees(bestand);
    }

    // Shared and opened twice, as another teacher would: the same files byte
    // for byte, the same lesson, and the second copy beside the first.
    void heenEnTerug()
    {
        QTemporaryDir ander;
        const QString lessen = ander.filePath(QStringLiteral("lessen"));
        const QString bestand = werk_.filePath(QStringLiteral("Fruit.kwekeles"));
        const LesDelen::Geopend eerste = LesDelen::importeer(bestand, lessen);
        QVERIFY2(eerste.ok(), qPrintable(eerste.fout));
        QCOMPARE(eerste.map, lessen + QStringLiteral("/Fruit"));
        QCOMPARE(eerste.naam, QStringLiteral("Fruit"));

        const QStringList bestanden = LesArchief::bestanden(les_);
        QVERIFY(bestanden.contains(QStringLiteral("Geluid/Woorden/maïs.wav")));
        QVERIFY(bestanden.contains(QStringLiteral("Data/Help.txt")));
        QCOMPARE(LesArchief::bestanden(eerste.map), bestanden);
        for (const QString& naam : bestanden)
            QVERIFY2(lees(eerste.map + QLatin1Char('/') + naam) == lees(les_ + QLatin1Char('/') + naam),
                     qPrintable(naam));
        QCOMPARE(LesMap::laad(eerste.map).les, LesMap::laad(les_).les);

        // The second copy carries its number in its folder and its name alike,
        // the rest of the lesson as shared; the first is left as it was.
        const QByteArray json = lees(eerste.map + QStringLiteral("/les.json"));
        const LesDelen::Geopend tweede = LesDelen::importeer(bestand, lessen);
        QVERIFY2(tweede.ok(), qPrintable(tweede.fout));
        QCOMPARE(tweede.map, lessen + QStringLiteral("/Fruit (2)"));
        QCOMPARE(tweede.naam, QStringLiteral("Fruit (2)"));
        QCOMPARE(tweede.gedeeldeNaam, QStringLiteral("Fruit"));
        QCOMPARE(eerste.gedeeldeNaam, QStringLiteral("Fruit"));
        QCOMPARE(lees(eerste.map + QStringLiteral("/les.json")), json);
        Les verwacht = LesMap::laad(les_).les;
        verwacht.naam = QStringLiteral("Fruit (2)");
        const LesMap::Geladen tweedeLes = LesMap::laad(tweede.map);
        QCOMPARE(tweedeLes.les.naam, verwacht.naam);
        QCOMPARE(tweedeLes.les, verwacht);
        QCOMPARE(tweedeLes.les.id, verwacht.id);
        QCOMPARE(LesControle::controleerMap(tweede.map).status(), InhoudControle::InOrde);
        // The copy taken in once more counts on from its own number.
        const QString tweedeBestand = ander.filePath(QStringLiteral("Fruit (2).kwekeles"));
        QString reden;
        QVERIFY2(LesDelen::exporteer(tweede.map, tweedeBestand, &reden), qPrintable(reden));
        const LesDelen::Geopend derde = LesDelen::importeer(tweedeBestand, lessen);
        QVERIFY2(derde.ok(), qPrintable(derde.fout));
        QCOMPARE(derde.map, lessen + QStringLiteral("/Fruit (3)"));
        QCOMPARE(LesMap::laad(derde.map).les.naam, QStringLiteral("Fruit (3)"));
        QCOMPARE(QDir(lessen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("Fruit"), QStringLiteral("Fruit (2)"), QStringLiteral("Fruit (3)")}));

        // What an import cut short a day ago left is gone after the next;
        // one of a moment ago may still be at work.
        const QString oud = lessen + QStringLiteral("/.kwekelo-uitpakken-oud");
        const QString vers = lessen + QStringLiteral("/.kwekelo-uitpakken-vers");
        for (const QString& map : {oud, vers})
            QVERIFY(QDir().mkpath(map + QStringLiteral("/Fruit/Beeld")));
        const timespec gisteren[2] = {{time(nullptr) - 25 * 3600, 0}, {time(nullptr) - 25 * 3600, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(oud).constData(), gisteren, 0), 0);
        QVERIFY(LesDelen::importeer(bestand, lessen).ok());
        QVERIFY(!QFileInfo::exists(oud));
        QVERIFY(QFileInfo::exists(vers));
    }

    void genummerd_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("genummerd");
        QTest::newRow("eerste kopie") << "Fruit" << 2 << "Fruit (2)";
        QTest::newRow("nummer vervangen") << "Fruit (2)" << 3 << "Fruit (3)";
        QTest::newRow("nummer zonder spatie") << "Fruit(12)" << 2 << "Fruit (2)";
        QTest::newRow("getal in de naam blijft") << "Groep 3" << 2 << "Groep 3 (2)";
        QTest::newRow("alleen een nummer") << "(4)" << 2 << "(4) (2)";
        QTest::newRow("haakjes met woord") << "Fruit (zomer)" << 2 << "Fruit (zomer) (2)";
    }
    void genummerd()
    {
        QFETCH(QString, naam);
        QFETCH(int, n);
        QFETCH(QString, genummerd);
        QCOMPARE(LesDelen::genummerd(naam, n), genummerd);
    }

    // What libarchive refuses while the lesson is packed is said in Dutch
    // (its own words go to the terminal), and nothing is written.
    void inpakkenGeweigerd_data()
    {
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("reden");
        QTest::newRow("de map van de les") << "Fruit/" << QStringLiteral("de les kon niet ingepakt worden");
        QTest::newRow("een plaatje") << "Fruit/Beeld/peer.png"
                                     << QStringLiteral("Beeld/peer.png kon niet ingepakt worden");
    }

    void inpakkenGeweigerd()
    {
        QFETCH(QString, kop);
        QFETCH(QString, reden);
        const QString bestand = werk_.filePath(QStringLiteral("geweigerd.kwekeles"));
        weigerKop = kop.toStdString();
        QString fout;
        const bool gelukt = LesDelen::exporteer(les_, bestand, &fout);
        weigerKop.clear();
        QVERIFY(!gelukt);
        QCOMPARE(fout, reden);
        QVERIFY(!QFileInfo::exists(bestand));
        // The same lesson packs once libarchive takes it.
        QVERIFY2(LesDelen::exporteer(les_, bestand, &fout), qPrintable(fout));
        QCOMPARE(lees(bestand), gedeeld_);
        QFile::remove(bestand);
    }

    void vijandig_data()
    {
        QTest::addColumn<QByteArray>("archief");
        QTest::addColumn<Weigering>("weigering");
        QTest::addColumn<QString>("onderdeel"); // named in the message

        Zip klimt;
        QTest::newRow("klimt met ..") << goedeLes(klimt).bestand("Les/../../buiten.txt", "weg").klaar()
                                      << Weigering::Klimt << QStringLiteral("Les/../../buiten.txt");
        Zip absoluut;
        QTest::newRow("absoluut pad") << goedeLes(absoluut).bestand("/tmp/kwekelo-buiten.txt", "weg").klaar()
                                      << Weigering::AbsoluutPad << QStringLiteral("/tmp/kwekelo-buiten.txt");
        Zip link;
        QTest::newRow("symbolische link") << goedeLes(link).link("Les/Beeld/wachtwoorden.png", "/etc/passwd").klaar()
                                          << Weigering::Link << QStringLiteral("Les/Beeld/wachtwoorden.png");
        QTest::newRow("harde link (tar)") << tarMetHardeLink() << Weigering::GeenArchief << QString();
        // libarchive reads a ZIP entry marked as a FIFO as a plain file (what
        // Info-ZIP writes for data read from a pipe): it can only land as one.
        Zip fifo;
        QTest::newRow("fifo") << metSoort(goedeLes(fifo).bestand("Les/Beeld/pijp.png", {}).klaar(),
                                          "Les/Beeld/pijp.png", S_IFIFO | 0644)
                              << Weigering::Geen << QStringLiteral("Beeld/pijp.png");
        Zip apparaat;
        QTest::newRow("apparaat") << metSoort(goedeLes(apparaat).bestand("Les/Geluid/nul.wav", {}).klaar(),
                                              "Les/Geluid/nul.wav", S_IFCHR | 0644)
                                  << Weigering::Apparaat << QStringLiteral("Les/Geluid/nul.wav");
        Zip veel;
        goedeLes(veel);
        for (int i = 0; i < 3000; ++i)
            veel.bestand(QStringLiteral("Les/Beeld/p%1.png").arg(i).toUtf8(), {});
        QTest::newRow("3000 onderdelen") << veel.klaar() << Weigering::TeVeel << QString();
        // 1 GB of zeros in pictures each under the size limit.
        Zip bom("zip:compression-level=1");
        goedeLes(bom);
        for (int i = 0; i < 40; ++i)
            bom.nullen(QStringLiteral("Les/Beeld/bom%1.png").arg(i).toUtf8(), 25 * Inlezen::kMB + 600 * 1024);
        QTest::newRow("bom van 1 GB") << bom.klaar() << Weigering::Bom << QStringLiteral("Les/Beeld/bom0.png");
        Zip plaatje;
        QTest::newRow("te groot plaatje")
            << goedeLes(plaatje).bestand("Les/Beeld/lang.png", png({Inlezen::kMaxPixels + 1, 8}, Qt::red)).klaar()
            << Weigering::TeGroot << QStringLiteral("Les/Beeld/lang.png");
        QByteArray ruis(int(Stemmen::kMaxStem + 1), Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(ruis.data()), ruis.size() / 4);
        Zip stem;
        QTest::newRow("te grote stem") << goedeLes(stem).bestand("Les/Geluid/Woorden/peer.wav", ruis).klaar()
                                       << Weigering::TeGroot << QStringLiteral("Les/Geluid/Woorden/peer.wav");
        Zip naam;
        QTest::newRow("onbruikbare naam") << goedeLes(naam).bestand("Les/Beeld/start.exe", "MZ").klaar()
                                          << Weigering::OnbruikbareNaam << QStringLiteral("Les/Beeld/start.exe");
        Zip dubbel;
        QTest::newRow("twee keer dezelfde naam") << goedeLes(dubbel).bestand("Les/les.json", "{}").klaar()
                                                 << Weigering::OnbruikbareNaam << QStringLiteral("Les/les.json");
        QTest::newRow("afgebroken") << gedeeld_.left(gedeeld_.size() * 2 / 3) << Weigering::Beschadigd << QString();
        QTest::newRow("geen archief") << QByteArray("Dit is een les, echt waar.\n") << Weigering::GeenArchief
                                      << QString();
    }

    // Each refused with its reason, naming the entry; the folder the lesson
    // would go to, and everything around it, exactly as before.
    void vijandig()
    {
        const auto nieuw = [](const QStringList& voor, const QStringList& na) {
            QStringList uit;
            for (const QString& regel : na) {
                if (!voor.contains(regel))
                    uit << regel;
            }
            return uit;
        };
        QFETCH(QByteArray, archief);
        QFETCH(Weigering, weigering);
        QFETCH(QString, onderdeel);
        QTemporaryDir plek;
        const QString lessen = plek.filePath(QStringLiteral("lessen"));
        QDir().mkpath(lessen + QStringLiteral("/Fruit"));
        schrijf(plek.filePath(QStringLiteral("vijandig.kwekeles")), archief);
        const QStringList voor = lijst(plek.path());

        const LesDelen::Geopend geopend =
            LesDelen::importeer(plek.filePath(QStringLiteral("vijandig.kwekeles")), lessen);
        if (weigering == Weigering::Geen) {
            // Taken in as a plain file beside the lesson there was, nothing else.
            QVERIFY2(geopend.ok(), qPrintable(geopend.fout));
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(geopend.map + QLatin1Char('/') + onderdeel).constData(), &info), 0);
            QVERIFY(S_ISREG(info.st_mode));
            for (const QString& regel : nieuw(voor, lijst(plek.path())))
                QVERIFY2(regel.startsWith(QStringLiteral("lessen/Fruit (2)")), qPrintable(regel));
            return;
        }
        QVERIFY(!geopend.ok());
        QVERIFY2(geopend.weigering == weigering, qPrintable(geopend.fout));
        QVERIFY2(geopend.fout.contains(onderdeel), qPrintable(geopend.fout));
        QCOMPARE(lijst(plek.path()), voor);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/kwekelo-buiten.txt")));
    }

    void fuzzRegressies_data()
    {
        QTest::addColumn<QString>("bestand");
        const QString map = QStringLiteral(KWEKELO_SOURCE_DIR "/tests/fuzz-regressions/lesarchief");
        const QStringList namen = QDir(map).entryList(QDir::Files, QDir::Name);
        QVERIFY2(!namen.isEmpty(), qPrintable(QStringLiteral("geen invoer in ") + map));
        for (const QString& naam : namen)
            QTest::newRow(qPrintable(naam)) << map + QLatin1Char('/') + naam;
    }

    // Inputs the fuzzer found on its way to each refusal, replayed: opened or
    // refused, never anything but a whole lesson left behind.
    void fuzzRegressies()
    {
        QFETCH(QString, bestand);
        QTemporaryDir plek;
        const QString lessen = plek.filePath(QStringLiteral("lessen"));
        QDir().mkpath(lessen);
        const LesDelen::Geopend geopend = LesDelen::importeer(bestand, lessen);
        const QStringList over = QDir(lessen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (geopend.ok()) {
            QCOMPARE(over, QStringList{QFileInfo(geopend.map).fileName()});
            QVERIFY(LesMap::laad(geopend.map).fout.isEmpty());
        } else {
            QVERIFY(!geopend.fout.isEmpty());
            QCOMPARE(over, QStringList());
        }
    }

    // Without a display: 0 and the lesson in place, or a Dutch reason and 2
    // with nothing made.
    void opdrachtregel()
    {
        QTemporaryDir plek;
        const QString bestand = plek.filePath(QStringLiteral("Fruit.kwekeles"));
        const QString lessen = plek.filePath(QStringLiteral("lessen"));
        Uitkomst u = lesmaker({QStringLiteral("--exporteer"), les_, bestand});
        QVERIFY2(u.status == 0, qPrintable(u.fout));
        QCOMPARE(lees(bestand), gedeeld_);
        u = lesmaker({QStringLiteral("--importeer"), bestand, lessen});
        QVERIFY2(u.status == 0, qPrintable(u.fout));
        QVERIFY(u.uit.contains(QDir::toNativeSeparators(lessen + QStringLiteral("/Fruit"))));
        QCOMPARE(LesMap::laad(lessen + QStringLiteral("/Fruit")).les, LesMap::laad(les_).les);

        schrijf(plek.filePath(QStringLiteral("kapot.kwekeles")), gedeeld_.left(100));
        u = lesmaker({QStringLiteral("--importeer"), plek.filePath(QStringLiteral("kapot.kwekeles")), lessen});
        QCOMPARE(u.status, 2);
        QVERIFY2(u.fout.contains(QStringLiteral("Er is geen les geopend")), qPrintable(u.fout));
        QCOMPARE(QDir(lessen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Fruit")});

        // The shipped vegetables are no lesson of the maker's to share.
        u = lesmaker({QStringLiteral("--exporteer"), QStringLiteral(KWEKELO_STAGE_DIR),
                      plek.filePath(QStringLiteral("groenten.kwekeles"))});
        QCOMPARE(u.status, 2);
        QVERIFY(u.fout.contains(QStringLiteral("Er is niets gedeeld")));
        QVERIFY(!QFileInfo::exists(plek.filePath(QStringLiteral("groenten.kwekeles"))));
        QCOMPARE(lesmaker({QStringLiteral("--importeer")}).status, 2);
    }
};

QTEST_MAIN(TestLesDelen)
#include "tst_lesdelen.moc"
