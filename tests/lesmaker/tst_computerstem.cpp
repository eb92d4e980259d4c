// A lesson word's computer voice: what eSpeak NG can say, what it is given
// (a respelling, the pronunciation table, the word), the marker that tells a
// computer voice from the teacher's own, a voice made as the shipped ones are
// (levelled, the silence before it), and the background maker with and
// without eSpeak NG.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "audio/AudioOutput.h"
#include "audio/Luidheid.h"
#include "lesmaker/Computerstem.h"
#include "lesmaker/LesMap.h"
#include "media/Golfbeeld.h"

namespace {

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A steady 300 Hz tone, one channel at 0.3 of full scale, for the tests that need a sound but no
// speech.
Stemklank::Klank toon(double seconden)
{
    Stemklank::Klank k;
    for (int i = 0; i < int(seconden * Stemklank::kRate); ++i)
        k.push_back(0.3f * float(std::sin(2 * 3.14159265 * 300 * i / Stemklank::kRate)));
    return k;
}

// As the quiz plays it: its loudness and where the sound begins (ms).
struct Gehoord {
    double lufs = 0;
    // Stays -1 when no sample is loud enough, which then fails the check on the silence before the
    // word.
    double beginMs = -1;
};
// The decoded sound holds left and right samples in turn, so the number of frames is half the
// number of samples.
Gehoord hoor(const QByteArray& wav)
{
    const std::vector<float> s = decodeerGolfbeeld(wav);
    Gehoord g;
    g.lufs = Luidheid::geintegreerd(s.data(), s.size() / 2, 2, AudioOutput::SampleRate);
    // 0.00316 is about -50 dB of full scale: quieter samples still count as silence. The sample's
    // index is halved to get its frame; at 48000 frames a second, index 2400 would be frame 1200,
    // or 25 ms.
    const auto eerste = std::find_if(s.begin(), s.end(), [](float v) { return std::fabs(v) > 0.00316f; });
    if (eerste != s.end())
        g.beginMs = 1000.0 * double((eerste - s.begin()) / 2) / AudioOutput::SampleRate;
    return g;
}

} // namespace

// The tests share the program setting of Computerstem, which is not tied to an object. Those that
// make a voice run the real eSpeak NG and write only into temporary folders.
class TestComputerstem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test: the vegetables folder is the one the build names in
    // KWEKELO_STAGE_DIR.
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        Computerstem::zetProgramma(QString());
    }
    // Runs after every test, also a failed one. zonderEspeak() sets a path where there is no
    // program, and maker(), which follows it, would otherwise make no voice.
    void cleanup() { Computerstem::zetProgramma(QString()); }

    void probleem_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden"); // a part of it; empty: it can be said
        QTest::newRow("woord") << "pastinaak" << QString();
        QTest::newRow("twee woorden") << "rode kool" << QString();
        QTest::newRow("accenten") << QStringLiteral("crème brûlée") << QString();
        QTest::newRow("apostrof en streepjes") << "oo-ber-zjie-ne's" << QString();
        QTest::newRow("cijfers") << "3 uien"
                                 << "cijfers";
        // The message must name the character that is in the way, not just say that there is one.
        QTest::newRow("teken") << "ui%"
                               << "tekens als \"%\"";
        QTest::newRow("leeg") << ""
                              << "niets";
        // Spaces alone are refused for the same reason as an empty text.
        QTest::newRow("spaties") << "   "
                                 << "niets";
    }
    void probleem()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        const QString p = Computerstem::probleem(tekst);
        // Accepted means that no reason is given at all; otherwise only the part in the row has to
        // be in the message, so its wording may grow.
        if (reden.isEmpty())
            QVERIFY2(p.isEmpty(), qPrintable(p));
        else
            QVERIFY2(p.contains(reden), qPrintable(p));
    }

    // The shipped table is the one the lesson maker reads.
    void tekst_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("klinkt");
        QTest::addColumn<QString>("gezegd");
        // Text between double square brackets is read by eSpeak NG as phonemes instead of
        // spelling.
        QTest::newRow("uit de tabel") << "aubergine"
                                      << ""
                                      << "[[o:bEr'Zin@]]";
        QTest::newRow("niet in de tabel") << "pastinaak"
                                          << ""
                                          << "pastinaak";
        // The respelling goes before the table, which does have this word. It is put in lower case
        // and its hyphens are left out, so that it is said as one word.
        QTest::newRow("zo klinkt het") << "aubergine"
                                       << "Oo-ber-zjie-ne"
                                       << "ooberzjiene";
        // A respelling of nothing but spaces counts as none, and the word itself is said.
        QTest::newRow("alleen spaties") << "prei"
                                        << "  "
                                        << "prei";
    }
    void tekst()
    {
        QFETCH(QString, woord);
        QFETCH(QString, klinkt);
        QFETCH(QString, gezegd);
        QCOMPARE(Computerstem::tekst(woord, klinkt, Computerstem::tabel()), gezegd);
    }

    // The marker survives the file; the quiz reads the sound as before.
    void merk()
    {
        QTemporaryDir d;
        const Stemklank::Klank klank = toon(0.4);
        // The same sound is written twice, with the marker and without, so any difference found
        // below comes from the marker.
        const QByteArray computer = Computerstem::naarWav(klank, QStringLiteral("rode kool"), QStringLiteral("roo-de"));
        const QByteArray eigen = Stemklank::naarWav(klank);
        {
            // Both files close at the end of this block, so that everything is written before they
            // are read back.
            QFile c(d.filePath(QStringLiteral("c.wav")));
            QVERIFY(c.open(QIODevice::WriteOnly));
            c.write(computer);
            QFile e(d.filePath(QStringLiteral("e.wav")));
            QVERIFY(e.open(QIODevice::WriteOnly));
            e.write(eigen);
        }
        const Computerstem::Stem c = Computerstem::lees(d.filePath(QStringLiteral("c.wav")));
        QCOMPARE(int(c.soort), int(Computerstem::Soort::Computer));
        QCOMPARE(c.woord, QStringLiteral("rode kool"));
        QCOMPARE(c.klinkt, QStringLiteral("roo-de"));
        // A voice file without the marker counts as the teacher's own.
        QCOMPARE(int(Computerstem::lees(d.filePath(QStringLiteral("e.wav"))).soort), int(Computerstem::Soort::Eigen));
        // This file was never written: a missing voice is a kind of its own, not an error.
        QCOMPARE(int(Computerstem::lees(d.filePath(QStringLiteral("x.wav"))).soort), int(Computerstem::Soort::Geen));
        QVERIFY(isWaveImage(computer));
        // Sample for sample equal, so the marker lies outside the sound and cannot be heard.
        QVERIFY(decodeerGolfbeeld(computer) == decodeerGolfbeeld(eigen));
    }

    // Made as the shipped voices are: at their loudness, after 20 to 30 ms
    // of silence; a word it cannot say gets no file and a Dutch reason.
    void maakNu_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("klinkt");
        QTest::addColumn<QString>("reden"); // empty: made
        QTest::newRow("nieuw woord") << "schorseneer"
                                     << "" << QString();
        QTest::newRow("uit de tabel") << "aubergine"
                                      << "" << QString();
        QTest::newRow("zo klinkt het") << "quinoa"
                                       << "kie-no-wa" << QString();
        QTest::newRow("cijfers") << "3 uien"
                                 << ""
                                 << "cijfers";
        // The word alone could be said, but the respelling is what gets checked. A bad one is
        // refused and not passed over in favour of the word.
        QTest::newRow("zo klinkt het met een teken") << "ui"
                                                     << "ui!"
                                                     << "tekens";
    }
    void maakNu()
    {
        QFETCH(QString, woord);
        QFETCH(QString, klinkt);
        QFETCH(QString, reden);
        // The folder starts empty, so maakNu() has to make Geluid/Woorden itself.
        QTemporaryDir map;
        QString fout;
        const bool gemaakt = Computerstem::maakNu(map.path(), woord, klinkt, &fout);
        const QString pad = map.filePath(QStringLiteral("Geluid/Woorden/") + woord + QStringLiteral(".wav"));
        // A refusal has three sides: false is returned, the reason is filled in and no file is
        // left behind.
        if (!reden.isEmpty()) {
            QVERIFY(!gemaakt);
            QVERIFY2(fout.contains(reden), qPrintable(fout));
            QVERIFY(!QFile::exists(pad));
            return;
        }
        QVERIFY2(gemaakt, qPrintable(fout));
        const Computerstem::Stem stem = Computerstem::lees(pad);
        QCOMPARE(int(stem.soort), int(Computerstem::Soort::Computer));
        // The marker keeps the word and the respelling as they were typed, not the text eSpeak NG
        // was given: for "aubergine" it holds the word, not the phonemes.
        QCOMPARE(stem.woord, woord);
        QCOMPARE(stem.klinkt, klinkt);
        const Gehoord g = hoor(lees(pad));
        // Both channels of the device: 3 LU above the mono measure.
        const double mono = g.lufs - 10 * std::log10(2.0);
        // Half an LU of room on either side. A reading of -17 over two channels, for example, is
        // about -20 for one, as 10 * log10(2) is 3.01.
        QVERIFY2(std::fabs(mono - Luidheid::kDoelLufs) < 0.5, qPrintable(QString::number(mono)));
        QVERIFY2(g.beginMs >= 20 && g.beginMs <= 30, qPrintable(QString::number(g.beginMs)));
    }

    // The teacher's own voice is never spoken over.
    void eigenStemBlijft()
    {
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Geluid/Woorden")));
        const QString pad = map.filePath(QStringLiteral("Geluid/Woorden/prei.wav"));
        // Written without the marker, which is all that makes it the teacher's.
        const QByteArray eigen = Stemklank::naarWav(toon(0.3));
        {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(eigen);
        }
        QString fout;
        // Not even a respelling typed for the word may replace it.
        QVERIFY(!Computerstem::maakNu(map.path(), QStringLiteral("prei"), QStringLiteral("prij"), &fout));
        QVERIFY2(fout.contains(QStringLiteral("eigen stem")), qPrintable(fout));
        // The file must be the same byte for byte; a voice levelled or written anew would fail
        // here.
        QCOMPARE(lees(pad), eigen);
    }

    void zonderEspeak()
    {
        // An absolute path to a program that is not there gives the same result on a machine that
        // has eSpeak NG installed.
        Computerstem::zetProgramma(QStringLiteral("/nergens/espeak-ng"));
        QTemporaryDir map;
        QString fout;
        QVERIFY(!Computerstem::maakNu(map.path(), QStringLiteral("prei"), QString(), &fout));
        QVERIFY2(fout.contains(QStringLiteral("espeak-ng ontbreekt")), qPrintable(fout));

        Computerstem::Maker maker;
        // The spies are set before the first request, because the signal comes during the call to
        // maak(): no event loop runs between the requests and the checks.
        QSignalSpy geen(&maker, &Computerstem::Maker::geenProgramma);
        QSignalSpy klaar(&maker, &Computerstem::Maker::klaar);
        maker.maak(map.path(), QStringLiteral("prei"));
        maker.maak(map.path(), QStringLiteral("ui"));
        maker.maak(map.path(), QStringLiteral("sla"));
        // Three words asked, one message: the teacher is told once and not for every word. None of
        // them is reported as done or left waiting.
        QCOMPARE(geen.size(), 1);
        QCOMPARE(klaar.size(), 0);
        QVERIFY(!maker.bezig());
    }

    // In the background, one after the other; a word asked again waits once.
    void maker()
    {
        QTemporaryDir map;
        Computerstem::Maker maker;
        QSignalSpy klaar(&maker, &Computerstem::Maker::klaar);
        maker.maak(map.path(), QStringLiteral("bieslook"));
        // Busy as soon as maak() returns, so the next requests have to wait in the queue.
        QVERIFY(maker.bezig());
        maker.maak(map.path(), QStringLiteral("kervel"));
        // "kervel" is still waiting, so this request takes the place of the earlier one,
        // respelling included. Four requests therefore give three results.
        maker.maak(map.path(), QStringLiteral("kervel"), QStringLiteral("ker-vel"));
        maker.maak(map.path(), QStringLiteral("4 uien"));
        // Waiting here runs the event loop, which the maker needs to go from one word to the next.
        // The 20 seconds are a limit; the wait ends at the third result.
        QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 3, 20000);
        QVERIFY(!maker.bezig());
        // Each result carries the word and then the reason it failed, which is empty when the
        // voice was made. They come in the order asked, and a word that cannot be said has its
        // turn too.
        QCOMPARE(klaar.at(0).at(0).toString(), QStringLiteral("bieslook"));
        QCOMPARE(klaar.at(0).at(1).toString(), QString());
        QCOMPARE(klaar.at(1).at(0).toString(), QStringLiteral("kervel"));
        QCOMPARE(klaar.at(2).at(0).toString(), QStringLiteral("4 uien"));
        QVERIFY(klaar.at(2).at(1).toString().contains(QStringLiteral("cijfers")));
        // The file holds the respelling asked last.
        QCOMPARE(Computerstem::lees(map.filePath(QStringLiteral("Geluid/Woorden/kervel.wav"))).klinkt,
                 QStringLiteral("ker-vel"));
    }

    // Which words want a voice made: none yet, or a voice of a word renamed;
    // never the teacher's own.
    void nodig()
    {
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Geluid/Woorden")));
        // Writes a voice under a file name that may differ from the word in its marker; that
        // difference is how a renamed word is recognised.
        auto schrijf = [&](const QString& naam, const QByteArray& wav) {
            QFile f(map.filePath(QStringLiteral("Geluid/Woorden/") + naam + QStringLiteral(".wav")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wav);
        };
        schrijf(QStringLiteral("eigen"), Stemklank::naarWav(toon(0.3)));
        schrijf(QStringLiteral("computer"), Computerstem::naarWav(toon(0.3), QStringLiteral("computer"), {}));
        // The file is there, but its marker names another word, so it would say the old name.
        schrijf(QStringLiteral("nieuwe naam"), Computerstem::naarWav(toon(0.3), QStringLiteral("oude naam"), {}));
        // "geen" has no file at all. The words come back in the order in which they were given.
        QCOMPARE(Computerstem::nodig(map.path(), {QStringLiteral("eigen"), QStringLiteral("computer"),
                                                  QStringLiteral("nieuwe naam"), QStringLiteral("geen")}),
                 (QStringList{QStringLiteral("nieuwe naam"), QStringLiteral("geen")}));
    }
};

QTEST_MAIN(TestComputerstem)
#include "tst_computerstem.moc"
