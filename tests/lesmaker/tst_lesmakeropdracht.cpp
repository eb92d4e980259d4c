// The lesson maker's command line: each form, a wrong option, a missing
// argument. The built program's answers without a display are in
// tst_opdrachtregel, beside the other programs'.
#include <QtTest>

#include "KwekeloConfig.h"
#include "lesmaker/LesmakerOpdracht.h"
#include "toolkit/CommandLine.h"

// Feeds argument lists to LesmakerOpdracht::lees and compares the command that comes back with a
// table. lezen_data fills the table, a row per command line, and QtTest runs lezen once for every
// row. Rows that end in Tonen or Fout are checked on kind, status and a piece of the text; the
// others must print nothing and are checked on paths, name and the questions flag too.
// initTestCase has to come first, because the rows expect Dutch messages and paths made absolute
// from /tmp.
class TestLesmakerOpdracht : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The parser's own messages come in Dutch, as in the program.
    void initTestCase()
    {
        QVERIFY(installDutchQtTranslations());
        // Relative arguments are expected back as absolute paths, so the working directory is
        // pinned: "les" must become /tmp/les wherever the test is started from.
        QVERIFY(QDir::setCurrent(QStringLiteral("/tmp")));
    }

    void lezen_data()
    {
        // Names and types here must match the QFETCH lines in lezen, and the rows stream their
        // values in this order.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("inTekst");   // a piece of the text printed, in any case
        QTest::addColumn<QStringList>("paden"); // lesMap, plaatjesMap, bestand, naam
        // QtTest checks the type of what is streamed into a row against its column. The column
        // soort is an int, so the enum values are first put in ints.
        const int venster = LesmakerOpdracht::Venster, maak = LesmakerOpdracht::Maak,
                  exporteer = LesmakerOpdracht::Exporteer, importeer = LesmakerOpdracht::Importeer,
                  tonen = LesmakerOpdracht::Tonen, fout = LesmakerOpdracht::Fout;
        // For the row without arguments this is a real expectation: a window with no lesson. In
        // the Tonen and Fout rows it just fills the column, since lezen returns before it compares
        // the paths.
        const QStringList geen{"", "", "", ""};
        QTest::newRow("niets") << QStringList{} << venster << 0 << "" << geen;
        QTest::newRow("lesmap") << QStringList{"lessen/Fruit"} << venster << 0 << ""
                                << QStringList{"/tmp/lessen/Fruit", "", "", ""};
        QTest::newRow("gedeelde les") << QStringList{"/media/stick/Fruit.kwekeles"} << venster << 0 << ""
                                      << QStringList{"/media/stick/Fruit.kwekeles", "", "", ""};
        QTest::newRow("twee lesmappen") << QStringList{"a", "b"} << fout << 2 << "hoogstens één lesmap" << geen;
        // The slash at the end is dropped from the folder, and the apostrophe in it is kept.
        QTest::newRow("maak") << QStringList{"--maak", "les", "/foto's/tuin/"} << maak << 0 << ""
                              << QStringList{"/tmp/les", "/foto's/tuin", "", ""};
        // The spaces around the name are trimmed.
        QTest::newRow("maak met naam") << QStringList{"--maak", "les", "fotos", "--naam", " De schooltuin "} << maak
                                       << 0 << "" << QStringList{"/tmp/les", "/tmp/fotos", "", "De schooltuin"};
        QTest::newRow("naam voor maak") << QStringList{"--naam", "Tuin", "--maak", "les", "fotos"} << maak << 0 << ""
                                        << QStringList{"/tmp/les", "/tmp/fotos", "", "Tuin"};
        // One folder too few and, in the next row, one too many get the same message: --maak takes
        // exactly two.
        QTest::newRow("maak zonder plaatjesmap")
            << QStringList{"--maak", "les"} << fout << 2 << "--maak heeft een lesmap en een plaatjesmap nodig" << geen;
        QTest::newRow("maak met drie mappen") << QStringList{"--maak", "a", "b", "c"} << fout << 2
                                              << "--maak heeft een lesmap en een plaatjesmap nodig" << geen;
        QTest::newRow("naam zonder naam")
            << QStringList{"--maak", "les", "fotos", "--naam"} << fout << 2 << "naam" << geen;
        // Two spaces trim to nothing, which counts as no name.
        QTest::newRow("naam leeg") << QStringList{"--maak", "les", "fotos", "--naam", "  "} << fout << 2
                                   << "na --naam hoort een naam" << geen;
        QTest::newRow("naam zonder maak")
            << QStringList{"les", "--naam", "Tuin"} << fout << 2 << "--naam hoort bij --maak" << geen;
        QTest::newRow("exporteer") << QStringList{"--exporteer", "les", "Fruit.kwekeles"} << exporteer << 0 << ""
                                   << QStringList{"/tmp/les", "", "/tmp/Fruit.kwekeles", ""};
        QTest::newRow("exporteer zonder bestand") << QStringList{"--exporteer", "les"} << fout << 2
                                                  << "--exporteer heeft een lesmap en een bestand nodig" << geen;
        QTest::newRow("importeer") << QStringList{"--importeer", "Fruit.kwekeles"} << importeer << 0 << ""
                                   << QStringList{"", "", "/tmp/Fruit.kwekeles", ""};
        // The file comes first on this command line and the folder second, the reverse of
        // --exporteer, yet the folder still ends up in lesMap.
        QTest::newRow("importeer in een map")
            << QStringList{"--importeer", "Fruit.kwekeles", "/school/lessen"} << importeer << 0 << ""
            << QStringList{"/school/lessen", "", "/tmp/Fruit.kwekeles", ""};
        QTest::newRow("importeer zonder bestand")
            << QStringList{"--importeer"} << fout << 2 << "--importeer heeft een bestand nodig" << geen;
        // One file would be enough for --importeer; it is the second command beside it that makes
        // this an error.
        QTest::newRow("importeer met maak")
            << QStringList{"--importeer", "a", "--maak"} << fout << 2 << "--importeer heeft een bestand nodig" << geen;
        const int afdrukken = LesmakerOpdracht::Afdrukken;
        QTest::newRow("afdrukken") << QStringList{"--afdrukken", "lessen/Fruit", "fruit.pdf"} << afdrukken << 0 << ""
                                   << QStringList{"/tmp/lessen/Fruit", "", "/tmp/fruit.pdf", ""};
        QTest::newRow("afdrukken met vragen")
            << QStringList{"--met-vragen", "--afdrukken", "les", "/stick/les.pdf"} << afdrukken << 0 << ""
            << QStringList{"/tmp/les", "", "/stick/les.pdf", ""};
        QTest::newRow("afdrukken zonder bestand") << QStringList{"--afdrukken", "les"} << fout << 2
                                                  << "--afdrukken heeft een lesmap en een PDF-bestand nodig" << geen;
        QTest::newRow("afdrukken met maak") << QStringList{"--afdrukken", "les", "les.pdf", "--maak"} << fout << 2
                                            << "--afdrukken heeft een lesmap en een PDF-bestand nodig" << geen;
        QTest::newRow("met-vragen zonder afdrukken")
            << QStringList{"les", "--met-vragen"} << fout << 2 << "--met-vragen hoort bij --afdrukken" << geen;
        QTest::newRow("onbekende optie") << QStringList{"--snel"} << fout << 2 << "onbekende optie" << geen;
        QTest::newRow("onbekende optie na maak")
            << QStringList{"--maak", "les", "fotos", "-x"} << fout << 2 << "onbekende optie" << geen;
        QTest::newRow("hulp") << QStringList{"--help"} << tonen << 0
                              << "kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]" << geen;
        QTest::newRow("hulp kort") << QStringList{"-h"} << tonen << 0 << "--importeer" << geen;
        // Asking for help wins over an incomplete command: without --help these arguments give
        // status 2, as in "maak zonder plaatjesmap".
        QTest::newRow("hulp na maak") << QStringList{"--maak", "les", "--help"} << tonen << 0 << "Afsluitstatus"
                                      << geen;
        // The compiler joins the adjacent literals, so KWEKELO_VERSION must itself be a string
        // literal.
        QTest::newRow("versie kort") << QStringList{"-v"} << tonen << 0 << "kwekelo-lesmaker " KWEKELO_VERSION "\n"
                                     << geen;
        QTest::newRow("naam met =") << QStringList{"--maak", "les", "fotos", "--naam=Tuin"} << maak << 0 << ""
                                    << QStringList{"/tmp/les", "/tmp/fotos", "", "Tuin"};
        // After a bare -- the parser takes what follows as plain arguments, so --maak is here the
        // name of a folder under /tmp.
        QTest::newRow("na -- is alles een map")
            << QStringList{"--", "--maak"} << venster << 0 << "" << QStringList{"/tmp/--maak", "", "", ""};
        // The same arguments as "onbekende optie": a row looks for one piece of text, so the
        // pointer to the help needs a row of its own.
        QTest::newRow("fout wijst naar de uitleg")
            << QStringList{"--snel"} << fout << 2 << "Meer uitleg: kwekelo-lesmaker --help" << geen;
        QTest::newRow("versie") << QStringList{"--version"} << tonen << 0 << "kwekelo-lesmaker " KWEKELO_VERSION "\n"
                                << geen;
    }
    void lezen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, soort);
        QFETCH(int, status);
        QFETCH(QString, inTekst);
        QFETCH(QStringList, paden);
        const LesmakerOpdracht o = LesmakerOpdracht::lees(args);
        QCOMPARE(int(o.soort), soort);
        QCOMPARE(o.status, status);
        // An empty inTekst is found in any text, so rows that expect no output pass here and are
        // held to it by the isEmpty check below.
        QVERIFY2(o.tekst.contains(inTekst, Qt::CaseInsensitive), qPrintable(o.tekst));
        if (soort == LesmakerOpdracht::Tonen || soort == LesmakerOpdracht::Fout)
            return;
        QVERIFY(o.tekst.isEmpty());
        QCOMPARE((QStringList{o.lesMap, o.plaatjesMap, o.bestand, o.naam}), paden);
        // The flag has no column; it is derived from the arguments, so it must also be off in the
        // rows that do not give the option.
        QCOMPARE(o.metVragen, args.contains(QStringLiteral("--met-vragen")));
    }
};

// lees needs no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestLesmakerOpdracht)
#include "tst_lesmakeropdracht.moc"
