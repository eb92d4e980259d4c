// The quiz checks a teacher's content before its first screen: a folder given
// with --inhoud that the check refuses ends the program with a Dutch message,
// a refused lesson put ready by the lesson maker gives the adult one message
// and the shipped content plays.
#include <QProcess>
#include <QtTest>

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

} // namespace

class TestStartInhoud : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private Q_SLOTS:
    // The conf is written and removed by these tests, so the configuration home moves to a
    // temporary folder before the first of them runs.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }
    // Runs after each data row too, so a lesson put ready in one row can't reach the next.
    // Removing a conf that was never written does no harm.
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
