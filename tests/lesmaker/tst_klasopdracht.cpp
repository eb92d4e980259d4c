// A class made and read without a window: --klas with --kind, --voortgang
// as CSV, and what the class folder holds when two games write into it at
// once, or one is killed while it writes.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include "inhoud/Paden.h"
#include "klas/Antwoorden.h"
#include "klas/Computer.h"
#include "klas/Klas.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/LesmakerOpdracht.h"
#include "shell/KlasSpel.h"

namespace {

// The test program started again as one game's writer: it appends answers
// for a child, one after the other, and says each once it is written.
constexpr const char* kSchrijver = "KWEKELO_TEST_SCHRIJVER";

// Body of the restarted process: main comes here instead of running the tests when kSchrijver is
// set. The variable holds folder, child and count joined by bars, such as "/tmp/x|kind-1|300".
// Ends with 0 after the last answer, or with 3 at the first one that could not be written; with
// count 0 the loop has no end of its own.
int alsSchrijver()
{
    const QStringList taak = qEnvironmentVariable(kSchrijver).split(QLatin1Char('|'));
    const QString map = taak.value(0), kind = taak.value(1);
    const int aantal = taak.value(2).toInt(); // 0: until killed
    Antwoorden::Schrijver schrijver(map, Computer::id());
    for (int n = 1; aantal == 0 || n <= aantal; ++n) {
        Antwoorden::Antwoord a;
        a.kind = kind;
        // One millisecond between answers, so that each of a run has its own time and answer 300
        // falls at 10:00:00.300, still on the same day.
        a.tijd = QDateTime(QDate(2027, 1, 4), QTime(10, 0)).addMSecs(n);
        a.lesId = QStringLiteral("les");
        a.lesNaam = QStringLiteral("Groenten");
        a.oefening = 1 + n % 2;
        // Computer id plus number makes the word unique among two writers running together;
        // tweeSpellenTegelijk counts on that when it expects one table row per answer.
        a.woord = QStringLiteral("woord %1 %2").arg(Computer::id()).arg(n);
        a.gekozen = a.woord;
        a.uitkomst = Antwoorden::Uitkomst::Goed;
        a.seconden = 1.5;
        if (!schrijver.schrijf(a))
            return 3;
        // Said only after schrijf succeeded, which is the promise killMidden checks: a number read
        // by the parent stands for an answer already written.
        std::printf("%d\n", n);
        // Output to a pipe is held back in a buffer. Unflushed, the numbers would reach the parent
        // late and be lost at a kill, and killMidden would count fewer answers than were written.
        std::fflush(stdout);
    }
    return 0;
}

// What one run of the lesson maker left behind: exit code, standard output and standard error,
// kept apart so that a test can demand that one of them is empty.
struct Uitvoer {
    int status = -1;
    QString uit;
    QString fout;
};

// Runs the real program and waits up to a minute for it. It inherits this process's environment,
// so the XDG_CONFIG_HOME set in initTestCase holds for it too. Arguments go as a list, with no
// shell between, so names need no quoting.
Uitvoer lesmaker(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(KWEKELO_LESMAKER), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A writer with a home of its own, as a game on another computer.
QProcess* schrijver(const QString& home, const QString& taak, QObject* ouder)
{
    // The parent object owns the process, so a test that stops early at a failed check still gets
    // it cleaned up; the tests delete it sooner when all goes well.
    auto* p = new QProcess(ouder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    // initTestCase set this variable for the whole test process. Left in, it would go before HOME
    // and give both writers the same settings folder, so they would no longer pass for two
    // computers.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // This is what sends the child into alsSchrijver; with the variable missing it would run the
    // whole test suite again.
    env.insert(QString::fromLatin1(kSchrijver), taak);
    p->setProcessEnvironment(env);
    // Returns without waiting for the child to run, which lets a test start two writers that
    // overlap.
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

} // namespace

// Qt Test runs initTestCase first and then the slots in order, once for each row where a slot has
// a _data partner. Tests that write make temporary folders of their own; what they share is the
// content folder, the settings folder and the environment.
class tst_klasopdracht : public QObject {
    Q_OBJECT
private:
    // Holds the symbol table and its picture folder. lesIdBlijftBijHernoemen also uses it as a
    // folder that has no lesson description.
    QTemporaryDir inhoud;
    // Stands in for the user's settings folder, so that neither this process nor the programs it
    // starts touch the real one.
    QTemporaryDir config;

    LesmakerOpdracht opdracht(const QStringList& args) { return LesmakerOpdracht::lees(args); }

private Q_SLOTS:
    void initTestCase()
    {
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // Symbols of a content folder of the test's own, in the table's order.
        QDir(inhoud.path()).mkpath(QStringLiteral("Data"));
        QDir(inhoud.path()).mkpath(QStringLiteral("Beeld"));
        QFile tabel(inhoud.filePath(QStringLiteral("Data/symbolen.tabel")));
        QVERIFY(tabel.open(QIODevice::WriteOnly));
        // Four lines, three usable symbols: the name that climbs out of the folder must be passed
        // over. klasMakenEnUitbreiden depends on exactly this, as its fourth child has to find the
        // table used up.
        tabel.write("appel\tappel\nbal\tbal\n../weg\tfout\nwolk\twolk\n");
        tabel.close();
        // Comes after the table is closed, so its text is on disk before anything looks it up.
        Paden::zetInhoudsMap(inhoud.path());
    }

    void lezen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("inTekst");
        // Copied to plain ints because a row's values must have the very type of their column, and
        // the column is int.
        const int klas = LesmakerOpdracht::Klas, voortgang = LesmakerOpdracht::Voortgang, fout = LesmakerOpdracht::Fout;
        QTest::newRow("klas") << QStringList{"--klas", "k", "--kind", "Noor", "--kind", "Sem"} << klas << "";
        QTest::newRow("voortgang") << QStringList{"--voortgang", "k"} << voortgang << "";
        QTest::newRow("voortgang in csv") << QStringList{"--voortgang", "k", "--csv", "v.csv"} << voortgang << "";
        QTest::newRow("klas zonder kind") << QStringList{"--klas", "k"} << fout << "minstens één --kind";
        QTest::newRow("kind zonder klas") << QStringList{"--kind", "Noor"} << fout << "--klas KLASMAP";
        QTest::newRow("csv bij klas") << QStringList{"--klas", "k", "--kind", "a", "--csv", "x"} << fout
                                      << "--csv hoort bij --voortgang";
        QTest::newRow("kind bij voortgang")
            << QStringList{"--voortgang", "k", "--kind", "a"} << fout << "--kind hoort bij --klas";
        QTest::newRow("allebei") << QStringList{"--klas", "k", "--voortgang", "k", "--kind", "a"} << fout
                                 << "--klas KLASMAP";
        QTest::newRow("met een les erbij") << QStringList{"--voortgang", "k", "les"} << fout << "--klas KLASMAP";
        // A second --klas is an error; it does not quietly replace the first.
        QTest::newRow("twee klassen") << QStringList{"--klas", "a", "--klas", "b", "--kind", "x"} << fout
                                      << "--klas KLASMAP";
    }

    void lezen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, soort);
        QFETCH(QString, inTekst);
        // Relative paths are made absolute against the current folder. Fixing it here turns "k"
        // into "/tmp/k" and "v.csv" into "/tmp/v.csv", wherever the test was started.
        QVERIFY(QDir::setCurrent(QStringLiteral("/tmp")));
        const LesmakerOpdracht o = opdracht(args);
        QCOMPARE(int(o.soort), soort);
        QVERIFY2(o.tekst.contains(inTekst), qPrintable(o.tekst));
        // A refused command line is judged by its message and status 2 alone; the other fields are
        // not looked at.
        if (soort == LesmakerOpdracht::Fout) {
            QCOMPARE(o.status, 2);
            return;
        }
        QCOMPARE(o.klasMap, QStringLiteral("/tmp/k"));
        if (soort == LesmakerOpdracht::Klas)
            QCOMPARE(o.kinderen, (QStringList{"Noor", "Sem"}));
        QCOMPARE(o.csv, args.contains(QStringLiteral("--csv")) ? QStringLiteral("/tmp/v.csv") : QString());
    }

    // Calls maakKlas in this process, with streams that write into strings, first for a new class
    // and then for the same folder again.
    void klasMakenEnUitbreiden()
    {
        QTemporaryDir map;
        QString u, f;
        QTextStream uit(&u), fout(&f);
        LesmakerOpdracht o = opdracht({"--klas", map.path(), "--kind", "Noor", "--kind", "../Sem"});
        QCOMPARE(maakKlas(o, uit, fout), 0);
        // "noor" differs from the present "Noor" only in case and is refused, yet the other two
        // names are still added. Status 1 tells of that partial result, and the class grows from 2
        // to 4 children.
        o = opdracht({"--klas", map.path(), "--kind", "noor", "--kind", "Lina", "--kind", "Bo"});
        QCOMPARE(maakKlas(o, uit, fout), 1);
        QVERIFY2(f.contains(QStringLiteral("\"noor\" niet toegevoegd")), qPrintable(f));
        // Symbols in the table's order, each once, the last child without one.
        const Klas::Lezing lezing = Klas::lees(map.path());
        QCOMPARE(lezing.klas.kinderen.size(), 4);
        QStringList namen, symbolen;
        for (const Klas::Kind& k : lezing.klas.kinderen) {
            namen << k.naam;
            symbolen << k.symbool;
        }
        // The odd name is kept as typed, and refusing "noor" uses up no symbol: Noor gets appel,
        // ../Sem bal, Lina wolk, and Bo finds none left.
        QCOMPARE(namen, (QStringList{"Noor", "../Sem", "Lina", "Bo"}));
        QCOMPARE(symbolen, (QStringList{"appel", "bal", "wolk", ""}));
        QVERIFY(f.contains(QStringLiteral("geen vrij symbool meer voor \"Bo\"")));
        QVERIFY(lezing.klas.opMaat);
        // Neither a leftover of saving nor a folder named after a child may show up beside the
        // class file.
        QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("klas.json")});
    }

    // A class's answers keep their lesson when the teacher renames it.
    void lesIdBlijftBijHernoemen()
    {
        QTemporaryDir map;
        Les les;
        les.naam = QStringLiteral("Fruit");
        for (const char* w : {"appel", "peer", "kers", "pruim"})
            les.woorden.append({QString::fromLatin1(w), QString::fromLatin1(w) + QStringLiteral(".png")});
        QString reden;
        QVERIFY2(LesMap::slaOp(map.path(), les, &reden), qPrintable(reden));
        // The id is taken from the saved folder, as a game would find it, and kept to compare with
        // after the renaming.
        const auto [id, naam] = KlasSpel::lesVan(map.path());
        QVERIFY(id.startsWith(QStringLiteral("les-")));
        QCOMPARE(naam, QStringLiteral("Fruit"));
        les.naam = QStringLiteral("Fruit van de markt");
        QVERIFY(LesMap::slaOp(map.path(), les, &reden));
        QCOMPARE(KlasSpel::lesVan(map.path()), std::make_pair(id, QStringLiteral("Fruit van de markt")));
        // Another lesson, another id.
        QTemporaryDir ander;
        // The same lesson object saved elsewhere must get a different id, so the id belongs to the
        // folder and not to the name or the words.
        QVERIFY(LesMap::slaOp(ander.path(), les, &reden));
        QVERIFY(KlasSpel::lesVan(ander.path()).first != id);
        // A teacher's copy of content without a description: no id, the folder's name.
        QCOMPARE(KlasSpel::lesVan(inhoud.path()), std::make_pair(QString(), QDir(inhoud.path()).dirName()));
    }

    void kapotteKlasBlijftStaan()
    {
        QTemporaryDir map;
        QFile bestand(map.filePath(QStringLiteral("klas.json")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        // Breaks off after the first child, with the list and the object still open, so it is not
        // valid JSON although a child can be read in it by eye.
        const QByteArray kapot = R"({"kinderen": [{"id": "kind-1", "naam": "Noor", "symbool": "appel"},)";
        bestand.write(kapot);
        bestand.close();
        const Uitvoer u = lesmaker({"--klas", map.path(), "--kind", "Sem"});
        QCOMPARE(u.status, 2);
        QVERIFY(u.fout.contains(QStringLiteral("Er is niets veranderd")));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // Compared byte for byte: adding Sem must not repair, shorten or rewrite a file that could
        // not be read.
        QCOMPARE(bestand.readAll(), kapot);
        QCOMPARE(lesmaker({"--voortgang", map.path()}).status, 2);
    }

    // A class or a progress table that cannot be written: the line says why
    // in Dutch (the system's own words go to a line of their own).
    void nietTeSchrijven_data()
    {
        QTest::addColumn<bool>("klas"); // --klas; else --voortgang with --csv
        QTest::addColumn<QString>("pad");
        QTest::newRow("klas achter een bestand") << true << "bestand/klas";
        QTest::newRow("tabel achter een bestand") << false << "bestand/v.csv";
    }

    void nietTeSchrijven()
    {
        QFETCH(bool, klas);
        QFETCH(QString, pad);
        QTemporaryDir map;
        QFile bestand(map.filePath(QStringLiteral("bestand")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        const QString klasMap = map.filePath(QStringLiteral("klas"));
        // Made for both rows, though only the table row uses it: --voortgang needs a readable
        // class to get as far as writing its CSV.
        QCOMPARE(lesmaker({"--klas", klasMap, "--kind", "Noor"}).status, 0);
        const QString doel = map.filePath(pad);
        const Uitvoer u =
            klas ? lesmaker({"--klas", doel, "--kind", "Sem"}) : lesmaker({"--voortgang", klasMap, "--csv", doel});
        QCOMPARE(u.status, 2);
        // The path in the message is the file that was to be written: for a class that is
        // klas.json inside the wanted folder, for a table the CSV itself.
        const QString regel = QStringLiteral("kwekelo-lesmaker: %1 kon niet opgeslagen worden: de map kan niet gemaakt "
                                             "worden: er staat een bestand waar een map moet zijn")
                                  .arg(klas ? doel + QStringLiteral("/klas.json") : doel);
        QVERIFY2(u.fout.contains(regel), qPrintable(u.fout));
    }

    // The checker reads a class folder as a class: what it cannot read is
    // counted, the rest is fine.
    void controleVanEenKlas()
    {
        QTemporaryDir map;
        QCOMPARE(lesmaker({"--klas", map.path(), "--kind", "Noor"}).status, 0);
        QProcess controle;
        controle.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo-controle"), {map.path()});
        QVERIFY(controle.waitForFinished(60000));
        QCOMPARE(controle.exitCode(), 0);
        QVERIFY(QString::fromUtf8(controle.readAllStandardOutput()).contains(QStringLiteral("alles is in orde")));

        QDir().mkpath(map.filePath(QStringLiteral("antwoorden/kind-1")));
        QFile kapot(map.filePath(QStringLiteral("antwoorden/kind-1/2027-01-04-aaaa.tsv")));
        QVERIFY(kapot.open(QIODevice::WriteOnly));
        // Written by hand to control the damage: one whole answer of nine fields split by tabs,
        // then two lines without a tab. Hence "2 regels" skipped beside 1 child and 1 answer
        // below.
        kapot.write("1\t2027-01-04T10:00:00\tl\tLes\t1\tui\tui\tgoed\t1.0\nrommel\nnog meer\n");
        kapot.close();
        controle.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo-controle"), {map.path()});
        QVERIFY(controle.waitForFinished(60000));
        QCOMPARE(controle.exitCode(), 1);
        const QString uit = QString::fromUtf8(controle.readAllStandardOutput());
        QVERIFY2(uit.contains(QStringLiteral("2 regels")) && uit.contains(QStringLiteral("1 kind en 1 antwoord;")),
                 qPrintable(uit));

        QFile::remove(map.filePath(QStringLiteral("klas.json")));
        QFile leeg(map.filePath(QStringLiteral("klas.json")));
        QVERIFY(leeg.open(QIODevice::WriteOnly));
        leeg.write("{kapot");
        leeg.close();
        controle.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo-controle"), {map.path()});
        QVERIFY(controle.waitForFinished(60000));
        QCOMPARE(controle.exitCode(), 2);
    }

    // Two games with homes of their own write one child's answers into one
    // folder at the same time; none is lost, and each wrote its own file.
    void tweeSpellenTegelijk()
    {
        QTemporaryDir map, thuis1, thuis2;
        QCOMPARE(lesmaker({"--klas", map.path(), "--kind", "Noor"}).status, 0);
        const QString noor = Klas::lees(map.path()).klas.kinderen.constFirst().id;
        constexpr int kAantal = 300;
        const QString taak = map.path() + QLatin1Char('|') + noor + QStringLiteral("|%1").arg(kAantal);
        QProcess* een = schrijver(thuis1.path(), taak, this);
        // Started before the first is waited for; waiting in between would make the writers take
        // turns and prove nothing about writing at once.
        QProcess* twee = schrijver(thuis2.path(), taak, this);
        QVERIFY(een->waitForFinished(60000) && twee->waitForFinished(60000));
        QCOMPARE(een->exitCode(), 0);
        QCOMPARE(twee->exitCode(), 0);
        // One file per writer. A single file would mean that both had the same computer id and
        // shared it.
        QCOMPARE(QDir(map.filePath(QStringLiteral("antwoorden/") + noor)).entryList(QDir::Files).size(), 2);

        const Uitvoer u = lesmaker({"--voortgang", map.path()});
        QCOMPARE(u.status, 0);
        QVERIFY2(u.fout.isEmpty(), qPrintable(u.fout));
        // The output ends in a newline, and the empty piece after it must not count as a row.
        // Taking off the heading next leaves one row per word.
        QStringList regels = u.uit.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(regels.takeFirst(), QStringLiteral("kind;woord;gevraagd;goed;fout;laatst;doos"));
        int gevraagd = 0;
        // Fields count from 0, so section 2 is "gevraagd". With unique words each row should add
        // 1, and 600 rows should add up to 600; a lost answer lowers the sum.
        for (const QString& r : std::as_const(regels))
            gevraagd += r.section(QLatin1Char(';'), 2, 2).toInt();
        qInfo("figure: %d answers written by two games at once, %d counted by --voortgang", 2 * kAantal, gevraagd);
        QCOMPARE(gevraagd, 2 * kAantal);
        QCOMPARE(int(regels.size()), 2 * kAantal);
        delete een;
        delete twee;
    }

    // A game killed (kill -9) while it writes loses at most the answer it
    // was writing.
    void killMidden()
    {
        // One home for all five rounds, so each new game is the same computer coming back after a
        // kill.
        QTemporaryDir map, thuis;
        // Count 0 keeps the writer going until the kill. No class is made here; the child's id is
        // simply passed to the writer and later to the reader.
        const QString taak = map.path() + QStringLiteral("|kind-1|0");
        int bevestigd = 0;
        for (int ronde = 0; ronde < 5; ++ronde) {
            QProcess* p = schrijver(thuis.path(), taak, this);
            QVERIFY(p->waitForStarted());
            QByteArray gezegd;
            // The macro evaluates its expression again and again, and each time adds the new
            // output to gezegd. Waiting for a first number makes sure the kill hits a game that is
            // writing, not one still starting.
            QTRY_VERIFY_WITH_TIMEOUT((gezegd += p->readAllStandardOutput()).count('\n') > 0, 10000);
            // 20, 35, 50, 65 and 80 ms, so that the kills fall at different points in the writing.
            QTest::qWait(20 + 15 * ronde);
            p->kill();
            QVERIFY(p->waitForFinished(10000));
            // Numbers sent just before the kill are still in the pipe; leaving them out would make
            // the count of said answers too low and break the upper bound below.
            gezegd += p->readAllStandardOutput();
            // Each number said was written before it was said.
            bevestigd += gezegd.count('\n');
            delete p;
        }
        // Every round starts at 1 again, so words and times repeat between rounds. The count can
        // only hold if the reader keeps such repeats as separate answers.
        const Antwoorden::Lezing lezing = Antwoorden::lees(map.path(), {QStringLiteral("kind-1")});
        // Each game killed may have written one answer it did not say yet,
        // or cut one line short, which the next game ended.
        QVERIFY2(lezing.antwoorden.size() >= bevestigd && lezing.antwoorden.size() <= bevestigd + 5,
                 qPrintable(QStringLiteral("%1 kept, %2 said").arg(lezing.antwoorden.size()).arg(bevestigd)));
        QVERIFY2(lezing.overgeslagen <= 5, qPrintable(QString::number(lezing.overgeslagen)));
        qInfo("figure: %d answers kept, %d cut short by 5 kills", int(lezing.antwoorden.size()), lezing.overgeslagen);
    }
};

// Written out instead of using Qt's ready-made test main, because the same program must also serve
// as the writer.
int main(int argc, char** argv)
{
    // Decided before any application object exists, as there can be one at a time and the writer
    // does without the GUI one, which would need a display platform.
    if (qEnvironmentVariableIsSet(kSchrijver)) {
        QCoreApplication app(argc, argv);
        return alsSchrijver();
    }
    QGuiApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, along with any writer processes it
    // still owns.
    tst_klasopdracht t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_klasopdracht.moc"
