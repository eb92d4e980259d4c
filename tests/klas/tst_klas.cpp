// The class folder: the class file, the answers of several computers merged,
// lines that cannot be read, and names that are text, never paths.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "inhoud/Klaargezet.h"
#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "klas/Voortgang.h"

using Antwoorden::Antwoord;
using Antwoorden::Uitkomst;

namespace {

// Makes an answer with a fixed lesson, exercise and duration, so a test names just what it is
// about. gekozen follows from the outcome: the word itself for Goed, empty otherwise. A tijd
// without an offset is taken as local time.
Antwoord antwoord(const QString& kind, const QString& tijd, const QString& woord, Uitkomst uitkomst)
{
    Antwoord a;
    a.kind = kind;
    a.tijd = QDateTime::fromString(tijd, Qt::ISODate);
    a.lesId = QStringLiteral("les-1");
    a.lesNaam = QStringLiteral("Groenten");
    a.oefening = 1;
    a.woord = woord;
    a.gekozen = uitkomst == Uitkomst::Goed ? woord : QString();
    a.uitkomst = uitkomst;
    a.seconden = 2.5;
    return a;
}

// Puts raw bytes in place without going through Schrijver or Klas, so damaged contents can be laid
// down. Parent folders are made first and an existing file is replaced. The bytes are written out
// on return, because f closes as it goes out of scope.
void schrijfBestand(const QString& pad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Runs the code of the class folder against folders made for the test at hand. Answers go in
// through Antwoorden::Schrijver or as raw bytes and come back through Antwoorden::lees(); the
// class goes through Klas::schrijf() and comes back through Klas::lees() or uitJson(). In both, a
// damaged entry is skipped and counted while the rest is kept. Other tests cover failing writes,
// the CSV and the default paths. Some of them change the environment, a signal handler or a limit
// of the whole process, which later tests share.
class tst_klas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs these slots in the order declared here, and calls a slot ending in _data just to
    // build the rows of the test it is named after.
    void regelHeenEnTerug_data();
    void regelHeenEnTerug();
    void tweeComputersSamen();
    void kapotteRegels_data();
    void kapotteRegels();
    void afgebrokenRegelBijVolgendAntwoord();
    void namenZijnTekst_data();
    void namenZijnTekst();
    void dubbeleNaamGeweigerd();
    void klasbestandMetFouten();
    void overgeslagenGeteld_data();
    void overgeslagenGeteld();
    void klasHeenEnTerug();
    void alleenLezenMap();
    void volMiddenInRegel();
    void voortgangAlsCsv();
    void standaardMap_data();
    void standaardMap();
    void standaardMapZonderThuis();
    void klasKlaargezet();
};

void tst_klas::regelHeenEnTerug_data()
{
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("lesNaam");
    QTest::newRow("gewoon") << "wortel"
                            << "Groenten";
    // Tab separates the fields and a newline ends the line, so inside a field both have to be
    // escaped.
    QTest::newRow("tab en regeleinde") << "rode\tkool"
                                       << "Les\nmet\r\nregels";
    // A backslash followed by t or n in the text itself must not come back as a tab or newline,
    // and one at the very end must not swallow the separator after it.
    QTest::newRow("backslash") << "a\\tb\\"
                               << "C:\\lessen\\n";
    QTest::newRow("accenten") << "crème"
                              << "Één, twee";
}

void tst_klas::regelHeenEnTerug()
{
    QFETCH(QString, woord);
    QFETCH(QString, lesNaam);
    // kind stays empty because a line does not carry it: the reader learns it from the folder.
    // TijdOm leaves gekozen empty too, so an empty field makes the trip as well, as does the
    // +01:00 of the time.
    Antwoord a = antwoord(QString(), QStringLiteral("2027-01-04T10:00:00+01:00"), woord, Uitkomst::TijdOm);
    a.lesNaam = lesNaam;
    const QByteArray tekst = Antwoorden::regel(a);
    // One newline in all, and that one at the end: the breaks in lesNaam have been escaped.
    // leesRegel() takes the line without it, hence chopped(1) below.
    QCOMPARE(tekst.count('\n'), 1);
    QVERIFY(tekst.endsWith('\n'));
    Antwoord terug;
    QVERIFY(Antwoorden::leesRegel(tekst.chopped(1), &terug));
    QCOMPARE(terug, a);
}

// Both writers share one class folder but have an id of their own, which becomes part of the file
// name, so the two computers do not append to the same file.
void tst_klas::tweeComputersSamen()
{
    QTemporaryDir map;
    Antwoorden::Schrijver een(map.path(), QStringLiteral("aaaa"));
    Antwoorden::Schrijver twee(map.path(), QStringLiteral("bbbb"));
    // Both computers write the same child on the same day, in turns.
    for (int i = 0; i < 5; ++i) {
        // een gets the even seconds and twee the odd ones: for i = 4 that is 10:00:08 and
        // 10:00:09. Padding to two digits keeps the time valid ISO.
        QVERIFY(een.schrijf(antwoord(QStringLiteral("kind-1"),
                                     QStringLiteral("2027-01-04T10:00:%1").arg(i * 2, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("een%1").arg(i), Uitkomst::Goed)));
        QVERIFY(twee.schrijf(antwoord(QStringLiteral("kind-1"),
                                      QStringLiteral("2027-01-04T10:00:%1").arg(i * 2 + 1, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("twee%1").arg(i), Uitkomst::Fout)));
    }
    QVERIFY(een.schrijf(antwoord(QStringLiteral("kind-2"), QStringLiteral("2027-01-05T09:00:00"), QStringLiteral("ui"),
                                 Uitkomst::Goed)));
    // entryList() sorts by name, which fixes the order expected below. The answer of kind-2 is not
    // among these files; it has a folder of its own.
    const QStringList bestanden = QDir(map.filePath(QStringLiteral("antwoorden/kind-1"))).entryList(QDir::Files);
    QCOMPARE(bestanden, (QStringList{QStringLiteral("2027-01-04-aaaa.tsv"), QStringLiteral("2027-01-04-bbbb.tsv")}));

    const Antwoorden::Lezing lezing =
        Antwoorden::lees(map.path(), {QStringLiteral("kind-1"), QStringLiteral("kind-2")});
    QCOMPARE(lezing.overgeslagen, 0);
    QVERIFY(lezing.melding().isEmpty());
    // Five from each computer and one for kind-2.
    QCOMPARE(lezing.antwoorden.size(), 11);
    // Merged in time order, whichever file each came from.
    QStringList woorden;
    for (const Antwoord& a : lezing.antwoorden)
        woorden << a.woord;
    // Reading one file after the other would give een0 to een4 first and the twee words after
    // them.
    QCOMPARE(woorden,
             (QStringList{"een0", "twee0", "een1", "twee1", "een2", "twee2", "een3", "twee3", "een4", "twee4", "ui"}));
    // The child is not in the line, so lees() has to fill it in from the folder it was reading.
    QCOMPARE(lezing.antwoorden.constLast().kind, QStringLiteral("kind-2"));
}

void tst_klas::kapotteRegels_data()
{
    QTest::addColumn<QByteArray>("regels");
    QTest::addColumn<int>("gelezen");
    QTest::addColumn<int>("overgeslagen");
    // Nine fields: version, time, lesson id and name, exercise, word, chosen word, outcome,
    // seconds. Most rows put this sound line first, which shows that a bad line costs only itself.
    const QByteArray goed = "1\t2027-01-04T10:00:00\tl\tLes\t1\twortel\twortel\tgoed\t1.5\n";
    QTest::newRow("heel") << goed + goed << 2 << 0;
    // Thirty bytes end just after the exercise number and its tab.
    QTest::newRow("afgebroken laatste regel") << goed + goed.left(30) << 1 << 1;
    // Cut where the rest would still read as a line: the missing '\n' tells.
    QTest::newRow("afgebroken in de seconden") << goed + goed.chopped(2) << 1 << 1;
    QTest::newRow("te weinig velden") << goed + "1\t2027-01-04T10:00:00\tl\n" << 1 << 1;
    // Version 1 has exactly nine fields, so a tenth makes the line unreadable. The next row shows
    // that a higher version may add fields at the end.
    QTest::newRow("versie 1 met een veld te veel") << goed + goed.chopped(1) + "\textra\n" << 1 << 1;
    QTest::newRow("nieuwere versie met meer velden")
        << goed + "2\t2027-01-04T10:00:00\tl\tLes\t2\tui\tprei\tfout\t3.0\tnieuw\n"
        << 2 << 0;
    QTest::newRow("geen tijd") << goed + "1\tgisteren\tl\tLes\t1\tui\tui\tgoed\t1.0\n" << 1 << 1;
    QTest::newRow("onbekende uitkomst") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t1\tui\tui\tbijna\t1.0\n" << 1 << 1;
    QTest::newRow("negatieve seconden") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t1\tui\tui\tgoed\t-1\n" << 1 << 1;
    QTest::newRow("oefening 0") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t0\tui\tui\tgoed\t1\n" << 1 << 1;
    // The word that was asked may not be empty, though the chosen one may, as in
    // regelHeenEnTerug().
    QTest::newRow("leeg woord") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t1\t\tui\tgoed\t1\n" << 1 << 1;
    // The field ends in a single backslash, an escape with nothing after it.
    QTest::newRow("losse backslash") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t1\tui\\\tui\tgoed\t1\n" << 1 << 1;
    // E8 followed by m is not valid UTF-8. The line is refused; answers have no second encoding to
    // fall back on.
    QTest::newRow("met de hand in Latin-1") << goed + "1\t2027-01-04T10:00:00\tl\tLes\t1\tcr\xe8me\tui\tgoed\t1\n"
                                            << 1 << 1;
    // Three empty lines, counted neither as read nor as skipped.
    QTest::newRow("lege regels tellen niet") << "\n" + goed + "\n\n" << 1 << 0;
    // The rubbish ends in a newline, so it counts as one line and reading picks up again at the
    // next.
    QTest::newRow("binaire rommel") << QByteArray("\x00\x01\x02\n", 4) + goed << 1 << 1;
}

void tst_klas::kapotteRegels()
{
    QFETCH(QByteArray, regels);
    QFETCH(int, gelezen);
    QFETCH(int, overgeslagen);
    QTemporaryDir map;
    // Written at a path spelled out by hand, so the test also pins down the layout: antwoorden,
    // the child's id, then date and computer id.
    schrijfBestand(map.filePath(QStringLiteral("antwoorden/kind-1/2027-01-04-aaaa.tsv")), regels);
    // Files that are none of ours are not read at all.
    schrijfBestand(map.filePath(QStringLiteral("antwoorden/kind-1/notities.txt")), "rommel\n");
    // Holds the same lines, so reading it too would double the counts: "heel" would give 4 answers
    // instead of 2.
    schrijfBestand(map.filePath(QStringLiteral("antwoorden/kind-1/kopie van 2027-01-04-aaaa.tsv")), regels);
    const Antwoorden::Lezing lezing = Antwoorden::lees(map.path(), {QStringLiteral("kind-1")});
    QCOMPARE(lezing.antwoorden.size(), gelezen);
    QCOMPARE(lezing.overgeslagen, overgeslagen);
    // There is a message exactly when something was skipped, and it states how many lines.
    QCOMPARE(lezing.melding().isEmpty(), overgeslagen == 0);
    if (overgeslagen > 0)
        QVERIFY(lezing.melding().contains(QString::number(overgeslagen)));
}

void tst_klas::afgebrokenRegelBijVolgendAntwoord()
{
    // A crash halfway through a line: the next answer still is a line of its own.
    QTemporaryDir map;
    const Antwoord eerste = antwoord(QStringLiteral("kind-1"), QStringLiteral("2027-01-04T10:00:00"),
                                     QStringLiteral("wortel"), Uitkomst::Goed);
    // This has to be the writer's own file: same child, same computer id, same day. With another
    // id the writer would start a fresh file and not meet the half line.
    const QString pad =
        Antwoorden::bestand(map.path(), QStringLiteral("kind-1"), QStringLiteral("aaaa"), eerste.tijd.date());
    // One whole line, then the first twenty bytes of another without its newline.
    schrijfBestand(pad, Antwoorden::regel(eerste) + Antwoorden::regel(eerste).left(20));
    Antwoorden::Schrijver schrijver(map.path(), QStringLiteral("aaaa"));
    Antwoord tweede = eerste;
    tweede.woord = QStringLiteral("prei");
    tweede.tijd = tweede.tijd.addSecs(5);
    QVERIFY(schrijver.schrijf(tweede));
    const Antwoorden::Lezing lezing = Antwoorden::lees(map.path(), {QStringLiteral("kind-1")});
    QCOMPARE(lezing.antwoorden.size(), 2);
    QCOMPARE(lezing.antwoorden.at(1).woord, QStringLiteral("prei"));
    // The half line stays in the file and is counted once. Had the new answer been glued to it,
    // the two together would be one unreadable line and just one answer would be left.
    QCOMPARE(lezing.overgeslagen, 1);
}

void tst_klas::namenZijnTekst_data()
{
    QTest::addColumn<QString>("naam");
    QTest::newRow("schuine streep") << "../../etc/passwd";
    QTest::newRow("twee puntjes") << "..";
    QTest::newRow("absoluut") << "/tmp/noor";
    QTest::newRow("stuurtekens") << "No\x01or\tx\n";
    // The longest name allowed; dubbeleNaamGeweigerd() shows that 201 characters are refused.
    QTest::newRow("200 tekens") << QString(200, QLatin1Char('a'));
    QTest::newRow("backslash") << "C:\\Windows";
}

void tst_klas::namenZijnTekst()
{
    QFETCH(QString, naam);
    QTemporaryDir map;
    Klas klas;
    QString fout;
    QVERIFY2(klas.voegToe(naam, QStringLiteral("appel"), &fout), qPrintable(fout));
    const Klas::Kind kind = klas.kinderen.constFirst();
    // The id becomes a folder name, so it has to pass isVeiligId() and may not contain what was
    // typed as the name.
    QVERIFY(Klas::isVeiligId(kind.id));
    QVERIFY(!kind.id.contains(naam.trimmed()));
    QVERIFY(klas.schrijf(map.path(), &fout));
    Antwoorden::Schrijver schrijver(map.path(), QStringLiteral("aaaa"));
    QVERIFY(schrijver.schrijf(
        antwoord(kind.id, QStringLiteral("2027-01-04T10:00:00"), QStringLiteral("ui"), Uitkomst::Goed)));
    // Nothing was written outside the class folder, and only under the id.
    QDirIterator alles(map.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    // Hidden entries are listed as well, so a temporary file left behind would show up as a fifth
    // path.
    QStringList paden;
    while (alles.hasNext())
        paden << QDir(map.path()).relativeFilePath(alles.next());
    // The iterator promises no order. Once sorted, a folder comes right before what is in it,
    // whatever the id turns out to be.
    paden.sort();
    QCOMPARE(paden, (QStringList{QStringLiteral("antwoorden"), QStringLiteral("antwoorden/") + kind.id,
                                 QDir(map.path())
                                     .relativeFilePath(Antwoorden::bestand(map.path(), kind.id, QStringLiteral("aaaa"),
                                                                           QDate(2027, 1, 4))),
                                 QStringLiteral("klas.json")}));
    const Klas::Lezing terug = Klas::lees(map.path());
    QCOMPARE(terug.overgeslagen, 0);
    // Names come back trimmed but otherwise whole: "No\x01or\tx\n" loses its last newline and
    // keeps the control characters inside.
    QCOMPARE(terug.klas.kinderen.constFirst().naam, naam.trimmed());
}

void tst_klas::dubbeleNaamGeweigerd()
{
    Klas klas;
    QVERIFY(klas.voegToe(QStringLiteral("Noor"), QStringLiteral("appel")));
    QString fout;
    // Names are compared trimmed and without regard to case. The message has to show Noor as it is
    // stored, also when noor was typed, since contains() minds case here.
    for (const QString& zelfde : {QStringLiteral("Noor"), QStringLiteral("noor"), QStringLiteral(" NOOR  ")}) {
        QVERIFY(!klas.voegToe(zelfde, QStringLiteral("bal"), &fout));
        QVERIFY(fout.contains(QStringLiteral("Noor")));
    }
    // Trimming leaves nothing of this name; the one on the next line is a single character too
    // long.
    QVERIFY(!klas.voegToe(QStringLiteral("   "), QStringLiteral("bal"), &fout));
    QVERIFY(!klas.voegToe(QString(201, QLatin1Char('a')), QStringLiteral("bal"), &fout));
    QVERIFY(klas.voegToe(QStringLiteral("Noor B."), QStringLiteral("bal")));
    // The refused attempts left no child behind.
    QCOMPARE(klas.kinderen.size(), 2);
    QVERIFY(klas.kinderen.at(0).id != klas.kinderen.at(1).id);
    // Renaming a child to its own name is no clash.
    QVERIFY(klas.naamProbleem(QStringLiteral("noor"), klas.kinderen.at(0).id).isEmpty());
    // appel and bal are in use by the two children, so of the three symbols offered only wolk
    // remains.
    QCOMPARE(klas.vrijeSymbolen({QStringLiteral("appel"), QStringLiteral("bal"), QStringLiteral("wolk")}),
             QStringList{QStringLiteral("wolk")});
}

void tst_klas::klasbestandMetFouten()
{
    // Five of the seven entries are bad, each in its own way: an id that is a path, an id used
    // before, a name that differs from Noor only in case, an empty name, and a value that is not
    // an object. The higher version and the unknown foto are no reason to refuse anything.
    const QByteArray json = R"({"versie": 7, "opMaat": false, "kinderen": [
        {"id": "kind-1", "naam": "Noor", "symbool": "appel"},
        {"id": "../kind-2", "naam": "Sem", "symbool": "bal"},
        {"id": "kind-1", "naam": "Tweede", "symbool": "bal"},
        {"id": "kind-3", "naam": "noor", "symbool": "bal"},
        {"id": "kind-4", "naam": "", "symbool": "bal"},
        "geen kind",
        {"id": "kind-5", "naam": "Lina", "symbool": "wolk", "foto": "nieuw.png"}
    ]})";
    const Klas::Lezing lezing = Klas::uitJson(json);
    QVERIFY(lezing.gevonden);
    QCOMPARE(lezing.overgeslagen, 5);
    QVERIFY(!lezing.melding.isEmpty());
    QCOMPARE(lezing.klas.kinderen.size(), 2);
    // Of two entries with the same id or name the first one stays, so Noor is kept and Tweede and
    // noor are the ones skipped.
    QCOMPARE(lezing.klas.kinderen.at(0).naam, QStringLiteral("Noor"));
    QCOMPARE(lezing.klas.kinderen.at(1).naam, QStringLiteral("Lina"));
    QVERIFY(!lezing.klas.opMaat);

    // Sixty bytes stop inside the list of children. Text that is not whole JSON gives no class at
    // all, where a bad entry costs only that entry. A folder that does not exist gives no class
    // either.
    const Klas::Lezing afgebroken = Klas::uitJson(json.left(60));
    QVERIFY(!afgebroken.gevonden);
    QVERIFY(!afgebroken.melding.isEmpty());
    QVERIFY(!Klas::lees(QStringLiteral("/nergens/een/klas")).gevonden);
}

// One child, or one line, is not "1 kinderen".
void tst_klas::overgeslagenGeteld_data()
{
    QTest::addColumn<int>("kapot");
    QTest::addColumn<QString>("kinderen");
    QTest::addColumn<QString>("regels");
    // Verb, pronoun and ending all change with the number, so both sentences are compared whole
    // for each count.
    QTest::newRow("een") << 1
                         << "In het klasbestand staat 1 kind dat niet gelezen kon worden; open de klas in de "
                            "lesmaker om het na te kijken."
                         << "1 regel in de antwoorden van de klas kon niet gelezen worden en is overgeslagen.";
    QTest::newRow("twee") << 2
                          << "In het klasbestand staan 2 kinderen die niet gelezen konden worden; open de klas in "
                             "de lesmaker om ze na te kijken."
                          << "2 regels in de antwoorden van de klas konden niet gelezen worden en zijn overgeslagen.";
}

void tst_klas::overgeslagenGeteld()
{
    QFETCH(int, kapot);
    QFETCH(QString, kinderen);
    QFETCH(QString, regels);
    // The list is still open here: the loop adds entries to it and "]}" closes it at the moment of
    // parsing.
    QByteArray json = R"({"versie": 1, "kinderen": [{"id": "kind-1", "naam": "Noor", "symbool": "appel"})";
    QByteArray tsv = "1\t2027-01-04T10:00:00\tl\tLes\t1\twortel\twortel\tgoed\t1.5\n";
    for (int i = 0; i < kapot; ++i) {
        // Skipped for its id, which Noor already has. With kapot = 2 that leaves one child kept
        // and two skipped.
        json += R"(, {"id": "kind-1", "naam": "Dubbel", "symbool": "bal"})";
        tsv += "kapot\n";
    }
    QCOMPARE(Klas::uitJson(json + "]}").melding, kinderen);
    QTemporaryDir map;
    schrijfBestand(map.filePath(QStringLiteral("antwoorden/kind-1/2027-01-04-aaaa.tsv")), tsv);
    QCOMPARE(Antwoorden::lees(map.path(), {QStringLiteral("kind-1")}).melding(), regels);
}

void tst_klas::klasHeenEnTerug()
{
    QTemporaryDir map;
    Klas klas;
    klas.voegToe(QStringLiteral("Noor"), QStringLiteral("appel"));
    klas.voegToe(QStringLiteral("Sem"), QStringLiteral("bal"));
    klas.opMaat = false;
    // The slash stays in the name; only the folder below has an underscore in its place.
    klas.naam = QStringLiteral("Groep 1/2 B (2)");
    QString fout;
    // nieuw does not exist yet, so schrijf() has to make both folders.
    const QString pad = map.filePath(QStringLiteral("nieuw/Groep 1_2 B (2)"));
    QVERIFY(klas.schrijf(pad, &fout));
    const Klas::Lezing terug = Klas::lees(pad);
    QVERIFY(terug.gevonden);
    QVERIFY(terug.melding.isEmpty());
    QCOMPARE(terug.klas.kinderen, klas.kinderen);
    QCOMPARE(terug.klas.opMaat, false);
    QCOMPARE(terug.klas.naam, klas.naam);
    // A name in the class file goes before the name of the folder.
    QCOMPARE(terug.klas.getoondeNaam(pad), klas.naam);
    // A fresh class practises each child's own words; one without a name
    // shows its folder's.
    const Klas::Lezing kaal = Klas::uitJson(R"({"kinderen": []})");
    // opMaat is true when the file does not mention it. That is why the class above is stored with
    // false: a lost value would come back as true and be noticed.
    QVERIFY(kaal.klas.opMaat);
    QCOMPARE(kaal.klas.getoondeNaam(QStringLiteral("/ergens/Vlinders")), QStringLiteral("Vlinders"));
}

void tst_klas::alleenLezenMap()
{
    // Stands before the skip, so it holds for root as well: a class folder that does not exist
    // counts as not writable.
    QVERIFY(!Antwoorden::Schrijver(QStringLiteral("/nergens/een/klas"), QStringLiteral("aaaa")).kanSchrijven());
    // Permission bits do not hold root back, so the checks below would fail for that user.
    if (::geteuid() == 0)
        QSKIP("root writes everywhere");
    QTemporaryDir map;
    QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("antwoorden"))));
    // Reading and entering stay allowed; what fails is making something new inside, such as the
    // folder of kind-1.
    QFile::setPermissions(map.filePath(QStringLiteral("antwoorden")), QFile::ReadOwner | QFile::ExeOwner);
    Antwoorden::Schrijver schrijver(map.path(), QStringLiteral("aaaa"));
    QVERIFY(!schrijver.kanSchrijven());
    QVERIFY(!schrijver.schrijf(antwoord(QStringLiteral("kind-1"), QStringLiteral("2027-01-04T10:00:00"),
                                        QStringLiteral("ui"), Uitkomst::Goed)));
    QFile::setPermissions(map.filePath(QStringLiteral("antwoorden")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same Schrijver now says yes, so the earlier no must not be remembered.
    QVERIFY(schrijver.kanSchrijven());
}

// Uses the file size limit of the process in place of a full disk: a write that crosses
// RLIMIT_FSIZE is cut short at the limit, and one that starts there fails with EFBIG.
void tst_klas::volMiddenInRegel()
{
    // The disk fills halfway through an answer: that answer is refused whole,
    // and no half line is left for the reader to count as unreadable.
    QTemporaryDir map;
    Antwoord een = antwoord(QStringLiteral("kind-1"), QStringLiteral("2027-01-04T10:00:00"), QStringLiteral("wortel"),
                            Uitkomst::Goed);
    Antwoorden::Schrijver schrijver(map.path(), QStringLiteral("aaaa"));
    QVERIFY(schrijver.schrijf(een));
    const QString pad = Antwoorden::bestand(map.path(), een.kind, QStringLiteral("aaaa"), een.tijd.date());
    // Taken after the first answer is in: the limit is counted from here, and the file has to be
    // back at this size after the failure.
    const qint64 voor = QFileInfo(pad).size();
    Antwoord twee = een;
    twee.woord = QStringLiteral("prei");
    twee.tijd = een.tijd.addSecs(5);
    // The limit leaves room for twenty bytes, so a line of that length or shorter would simply fit
    // and prove nothing.
    QVERIFY(Antwoorden::regel(twee).size() > 20);

    rlimit grens{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &grens) == 0);
    // Crossing the limit also raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error instead.
    const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit halverwege = grens;
    // Only the soft limit drops. A process without privileges may raise that again up to the hard
    // limit, but could not raise a lowered hard limit.
    halverwege.rlim_cur = rlim_t(voor + 20);
    QString oorzaak;
    // Starts as true, so the test fails instead of passing if the limit could not be set.
    bool geschreven = true;
    if (::setrlimit(RLIMIT_FSIZE, &halverwege) == 0) {
        // The outcome is kept and checked only after limit and signal are back. A failing QVERIFY
        // returns on the spot, and in between it would leave the rest of the process with the
        // small limit.
        geschreven = schrijver.schrijf(twee, &oorzaak);
        ::setrlimit(RLIMIT_FSIZE, &grens);
    }
    std::signal(SIGXFSZ, vorigSignaal);
    QVERIFY(!geschreven);
    QCOMPARE(oorzaak, QStringLiteral("het bestand is te groot voor deze schijf"));
    // The twenty bytes that did fit have been taken off again.
    QCOMPARE(QFileInfo(pad).size(), voor);

    // Once there is room again, the same answer goes in as a line of its own.
    QVERIFY(schrijver.schrijf(twee));
    const Antwoorden::Lezing lezing = Antwoorden::lees(map.path(), {een.kind});
    QCOMPARE(lezing.overgeslagen, 0);
    QCOMPARE(lezing.antwoorden.size(), 2);
    QCOMPARE(lezing.antwoorden.at(1).woord, QStringLiteral("prei"));
}

void tst_klas::voortgangAlsCsv()
{
    Klas klas;
    // The semicolon and the quotes in this name force quoting: the whole field goes between quotes
    // and the ones inside are doubled.
    klas.voegToe(QStringLiteral("Noor; de \"eerste\""), QStringLiteral("appel"));
    klas.voegToe(QStringLiteral("Sem"), QStringLiteral("bal"));
    const QString noor = klas.kinderen.at(0).id;
    const QList<Antwoord> antwoorden{
        antwoord(noor, QStringLiteral("2027-01-04T10:00:00"), QStringLiteral("wortel"), Uitkomst::Goed),
        antwoord(noor, QStringLiteral("2027-01-05T10:00:00"), QStringLiteral("wortel"), Uitkomst::Goed),
        antwoord(noor, QStringLiteral("2027-01-05T10:01:00"), QStringLiteral("prei"), Uitkomst::TijdOm),
        antwoord(noor, QStringLiteral("2027-01-06T10:00:00"), QStringLiteral("wortel"), Uitkomst::Fout),
        antwoord(noor, QStringLiteral("2027-01-07T10:00:00"), QStringLiteral("wortel"), Uitkomst::Goed),
    };
    const QByteArray csv = Voortgang::csv(klas, antwoorden);
    // wortel was asked four times: right on the 4th, 5th and 7th, wrong on the 6th. For prei,
    // running out of time counts under fout. The words of a child are sorted, so prei comes before
    // wortel, which was answered first. Sem has no answers and still gets a row for both words,
    // with zeros and an empty date.
    QCOMPARE(csv, QByteArray("kind;woord;gevraagd;goed;fout;laatst;doos\n"
                             "\"Noor; de \"\"eerste\"\"\";prei;1;0;1;2027-01-05;1\n"
                             "\"Noor; de \"\"eerste\"\"\";wortel;4;3;1;2027-01-07;2\n"
                             "Sem;prei;0;0;0;;0\n"
                             "Sem;wortel;0;0;0;;0\n"));
}

void tst_klas::standaardMap_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("map");
    QTest::newRow("gewoon") << "Groep 1 Vlinders"
                            << "Groep 1 Vlinders";
    // Each of the six characters in ../../ becomes an underscore, so nothing is left that climbs
    // out of the folder.
    QTest::newRow("schuine strepen") << "../../etc"
                                     << "______etc";
    // A leading dot would make the folder a hidden one.
    QTest::newRow("verborgen") << ".klas"
                               << "_klas";
    QTest::newRow("alleen punten") << ".."
                                   << "__";
    // Without a name there is still a folder of its own, so the result is not the klassen folder
    // itself.
    QTest::newRow("leeg") << ""
                          << "klas";
    QTest::newRow("stuurtekens") << "a\nb\tc"
                                 << "a_b_c";
    // The number at the end stays, brackets and all, and keeps this class apart from one called
    // Groep 1/2 B.
    QTest::newRow("tweede") << "Groep 1/2 B (2)"
                            << "Groep 1_2 B (2)";
    QTest::newRow("haakjes") << "Groep 3 (ochtend)"
                             << "Groep 3 (ochtend)";
    // A long name is cut, its number kept: each copy a folder of its own.
    QTest::newRow("lang met nummer") << QString(70, QLatin1Char('x')) + QStringLiteral(" (12)")
                                     << QString(60, QLatin1Char('x')) + QStringLiteral(" (12)");
    // The slash has become an underscore, which is all that is left in front of the number.
    QTest::newRow("nummer zonder naam") << "/ (2)"
                                        << "_ (2)";
}

void tst_klas::standaardMap()
{
    QFETCH(QString, naam);
    QFETCH(QString, map);
    QTemporaryDir data;
    // Has to come before the call, because the path is worked out from the environment. The answer
    // is compared as text; the folder need not exist.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCOMPARE(Klas::standaardMap(naam), data.path() + QStringLiteral("/kwekelo/klassen/") + map);
}

void tst_klas::standaardMapZonderThuis()
{
    // Qt answers "/" without a home folder: no class folder is offered there.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
    // qgetenv() returns an empty array for a variable that is unset as well as for one that is
    // empty. This flag keeps the difference, so an unset variable is not put back as an empty one.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // Both have to go: XDG_DATA_HOME names the data folder directly, and without it the folder is
    // derived from HOME.
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    QString fout;
    const QString map = Klas::standaardMap(QStringLiteral("Groep 3"), &fout);
    // Put back before the first check, since a failing QCOMPARE returns at once and would leave
    // later tests without HOME.
    qputenv("HOME", home);
    if (hadXdg)
        qputenv("XDG_DATA_HOME", xdg);
    QCOMPARE(map, QString());
    QVERIFY2(fout.contains(QStringLiteral("geen eigen map")), qPrintable(fout));
}

void tst_klas::klasKlaargezet()
{
    QTemporaryDir config;
    // From here on confPad() points into the temporary folder, so the settings of whoever runs the
    // test play no part.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // No file has been written yet, and that simply means no class.
    QCOMPARE(Klaargezet::leesKlas(), QString());
    // The spaces around the value of klas are trimmed off. Both keys live in one file, and each
    // reader picks out its own: leesKlas() takes klas and lees() takes les.
    schrijfBestand(Klaargezet::confPad(), "les=/lessen/fruit\nklas= /school/klassen/vlinders \n");
    QCOMPARE(Klaargezet::leesKlas(), QStringLiteral("/school/klassen/vlinders"));
    QCOMPARE(Klaargezet::lees(), QStringLiteral("/lessen/fruit"));
}

// Makes a core application object but no GUI, so no display is needed. The moc include below
// belongs to the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(tst_klas)
#include "tst_klas.moc"
