/*
 * Breaks a small, valid content folder in one place at a time and checks what InhoudControle and
 * its command-line program report about it. Most tests build a fresh FixtureContent, add the tunes
 * it lacks, change one file and then call controleer(), which takes no path and so reads the
 * folder the fixture has set up. The helpers at the top make the replacement bytes; the _data
 * functions pair those bytes with the expected report. Other tests leave the content folder alone
 * and check only the messages about SoundFonts and audio libraries.
 */
#include "audio/AudioLibraries.h"
#include "controle/InhoudControle.h"
#include "controle/Overzicht.h"
#include "inhoud/Stemmen.h"
#include "media/Deuntjes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the lowest `bytes` bytes of the value, most significant first, as MIDI headers want them:
// bigEndian(96, 2) gives 00 60. The count must stay within 1 to 4, since a shift of 32 or more on
// a quint32 is undefined.
QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// One track holding only its end: the smallest tune the player accepts.
QByteArray kleinsteMidi()
{
    // The length is passed because the bytes begin with a NUL, at which a plain C string would
    // stop. They read as delta time 0, then the end-of-track event with no data.
    const QByteArray track("\x00\xFF\x2F\x00", 4);
    // A header of 6 data bytes: format 0, one track, 96 ticks per quarter note. With the 4-byte
    // track the whole file is 14 + 8 + 4 = 26 bytes.
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(96, 2) + "MTrk" +
           bigEndian(quint32(track.size()), 4) + track;
}

// The fixture has no tunes: a small valid file for every tune of the table.
void zetMuziek(const FixtureContent& inhoud)
{
    // Walks the program's own table, so a tune added there gets its file here without a change to
    // the tests.
    for (const Deuntje& deuntje : kDeuntjes)
        inhoud.schrijf(QStringLiteral("Geluid/") + QLatin1String(deuntje.bestand), kleinsteMidi());
}

// A question file with line nr (1-based) replaced.
QByteArray metRegel(const QByteArray& bestand, int nr, const QString& regel)
{
    // Splitting on the line feed leaves the carriage return at the end of each piece, so the
    // untouched lines keep their CRLF when they are joined again.
    QList<QByteArray> regels = bestand.split('\n');
    // The new line needs its own carriage return for the same reason. The number must lie within
    // the file, because the index is not checked here: nr 7 replaces regels[6].
    regels[nr - 1] = regel.toUtf8() + '\r';
    return regels.join('\n');
}

QByteArray helpVan(int regels)
{
    // Each repeat ends in CRLF, so the count passed is exactly the number of lines.
    return QByteArray("regel\r\n").repeated(regels);
}

// fout() and stemmen() tell it apart with isNull(), so an empty but non-null array would still
// write an empty file.
const QByteArray kWeg; // null: the file is removed

} // namespace

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once per
// row, so the two names must stay paired. A row's values are fetched by column name, which must
// match the variable in QFETCH.
class TestInhoudControle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inOrde_data();
    void inOrde();
    void fout_data();
    void fout();
    void stemmen_data();
    void stemmen();
    void onleesbaar_data();
    void onleesbaar();
    void programma_data();
    void programma();
    void soundFont_data();
    void soundFont();
    void bibliotheken_data();
    void bibliotheken();
};

// Rows that must give no problem at all, mostly at the edge of what is accepted. An empty file
// name leaves the fixture as it was made.
void TestInhoudControle::inOrde_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QByteArray>("inhoud");

    QTest::newRow("zoals gemaakt") << QString() << QByteArray();
    // Byte E9 is é in Windows-1252, but it is not valid UTF-8 when a bar or line end follows, so
    // this file can only be read in the older encoding.
    QByteArray ansiLf = FixtureContent::vragen1();
    // The word is replaced both before a bar and at the end of a line, so that the right word and
    // the choice that equals it stay the same. The line ends must change last: after that step no
    // "w5\r" would be left to find.
    ansiLf
        .replace("w5|", "pr\xE9"
                        "|")
        .replace("w5\r", "pr\xE9\r")
        .replace("\r\n", "\n");
    QTest::newRow("Windows-1252, LF") << QStringLiteral("Data/kwekelo1.txt") << ansiLf;
    QTest::newRow("alleen CR") << QStringLiteral("Data/kwekelo2.txt")
                               << QByteArray(FixtureContent::vragen2()).replace("\r\n", "\r");
    QTest::newRow("regel 38 wordt nooit gespeeld")
        << QStringLiteral("Data/kwekelo1.txt") << metRegel(FixtureContent::vragen1(), 38, QStringLiteral("kapot"));
    QTest::newRow("precies 37 regels, zonder regeleinde")
        << QStringLiteral("Data/kwekelo2.txt") << FixtureContent::vragen2(37).chopped(2);
    // The longest help text allowed; fout_data() has the row with one line more.
    QTest::newRow("uitleg van 3000 regels") << QStringLiteral("Data/Help.txt") << helpVan(3000);
}

void TestInhoudControle::inOrde()
{
    QFETCH(QString, bestand);
    QFETCH(QByteArray, inhoud);
    FixtureContent map;
    zetMuziek(map);
    // The name decides, not the content: only the first row has none.
    if (!bestand.isEmpty())
        map.schrijf(bestand, inhoud);

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    // The lines are compared before the status, so a failure shows the unexpected problem itself
    // and not just a different status.
    QCOMPARE(verslag.regels(), QStringList());
    QCOMPARE(verslag.status(), InhoudControle::InOrde);
    QCOMPARE(verslag.samenvatting(), QStringLiteral("Alles in orde: 0 problemen."));
}

// Each row causes exactly one problem. The first two columns say which file is replaced or
// removed, `plaats` is the exact start of the reported line and `wat` a fragment that must follow
// it.
void TestInhoudControle::fout_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QString>("plaats"); // how the report begins
    QTest::addColumn<QString>("wat");

    // Intact copies for metRegel(), which returns a changed copy and leaves these as they are for
    // the next row.
    const QByteArray v1 = FixtureContent::vragen1();
    const QByteArray v2 = FixtureContent::vragen2();
    const QString k1 = QStringLiteral("Data/kwekelo1.txt");
    const QString k2 = QStringLiteral("Data/kwekelo2.txt");

    QTest::newRow("vragenbestand ontbreekt") << k2 << kWeg << "Data/kwekelo2.txt: "
                                             << "ontbreekt";
    // One line short of the 37 that are played. The report names the file without a line number,
    // since no single line is at fault.
    QTest::newRow("36 regels") << k1 << FixtureContent::vragen1(36) << "Data/kwekelo1.txt: "
                               << "36 regels";
    // Six fields are required; here the picture, the right word and only three choices make five.
    QTest::newRow("regel met 5 velden") << k1 << metRegel(v1, 7, QStringLiteral("\\Beeld\\p7.gif|w7|w7|a|b"))
                                        << "Data/kwekelo1.txt:7: "
                                        << "5 velden";
    // The comparison is exact: "W12" differs in case and "w12 " in its trailing space, so neither
    // counts as the right word w12.
    QTest::newRow("juiste woord niet bij de keuzes")
        << k1 << metRegel(v1, 12, QStringLiteral("\\Beeld\\p4.gif|w12|W12|a|b|w12 ")) << "Data/kwekelo1.txt:12: "
        << "\"w12\"";
    // In the second file the word comes first, then four pictures and the number of the right one.
    // Only the second picture does not exist, and the report must quote its name.
    QTest::newRow("onbekend plaatje")
        << k2
        << metRegel(v2, 3, QStringLiteral("w3|\\Beeld\\p1.gif|\\Beeld\\onbekend.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|1"))
        << "Data/kwekelo2.txt:3: "
        << "onbekend.gif";
    // Counted from zero, field 5 is the last one. It must be the plain digit: "03" is refused
    // although it would convert to the number 3.
    QTest::newRow("veld 5 is 03")
        << k2
        << metRegel(v2, 20, QStringLiteral("w20|\\Beeld\\p1.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|03"))
        << "Data/kwekelo2.txt:20: "
        << "\"03\"";
    // A drive letter makes the path absolute, and it is refused for lying outside the content
    // folder even though its tail looks like a picture of the fixture.
    QTest::newRow("absoluut pad") << k1 << metRegel(v1, 9, QStringLiteral("C:\\Beeld\\p1.gif|w9|w9|a|b|c"))
                                  << "Data/kwekelo1.txt:9: "
                                  << "niet in de map";
    // The first ".." undoes Beeld and the second leaves the content folder, so the path ends one
    // level above it. The line is otherwise right, with six fields and a valid number 4.
    QTest::newRow("pad klimt naar buiten")
        << k2
        << metRegel(v2, 15,
                    QStringLiteral("w15|\\Beeld\\p1.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\..\\..\\p4.gif|4"))
        << "Data/kwekelo2.txt:15: "
        << "niet in de map";
    // The file exists inside the folder, so this row gets past the checks on place and existence
    // and fails only on what the file holds.
    QTest::newRow("tekstbestand als plaatje")
        << k1 << metRegel(v1, 4, QStringLiteral("\\Data\\Help.txt|w4|w4|a|b|c")) << "Data/kwekelo1.txt:4: "
        << "geen plaatje";
    // The RIFF and WAVE marks are right, but neither a format nor a data chunk follows. The length
    // 20 is given because the size field contains NUL bytes.
    QTest::newRow("kapot WAVE-geluid") << QStringLiteral("Geluid/fout.wav")
                                       << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20) << "Geluid/fout.wav: "
                                       << "WAVE";
    QTest::newRow("geluid ontbreekt") << QStringLiteral("Geluid/goed.wav") << kWeg << "Geluid/goed.wav: "
                                      << "ontbreekt";
    // Only the first four bytes are those of a MIDI file, so recognising the mark alone would let
    // this through.
    QTest::newRow("rommel als deuntje") << QStringLiteral("Geluid/pipeswed.mid") << QByteArray("MThd kapot")
                                        << "Geluid/pipeswed.mid: "
                                        << "MIDI";
    // The header is right, the track is four zero bytes: FluidSynth cannot read it.
    QTest::newRow("deuntje met alleen een kop")
        << QStringLiteral("Geluid/duits.mid") << QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\0\0\0", 26)
        << "Geluid/duits.mid: "
        << "MIDI";
    // The track length of 6 is true. It holds one complete note-on (90 3C 50), then a second one
    // that stops after its status byte, so the fault is in the events and not in the sizes.
    QTest::newRow("deuntje met een afgebroken noot")
        << QStringLiteral("Geluid/duits.mid")
        << QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x06\0\x90\x3C\x50\x00\x90", 28) << "Geluid/duits.mid: "
        << "MIDI";
    QTest::newRow("deuntje ontbreekt") << QStringLiteral("Geluid/cooleys.mid") << kWeg << "Geluid/cooleys.mid: "
                                       << "ontbreekt";
    QTest::newRow("landschap ontbreekt") << QStringLiteral("Beeld/landschap7.jpg") << kWeg << "Beeld/landschap7.jpg: "
                                         << "ontbreekt";
    // A correct GIF signature with no image behind it: the picture has to be decoded, not just
    // recognised.
    QTest::newRow("collage is geen plaatje")
        << QStringLiteral("Beeld/groenten5.gif") << QByteArray("GIF89a en dan niets") << "Beeld/groenten5.gif: "
        << "geen plaatje";
    QTest::newRow("uitleg ontbreekt") << QStringLiteral("Data/Help.txt") << kWeg << "Data/Help.txt: "
                                      << "ontbreekt";
    // The first line over the limit of 3000 is also the line number in the report.
    QTest::newRow("uitleg van 3001 regels")
        << QStringLiteral("Data/Help.txt") << helpVan(3001) << "Data/Help.txt:3001: "
        << "3001 regels";
}

void TestInhoudControle::fout()
{
    QFETCH(QString, bestand);
    QFETCH(QByteArray, inhoud);
    QFETCH(QString, plaats);
    QFETCH(QString, wat);
    FixtureContent map;
    zetMuziek(map);
    // Must be isNull() and not isEmpty(), as only a null array asks for removal.
    if (inhoud.isNull())
        map.verwijder(bestand);
    else
        map.schrijf(bestand, inhoud);

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    // Exactly one: a fault may not cause follow-up reports elsewhere, and the missing or broken
    // file may not be mentioned twice.
    QCOMPARE(verslag.problemen.size(), 1);
    const QString probleem = verslag.regels().first();
    QVERIFY2(probleem.startsWith(plaats), qPrintable(probleem));
    // The search starts after the prefix, so a match in the file name or line number cannot stand
    // in for the explanation.
    QVERIFY2(probleem.mid(plaats.size()).contains(wat), qPrintable(probleem));
    // The program prints a line per problem, so a line break inside one would split it in two.
    QVERIFY2(!probleem.contains(QLatin1Char('\n')), qPrintable(probleem));
    QCOMPARE(verslag.status(), InhoudControle::Problemen);
    QCOMPARE(verslag.samenvatting(), QStringLiteral("1 probleem gevonden."));
}

// Folders without which there is nothing to check. That is a third outcome, apart from content
// that is right and content with problems.
void TestInhoudControle::onleesbaar_data()
{
    QTest::addColumn<QString>("weg"); // what is taken from the folder
    QTest::newRow("zonder Data") << QStringLiteral("Data");
    QTest::newRow("zonder Beeld") << QStringLiteral("Beeld");
    QTest::newRow("zonder Geluid") << QStringLiteral("Geluid");
    // An empty name makes pad() give the content folder itself, so all of it is removed.
    QTest::newRow("de map zelf") << QString();
}

// The tunes are not added here, and still no problem may be listed: a missing folder must end in
// the status Onleesbaar and not in a list of all the files that are gone.
void TestInhoudControle::onleesbaar()
{
    QFETCH(QString, weg);
    FixtureContent map;
    QVERIFY(QDir(map.pad(weg)).removeRecursively());

    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    QCOMPARE(verslag.status(), InhoudControle::Onleesbaar);
    QVERIFY(verslag.problemen.isEmpty());
    // The summary has to name the missing subfolder; when the whole folder is gone it must say so
    // in words, since `weg` is then empty.
    QVERIFY2(verslag.samenvatting().contains(weg.isEmpty() ? QStringLiteral("bestaat niet") : weg),
             qPrintable(verslag.samenvatting()));
}

// Runs the same check through the built program. The exit code is 0 for content in order, 1 for
// problems and 2 when the check or the requested page could not be done; `soort` selects the
// preparation in programma().
void TestInhoudControle::programma_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("uitvoer"); // stdout, line by line

    QTest::newRow("in orde") << "in orde" << 0 << QStringList{QStringLiteral("Alles in orde: 0 problemen.")};
    // The expected lines are complete and in order: the question file first, then the landscape,
    // and the summary last.
    QTest::newRow("twee fouten") << "kapot" << 1
                                 << QStringList{
                                        QStringLiteral("Data/kwekelo1.txt:7: de regel heeft 2 velden in plaats van 6"),
                                        QStringLiteral("Beeld/landschap3.jpg: het plaatje ontbreekt"),
                                        QStringLiteral("2 problemen gevonden.")};
    QTest::newRow("map bestaat niet") << "weg" << 2 << QStringList();
    QTest::newRow("bestand in plaats van map") << "bestand" << 2 << QStringList();
    QTest::newRow("geen Geluid") << "zonder Geluid" << 2 << QStringList();
    QTest::newRow("twee mappen") << "twee" << 2 << QStringList();
    QTest::newRow("overzicht") << "overzicht" << 0 << QStringList{QStringLiteral("Alles in orde: 0 problemen.")};
    // The content is in order and the summary is still printed, but the page cannot be written, so
    // the exit code is 2 and not 0.
    QTest::newRow("overzicht in een map die er niet is")
        << "overzicht nergens" << 2 << QStringList{QStringLiteral("Alles in orde: 0 problemen.")};
    QTest::newRow("overzicht zonder bestand") << "overzicht zonder bestand" << 2 << QStringList();
    QTest::newRow("onbekende optie") << "onbekend" << 2 << QStringList();
}

void TestInhoudControle::programma()
{
#ifndef KWEKELO_CONTROLE
    // KWEKELO_CONTROLE is the path of the program, set by the build. Without it the test is
    // skipped and does not fail.
    QSKIP("kwekelo-controle is not built");
#else
    QFETCH(QString, soort);
    QFETCH(int, status);
    QFETCH(QStringList, uitvoer);
    FixtureContent map;
    zetMuziek(map);
    // The usual call has the content folder as its only argument; branches that need another
    // command line replace or extend it.
    QStringList args{map.root()};
    if (soort == QLatin1String("kapot")) {
        map.schrijf(QStringLiteral("Data/kwekelo1.txt"), metRegel(FixtureContent::vragen1(), 7, QStringLiteral("a|b")));
        map.verwijder(QStringLiteral("Beeld/landschap3.jpg"));
    } else if (soort == QLatin1String("weg")) {
        args = QStringList{map.pad(QStringLiteral("nergens"))};
    } else if (soort == QLatin1String("bestand")) {
        args = QStringList{map.pad(QStringLiteral("Data/Help.txt"))};
    } else if (soort == QLatin1String("zonder Geluid")) {
        // The arguments stay the same here: the folder named exists, but one of its subfolders
        // does not.
        QVERIFY(QDir(map.pad(QStringLiteral("Geluid"))).removeRecursively());
    } else if (soort == QLatin1String("twee")) {
        args << map.root();
    } else if (soort == QLatin1String("overzicht")) {
        // Here the option comes before the content folder and in the next case after it, so both
        // orders are tried.
        args = QStringList{QStringLiteral("--overzicht"), map.pad(QStringLiteral("pagina.html")), map.root()};
    } else if (soort == QLatin1String("overzicht nergens")) {
        // The folder "nergens" is never made, so the program would have to create it to succeed.
        args = QStringList{map.root(), QStringLiteral("--overzicht"), map.pad(QStringLiteral("nergens/pagina.html"))};
    } else if (soort == QLatin1String("overzicht zonder bestand")) {
        // The option is the last argument, so no file name is left for it to take.
        args = QStringList{map.root(), QStringLiteral("--overzicht")};
    } else if (soort == QLatin1String("onbekend")) {
        args = QStringList{QStringLiteral("--snel"), map.root()};
    }

    QProcess controle;
    controle.start(QStringLiteral(KWEKELO_CONTROLE), args);
    // Waiting comes before reading, so both streams are complete when they are compared. A program
    // that hangs fails the test after 60 seconds.
    QVERIFY(controle.waitForFinished(60000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(controle.exitStatus(), QProcess::NormalExit);
    const QString uit = QString::fromUtf8(controle.readAllStandardOutput());
    const QString fout = QString::fromUtf8(controle.readAllStandardError());
    QCOMPARE(controle.exitCode(), status);
    // The last line feed would leave an empty piece after splitting; empty pieces are skipped so
    // that it does not count as a line. An empty list means that stdout has to stay empty.
    QCOMPARE(uit.split(QLatin1Char('\n'), Qt::SkipEmptyParts), uitvoer);
    // A folder that cannot be checked is said on stderr, never silently.
    QCOMPARE(fout.isEmpty(), status != 2);
    if (soort == QLatin1String("overzicht")) {
        QFile pagina(map.pad(QStringLiteral("pagina.html")));
        QVERIFY(pagina.open(QIODevice::ReadOnly));
        QVERIFY(pagina.readAll().contains("<tr class=\"vraag\" data-regel=\"37\">"));
    }
#endif
}

// Only a readable file counts as a SoundFont; without one the music is
// silent and every place looked at is named.
void TestInhoudControle::soundFont_data()
{
    QTest::addColumn<QStringList>("bestaat"); // names made as files ("map/": a folder)
    // When `stil` is true the full message is expected, otherwise none.
    QTest::addColumn<bool>("stil");
    QTest::newRow("nowhere") << QStringList() << true;
    // The first place stays empty and the second has a file: the search must go on, and one hit is
    // enough to drop the whole message.
    QTest::newRow("the second place") << QStringList{QStringLiteral("b.sf2")} << false;
    QTest::newRow("a folder by that name") << QStringList{QStringLiteral("a.sf2/")} << true;
}

void TestInhoudControle::soundFont()
{
    QFETCH(QStringList, bestaat);
    QFETCH(bool, stil);
    QTemporaryDir dir;
    for (const QString& naam : bestaat) {
        if (naam.endsWith(QLatin1Char('/'))) {
            // The slash only marks the name as a folder and is cut off before it is made.
            QVERIFY(QDir(dir.path()).mkdir(naam.chopped(1)));
        } else {
            QFile bestand(dir.filePath(naam));
            // Opening for writing is what creates the file. It stays empty, so being a readable
            // file is enough and the content is not looked at.
            QVERIFY(bestand.open(QIODevice::WriteOnly));
        }
    }
    // Both places are always offered, whichever of them exist; their order is the order in which
    // the message lists them.
    const QStringList plaatsen{dir.filePath(QStringLiteral("a.sf2")), dir.filePath(QStringLiteral("b.sf2"))};
    const QStringList melding = InhoudControle::soundFontMelding(plaatsen);
    if (!stil) {
        QCOMPARE(melding, QStringList());
        return;
    }
    // QCOMPARE is a macro, so the extra brackets keep the commas of the list from being taken as
    // separate arguments.
    QCOMPARE(melding,
             (QStringList{QStringLiteral("geen SoundFont gevonden: de muziek blijft stil"),
                          QStringLiteral("  gezocht: ") + plaatsen[0], QStringLiteral("  gezocht: ") + plaatsen[1]}));
}

// A missing audio library is named, with what stays silent, and nothing else.
void TestInhoudControle::bibliotheken_data()
{
    QTest::addColumn<bool>("geluid");
    QTest::addColumn<bool>("muziek");
    QTest::addColumn<QStringList>("melding");
    // The names are the build's: libSDL2-2.0.so.0 and libfluidsynth.so.3 here.
    const QString zonderGeluid = QStringLiteral("de geluidsbibliotheek ") + QLatin1String(sdlLibraryName()) +
                                 QStringLiteral(" ontbreekt: alles blijft stil en de geluiden zijn niet gecontroleerd");
    const QString zonderMuziek = QStringLiteral("de muziekbibliotheek ") + QLatin1String(fluidLibraryName()) +
                                 QStringLiteral(" ontbreekt: de muziek blijft stil");
    QTest::newRow("both there") << true << true << QStringList();
    QTest::newRow("no SDL") << false << true << QStringList{zonderGeluid};
    QTest::newRow("no FluidSynth") << true << false << QStringList{zonderMuziek};
    // With both missing, the sound library comes first and the music library second.
    QTest::newRow("neither") << false << false << QStringList{zonderGeluid, zonderMuziek};
}

void TestInhoudControle::bibliotheken()
{
    QFETCH(bool, geluid);
    QFETCH(bool, muziek);
    QFETCH(QStringList, melding);
    // The two flags are passed in, so all four combinations can be tested whatever libraries this
    // computer has.
    QCOMPARE(InhoudControle::bibliotheekMelding(geluid, muziek), melding);
}

// Voices: a word without one is a remark, a voice that cannot be played is a
// problem, and the user's own voice is checked where it wins.
void TestInhoudControle::stemmen_data()
{
    QTest::addColumn<QString>("plek");      // "inhoud" or "eigen"
    QTest::addColumn<QByteArray>("inhoud"); // null: removed; "MAP": a folder; "GROOT": too large
    QTest::addColumn<QString>("probleem");  // how the problem line ends; empty: none
    QTest::addColumn<QString>("opmerking"); // the remark; empty: none
    QTest::addColumn<bool>("speelt");       // the overview has a play control for it

    QTest::newRow("alle woorden een stem") << "inhoud" << FixtureContent::goedWav() << QString() << QString() << true;
    // The missing voice appears only as a remark: the problem column is empty and the status stays
    // in order.
    QTest::newRow("woord zonder stem") << "inhoud" << kWeg << QString()
                                       << "let op: Geluid/Woorden/x5b.wav: \"x5b\" heeft geen stem" << false;
    // A file that is there but cannot be played still gets its play control on the page, unlike
    // the folder in the next row.
    QTest::newRow("geen wave") << "inhoud" << QByteArray("geen geluid") << "Geluid/Woorden/x5b.wav: " << QString()
                               << true;
    QTest::newRow("een map") << "inhoud" << QByteArray("MAP") << "Geluid/Woorden/x5b.wav: " << QString() << false;
    QTest::newRow("te groot") << "inhoud" << QByteArray("GROOT") << "Geluid/Woorden/x5b.wav: " << QString() << true;
    // The file sits in a temporary folder, so only the tail of its path can be predicted. The good
    // voice in the content folder stays in place, and a problem must be reported all the same
    // because the user's own one wins.
    QTest::newRow("eigen stem kapot") << "eigen" << QByteArray("geen geluid")
                                      << "/kwekelo/stemmen/x5b.wav: " << QString() << true;
    // A different sound from the one in the content folder, but a playable one, so no problem is
    // expected.
    QTest::newRow("eigen stem goed") << "eigen" << FixtureContent::foutWav() << QString() << QString() << true;
}

void TestInhoudControle::stemmen()
{
    QFETCH(QString, plek);
    QFETCH(QByteArray, inhoud);
    QFETCH(QString, probleem);
    QFETCH(QString, opmerking);
    QFETCH(bool, speelt);
    FixtureContent map;
    zetMuziek(map);
    QTemporaryDir data;
    const QByteArray oud = qgetenv("XDG_DATA_HOME");
    // The user's own voices are looked for below this folder, so the test sees only the temporary
    // one and not those of whoever runs it.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QVERIFY(QDir(map.root()).mkpath(QStringLiteral("Geluid/Woorden")));
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("kwekelo/stemmen")));
    // Every word gets a voice first. Without that, each missing one would add a remark and the
    // counts below would not hold.
    for (const QString& woord : InhoudControle::woorden())
        map.schrijf(QStringLiteral("Geluid/Woorden/%1.wav").arg(woord), FixtureContent::goedWav());
    const QString pad = plek == QLatin1String("eigen") ? data.filePath(QStringLiteral("kwekelo/stemmen/x5b.wav"))
                                                       : map.pad(QStringLiteral("Geluid/Woorden/x5b.wav"));
    // Clears the way for each variant: mkpath() could not make a folder where the good voice still
    // lies. For the user's own voice there is nothing to remove yet, and the result is ignored.
    QFile::remove(pad);
    if (inhoud == "MAP") {
        QVERIFY(QDir().mkpath(pad));
    } else if (!inhoud.isNull()) {
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        // Grows the file to one byte over the largest size allowed, without building that much
        // data in memory.
        if (inhoud == "GROOT")
            QVERIFY(bestand.resize(Stemmen::kMaxStem + 1));
    }

    // The check and the page are both made while XDG_DATA_HOME still points to the temporary
    // folder.
    const InhoudControle::Verslag verslag = InhoudControle::controleer();
    const QString pagina = Overzicht::html(verslag, map.root());
    // Put back before the comparisons, because a failing one returns from the function at once and
    // the next row would inherit the temporary folder.
    qputenv("XDG_DATA_HOME", oud);
    // Every word of both files: the choices of exercise 1 and the asked words.
    QCOMPARE(InhoudControle::woorden().size(), 40 * 4);
    QVERIFY(InhoudControle::woorden().contains(QStringLiteral("x40c")));
    QCOMPARE(verslag.regels().size(), probleem.isEmpty() ? 0 : 1);
    if (!probleem.isEmpty())
        QVERIFY2(verslag.regels().first().contains(probleem), qPrintable(verslag.regels().first()));
    QCOMPARE(verslag.status(), probleem.isEmpty() ? InhoudControle::InOrde : InhoudControle::Problemen);
    QCOMPARE(verslag.opmerkingRegels().size(), opmerking.isEmpty() ? 0 : 1);
    if (!opmerking.isEmpty())
        QVERIFY2(verslag.opmerkingRegels().first().startsWith(opmerking),
                 qPrintable(verslag.opmerkingRegels().first()));
    // The overview plays the voice beside each word that has one.
    QVERIFY(pagina.contains(QStringLiteral("src=\"Geluid/Woorden/w5.wav\"")));
    // The closing quote ties the match to the end of an attribute; a problem text, in which the
    // name is followed by a colon, does not count.
    QCOMPARE(pagina.contains(QStringLiteral("x5b.wav\"")), speelt);
    // When the user's own voice is used, the link must lead to that file and not to the one in the
    // content folder.
    QCOMPARE(pagina.contains(QStringLiteral("kwekelo/stemmen/x5b.wav\"")), speelt && plek == QLatin1String("eigen"));
}

// The guiless main makes a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestInhoudControle)
#include "tst_inhoudcontrole.moc"
