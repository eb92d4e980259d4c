// The quiz checks a teacher's content before its first screen: a folder given
// with --inhoud that the check refuses ends the program with a Dutch message,
// a refused lesson put ready by the lesson maker gives the adult one message
// and the shipped content plays.
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include "controle/InhoudControle.h"
#include "inhoud/Bekeken.h"
#include "inhoud/Klaargezet.h"
#include "inhoud/Paden.h"
#include "media/Deuntjes.h"
#include "media/Muziek.h"
#include "shell/StartInhoud.h"
#include "support/TestSupport.h"

namespace {

// A content folder the check accepts: the test's small content with the
// shipped tunes.
void maakSpeelbaar(const FixtureContent& content)
{
    // Each tune is copied from the stage folder under the same relative name, Geluid/ plus its
    // MuziekBestand(). A failing QVERIFY here leaves just this helper: the test is marked failed,
    // but its caller carries on.
    for (const Deuntje& deuntje : kDeuntjes) {
        const QString naam = QStringLiteral("Geluid/") + MuziekBestand(deuntje.nummer);
        QFile bron(QStringLiteral(KWEKELO_STAGE_DIR "/") + naam);
        QVERIFY(bron.open(QIODevice::ReadOnly));
        content.schrijf(naam, bron.readAll());
    }
}

// Replaces the whole conf file with one that names this folder as the lesson. QFile makes no
// folders, so mkpath goes first. The file closes on return, so its text is on disk before kies()
// is called.
void zetKlaar(const QString& map)
{
    QDir().mkpath(QFileInfo(Klaargezet::confPad()).path());
    QFile conf(Klaargezet::confPad());
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(Klaargezet::metLes("# van de juf\nander=1\n", map));
}

// New bytes in the same file, its modification time put back: only what
// was remembered of it can still call it whole.
void vervangStil(const QString& pad, const QByteArray& bytes)
{
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(pad).constData(), &st), 0);
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tijden, 0), 0);
}

qint64 grootte(const QString& pad)
{
    return QFileInfo(pad).size();
}

} // namespace

class TestStartInhoud : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    QTemporaryDir cache_;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    }
    void cleanup()
    {
        QFile::remove(Klaargezet::confPad());
        Paden::zetInhoudsMap({});
    }

    // Each row makes at most one change to a playable folder; an empty weg or bestand skips that
    // step.
    void kapotteMappen_data()
    {
        QTest::addColumn<QString>("weg");     // removed from a good folder
        QTest::addColumn<QString>("bestand"); // written into it
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden"); // in the message; empty: the folder plays
        QTest::newRow("in orde") << ""
                                 << "" << QByteArray() << "";
        QTest::newRow("zonder Data") << "Data"
                                     << "" << QByteArray() << "ontbreekt Data";
        QTest::newRow("zonder Beeld") << "Beeld"
                                      << "" << QByteArray() << "ontbreekt Beeld";
        QTest::newRow("zonder Geluid") << "Geluid"
                                       << "" << QByteArray() << "ontbreekt Geluid";
        // The dot stands for the content folder itself, so all of it goes and just its path is
        // left to hand to kies().
        QTest::newRow("map weg") << "."
                                 << "" << QByteArray() << "bestaat niet";
        QTest::newRow("te weinig vragen") << ""
                                          << "Data/kwekelo2.txt" << FixtureContent::vragen2(36) << "Data/kwekelo2.txt";
        QTest::newRow("plaatje weg") << "Beeld/p3.gif"
                                     << "" << QByteArray() << "p3.gif";
        // Just the four-byte tag that opens a MIDI file, with no header length or tracks behind
        // it.
        QTest::newRow("muziekje kapot") << ""
                                        << "Geluid/wilucome.mid" << QByteArray("MThd") << "wilucome.mid";
    }
    // Every folder goes through both routes. For "zonder Data", the first kies() gives an empty
    // map with "ontbreekt Data" in fout; the second gives an empty map and an empty fout, with
    // that reason in melding.
    void kapotteMappen()
    {
        QFETCH(QString, weg);
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        FixtureContent content;
        maakSpeelbaar(content);
        // Starts from the standard folder, so the comparison after the first kies() shows whether
        // the check changed it.
        Paden::zetInhoudsMap({});
        if (!weg.isEmpty()) {
            const QFileInfo info(content.pad(weg));
            // QFile::remove can't delete a folder, so Data, Beeld and the dot take the recursive
            // way and p3.gif the other.
            QVERIFY(info.isDir() ? QDir(info.filePath()).removeRecursively() : QFile::remove(info.filePath()));
        }
        if (!bestand.isEmpty())
            content.schrijf(bestand, inhoud);
        const QString map = content.root();

        // Given with --inhoud.
        const StartInhoud gegeven = StartInhoud::kies(map);
        QVERIFY(gegeven.melding.isEmpty());
        if (reden.isEmpty()) {
            QCOMPARE(gegeven.map, map);
            QVERIFY(gegeven.fout.isEmpty());
        } else {
            QVERIFY(gegeven.map.isEmpty());
            QVERIFY2(gegeven.fout.contains(reden), qPrintable(gegeven.fout));
        }
        // The check leaves the program's content folder alone.
        QCOMPARE(Paden::inhoudsMap(), Paden::standaardInhoudsMap());

        // Put ready by the lesson maker.
        zetKlaar(map);
        const StartInhoud klaar = StartInhoud::kies({});
        QVERIFY(klaar.fout.isEmpty());
        if (reden.isEmpty()) {
            QCOMPARE(klaar.map, map);
            QVERIFY(klaar.melding.isEmpty());
        } else {
            QVERIFY(klaar.map.isEmpty()); // the shipped content plays
            QVERIFY2(klaar.melding.contains(reden), qPrintable(klaar.melding));
            QVERIFY(klaar.melding.contains(QStringLiteral("gewone groenten")));
        }
    }

    // The conf names a folder that doesn't exist, so the empty melding shows that a given folder
    // keeps the conf from being reported. With neither of them, all three fields stay empty.
    void inhoudGaatVoor()
    {
        FixtureContent goed;
        maakSpeelbaar(goed);
        zetKlaar(QStringLiteral("/bestaat/niet"));
        const StartInhoud keuze = StartInhoud::kies(goed.root());
        QCOMPARE(keuze.map, goed.root());
        QVERIFY(keuze.melding.isEmpty());

        QFile::remove(Klaargezet::confPad());
        const StartInhoud niets = StartInhoud::kies({});
        QVERIFY(niets.map.isEmpty() && niets.melding.isEmpty() && niets.fout.isEmpty());
    }

    // A folder is looked at once; the next start (a new process: nothing in
    // memory) takes the pictures and sounds from the cache file while they
    // are unchanged, sees a change, and ignores a cache file that is broken.
    void eenKeerBekeken()
    {
        FixtureContent content;
        maakSpeelbaar(content);
        Bekeken::vergeet();
        QCOMPARE(StartInhoud::kies(content.root()).map, content.root());
        const QString cache = cache_.filePath(QStringLiteral("kwekelo/plaatjes"));
        QCOMPARE(Bekeken::cacheBestand(), cache);
        QVERIFY(QFileInfo::exists(cache));

        const QString plaatje = content.pad(QStringLiteral("Beeld/p1.gif"));
        const QString geluid = content.pad(QStringLiteral("Geluid/goed.wav"));
        Bekeken::vergeet();
        vervangStil(plaatje, QByteArray(grootte(plaatje), 'x'));
        vervangStil(geluid, QByteArray(grootte(geluid), 'x'));
        QCOMPARE(StartInhoud::kies(content.root()).map, content.root());

        Bekeken::vergeet();
        QFile kapot(cache);
        QVERIFY(kapot.open(QIODevice::Append));
        kapot.write("p ok 1 2 3 /ergens\n");
        kapot.close();
        const StartInhoud opnieuw = StartInhoud::kies(content.root());
        QVERIFY(opnieuw.map.isEmpty());
        QVERIFY2(opnieuw.fout.contains(QStringLiteral("p1.gif")), qPrintable(opnieuw.fout));
        // As many problems as the full check finds, the sound's among them.
        Paden::zetInhoudsMap(content.root());
        const InhoudControle::Verslag geheel = InhoudControle::controleer();
        Paden::zetInhoudsMap({});
        QVERIFY(!geheel.regels().filter(QStringLiteral("Geluid/goed.wav")).isEmpty());
        QVERIFY2(opnieuw.fout.contains(geheel.samenvatting()), qPrintable(opnieuw.fout));

        // Mended, and broken again later with a new time: seen at once.
        content.schrijf(QStringLiteral("Beeld/p1.gif"), {});
        QFile::remove(plaatje);
        QVERIFY(QFile::copy(content.pad(QStringLiteral("Beeld/p2.gif")), plaatje));
        content.schrijf(QStringLiteral("Geluid/goed.wav"), FixtureContent::goedWav());
        QCOMPARE(StartInhoud::kies(content.root()).map, content.root());
        QThread::msleep(10);
        content.schrijf(QStringLiteral("Beeld/p1.gif"), QByteArray("GIF89a kapot;"));
        QVERIFY(StartInhoud::kies(content.root()).fout.contains(QStringLiteral("p1.gif")));
    }

    // The real program, without a display: refused before any window.
    void programmaWeigertZonderScherm()
    {
        FixtureContent content;
        content.verwijder(QStringLiteral("Data/kwekelo1.txt"));
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well, as it could pick a platform that needs no display and hide
        // a window opened too early.
        for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            omgeving.remove(QString::fromLatin1(naam));
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo"), {QStringLiteral("--inhoud"), content.root()});
        QVERIFY(programma.waitForFinished(30000));
        QCOMPARE(programma.exitCode(), 2);
        const QString fouten = QString::fromLocal8Bit(programma.readAllStandardError());
        // The message has to come first, so a complaint from Qt about a missing display would fail
        // here.
        QVERIFY2(fouten.startsWith(QStringLiteral("kwekelo: met de inhoud in")), qPrintable(fouten));
        QVERIFY2(fouten.contains(QStringLiteral("Data/kwekelo1.txt: het bestand ontbreekt")), qPrintable(fouten));
        QVERIFY(programma.readAllStandardOutput().isEmpty());
    }
};

// Without a GUI application, kies() has to do its checks before any QApplication exists.
QTEST_GUILESS_MAIN(TestStartInhoud)
#include "tst_startinhoud.moc"
