// The command line: what each option asks for, and that the built program
// answers --version and --help without a display to open.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "KwekeloConfig.h"
#include "shell/EenSpel.h"
#include "shell/Opdrachtregel.h"
#include "support/ZonderScherm.h"
#include "toolkit/CommandLine.h"

// Tests at two levels: lezen() calls the parser within this process, while zonderScherm() and
// qtPlatform() start the programs found in KWEKELO_STAGE_DIR and judge their exit status and
// output.
class TestOpdrachtregel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The parser's own messages come in Dutch, as in the programs.
    void initTestCase() { QVERIFY(installDutchQtTranslations()); }

    void lezen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("inTekst"); // a piece of the text printed
        QTest::addColumn<QString>("inhoud");  // "@" is the temporary folder
        QTest::addColumn<QStringList>("qt");  // what QApplication is given
        // Copied to int because a QTest column accepts only the exact type it was declared with,
        // and the enumerators are of another type.
        const int spelen = Opdracht::Spelen, tonen = Opdracht::Tonen, fout = Opdracht::Fout;
        // What QApplication gets when no Qt option was given: the program name alone.
        const QStringList alleen{"kwekelo"};
        QTest::newRow("niets") << QStringList{} << spelen << 0 << ""
                               << "" << alleen;
        QTest::newRow("versie") << QStringList{"--version"} << tonen << 0 << "kwekelo " KWEKELO_VERSION "\n"
                                << "" << QStringList{};
        QTest::newRow("versie kort") << QStringList{"-v"} << tonen << 0 << "kwekelo " KWEKELO_VERSION "\n"
                                     << "" << QStringList{};
        QTest::newRow("hulp") << QStringList{"--help"} << tonen << 0 << "Gebruik: kwekelo [opties]"
                              << "" << QStringList{};
        QTest::newRow("hulp kort") << QStringList{"-h"} << tonen << 0 << "--inhoud <MAP>"
                                   << "" << QStringList{};
        // The folder in this text is the default that lezen() hands to the parser, so the help
        // must show the default actually in use.
        QTest::newRow("hulp noemt de map") << QStringList{"--help"} << tonen << 0 << "/opt/kwekelo/share/kwekelo"
                                           << "" << QStringList{};
        QTest::newRow("hulp noemt -platform") << QStringList{"--help"} << tonen << 0 << "--platform <naam>"
                                              << "" << QStringList{};
        QTest::newRow("inhoud") << QStringList{"--inhoud", "@"} << spelen << 0 << ""
                                << "@" << alleen;
        // The trailing slash has to disappear: the folder is expected as the bare temporary path.
        QTest::newRow("inhoud met =") << QStringList{"--inhoud=@/"} << spelen << 0 << ""
                                      << "@" << alleen;
        QTest::newRow("inhoud met één streepje") << QStringList{"-inhoud", "@"} << spelen << 0 << ""
                                                 << "@" << alleen;
        // The "@" argument only holds a place here; lezen() replaces it with the relative
        // "sub/..", which must come back as the absolute temporary folder.
        QTest::newRow("inhoud relatief") << QStringList{"--inhoud", "@/sub/.."} << spelen << 0 << ""
                                         << "@" << alleen;
        QTest::newRow("inhoud zonder map") << QStringList{"--inhoud"} << fout << 2 << "Ontbrekende waarde na '--inhoud'"
                                           << "" << QStringList{};
        // An empty value after the equals sign is a different case from a missing value, with a
        // message of its own.
        QTest::newRow("inhoud leeg") << QStringList{"--inhoud="} << fout << 2 << "na --inhoud hoort een map"
                                     << "" << QStringList{};
        // Both folders exist, so the repetition is the only thing left to refuse.
        QTest::newRow("inhoud twee keer")
            << QStringList{"--inhoud", "@", "--inhoud", "@/sub"} << fout << 2 << "maar één keer"
            << "" << QStringList{};
        // Nothing creates "weg" in the temporary folder, whereas "sub" and "bestand" are made by
        // lezen() for the other rows.
        QTest::newRow("inhoud bestaat niet") << QStringList{"--inhoud", "@/weg"} << fout << 2 << "bestaat niet"
                                             << "" << QStringList{};
        QTest::newRow("inhoud is een bestand")
            << QStringList{"--inhoud", "@/bestand"} << fout << 2 << "is een bestand, geen map"
            << "" << QStringList{};
        QTest::newRow("onbekende optie") << QStringList{"--snel"} << fout << 2 << "Onbekende optie: 'snel'"
                                         << "" << QStringList{};
        QTest::newRow("waarde bij een schakelaar")
            << QStringList{"--version=2"} << fout << 2 << "Onverwachte waarde na '--version'"
            << "" << QStringList{};
        QTest::newRow("los argument") << QStringList{"wortel"} << fout << 2 << "onverwacht argument 'wortel'"
                                      << "" << QStringList{};
        // After a bare "--" even a known option counts as a loose argument, so no version is
        // printed.
        QTest::newRow("na -- is alles een argument")
            << QStringList{"--", "--version"} << fout << 2 << "onverwacht argument '--version'"
            << "" << QStringList{};
        QTest::newRow("fout wijst naar de uitleg") << QStringList{"--snel"} << fout << 2 << "kwekelo --help"
                                                   << "" << QStringList{};
        // A valid folder given before the mistake must not survive it: the expected inhoud is
        // empty.
        QTest::newRow("fout na inhoud") << QStringList{"--inhoud", "@", "--snel"} << fout << 2 << "snel"
                                        << "" << QStringList{};
        // Here too the folder is dropped, since nothing will be played; the version is the whole
        // answer.
        QTest::newRow("versie na inhoud")
            << QStringList{"--inhoud", "@", "--version"} << tonen << 0 << KWEKELO_VERSION << "" << QStringList{};
        // Qt's own options reach QApplication in the one form it reads.
        QTest::newRow("Qt-platform") << QStringList{"-platform", "offscreen"} << spelen << 0 << ""
                                     << "" << QStringList{"kwekelo", "-platform", "offscreen"};
        // Two dashes and an equals sign are rewritten to one dash and two separate entries.
        QTest::newRow("Qt-platform met =") << QStringList{"--platform=offscreen"} << spelen << 0 << ""
                                           << "" << QStringList{"kwekelo", "-platform", "offscreen"};
        // The content folder and its option are taken out from between the Qt options, which keep
        // their order. An option without a value, such as -reverse, stays a single entry.
        QTest::newRow("Qt-stijl en inhoud")
            << QStringList{"-style=windows", "--inhoud", "@", "-reverse"} << spelen << 0 << ""
            << "@" << QStringList{"kwekelo", "-style", "windows", "-reverse"};
        QTest::newRow("Qt-optie zonder waarde")
            << QStringList{"-platform"} << fout << 2 << "Ontbrekende waarde na '-platform'"
            << "" << QStringList{};
    }
    void lezen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, soort);
        QFETCH(int, status);
        QFETCH(QString, inTekst);
        QFETCH(QString, inhoud);
        QFETCH(QStringList, qt);
        QTemporaryDir map;
        QVERIFY(map.isValid());
        QVERIFY(QDir(map.path()).mkdir(QStringLiteral("sub")));
        QFile bestand(map.filePath(QStringLiteral("bestand")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        // The temporary path is known only at run time, so the rows write "@" for it. It is filled
        // in before parsing, also in the middle of an argument such as "--inhoud=@/".
        for (QString& arg : args)
            arg.replace(QLatin1Char('@'), map.path());
        // A relative path is taken from the working directory.
        if (QTest::currentDataTag() == QLatin1String("inhoud relatief")) {
            QVERIFY(QDir::setCurrent(map.path()));
            args.last() = QStringLiteral("sub/..");
        }

        // A fixed default folder, which need not exist on the test machine: a row without --inhoud
        // expects an empty inhoud, not this path.
        const Opdracht opdracht = leesOpdrachtregel(args, QStringLiteral("/opt/kwekelo/share/kwekelo"));
        QCOMPARE(int(opdracht.soort), soort);
        QCOMPARE(opdracht.status, status);
        // Every string contains the empty string, so rows with an empty inTekst put no demand on
        // the text.
        QVERIFY2(opdracht.tekst.contains(inTekst), qPrintable(opdracht.tekst));
        QCOMPARE(opdracht.inhoud, inhoud.isEmpty() ? QString() : map.path());
        // Only a run that plays goes on to QApplication; the other rows leave this column empty
        // and it is not compared.
        if (soort == Opdracht::Spelen)
            QCOMPARE(opdracht.qtArgumenten, qt);
        // Steps out of the temporary folder before its destructor removes it, and keeps the next
        // row from starting there.
        QDir::setCurrent(QDir::rootPath());
    }

    // The real programs, with no display of any kind to reach and an English
    // locale: both answer alike, in Dutch.
    void zonderScherm_data()
    {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer");
        QTest::addColumn<QString>("foutuitvoer");
        // Six rows for each of three programs, 18 in all, which hold the programs to the same
        // wording and exit status. The name is part of the expected text, so each must report
        // under its own name.
        for (const QString& programma :
             {QStringLiteral("kwekelo"), QStringLiteral("kwekelo-controle"), QStringLiteral("kwekelo-lesmaker")}) {
            const QByteArray p = programma.toUtf8();
            const QString versie = programma + QStringLiteral(" " KWEKELO_VERSION "\n");
            QTest::addRow("%s --version", p.constData()) << programma << QStringList{"--version"} << 0 << versie << "";
            QTest::addRow("%s -v", p.constData()) << programma << QStringList{"-v"} << 0 << versie << "";
            // Only the opening of the help is given, as the options listed below it may differ per
            // program.
            QTest::addRow("%s --help", p.constData())
                << programma << QStringList{"--help"} << 0 << "Gebruik: " + programma + " [opties]"
                << "";
            QTest::addRow("%s -h", p.constData())
                << programma << QStringList{"-h"} << 0 << "Gebruik: " + programma + " [opties]"
                << "";
            // An error goes to standard error with status 2 and leaves standard output empty. The
            // text names the option without its dashes.
            QTest::addRow("%s onbekend", p.constData())
                << programma << QStringList{"--onzin"} << 2 << ""
                << programma + ": Onbekende optie: 'onzin'.\nMeer uitleg: " + programma + " --help\n";
            QTest::addRow("%s waarde bij een schakelaar", p.constData())
                << programma << QStringList{"--help=ja"} << 2 << "" << programma + ": Onverwachte waarde na '--help'";
        }
        // This option is tried on one program only, so the row stands outside the loop.
        QTest::newRow("kwekelo-lesmaker --maak zonder mappen")
            << QStringLiteral("kwekelo-lesmaker") << QStringList{"--maak"} << 2 << ""
            << "kwekelo-lesmaker: --maak heeft een lesmap en een plaatjesmap nodig\n";
    }
    void zonderScherm()
    {
        QFETCH(QString, programma);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, foutuitvoer);
        const Uitkomst u = draaiZonderScherm(QStringLiteral(KWEKELO_STAGE_DIR "/") + programma, args);
        QCOMPARE(u.status, status);
        // An empty expectation means the stream must stay silent; any other is compared as a
        // prefix. A --version row thus also fails on a stray warning on standard error.
        QVERIFY2(uitvoer.isEmpty() ? u.uit.isEmpty() : u.uit.startsWith(uitvoer), qPrintable(u.uit));
        QVERIFY2(foutuitvoer.isEmpty() ? u.fout.isEmpty() : u.fout.startsWith(foutuitvoer), qPrintable(u.fout));
    }

    // Qt's own -platform reaches the window system: without a display the
    // quiz starts offscreen and keeps running instead of giving up.
    void qtPlatform()
    {
        // Started by hand instead of through draaiZonderScherm(), because success here means that
        // the program has not ended.
        QProcess proces;
        QProcessEnvironment omgeving = zonderSchermOmgeving();
        // SDL's dummy driver lets the program open its sound without an audio device.
        omgeving.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // A runtime folder of its own: a game this user plays meanwhile would
        // take this start over (or refuse it), and that game's guard lives in
        // the shared /tmp/runtime-$USER when there is no session's folder.
        QTemporaryDir looptijd;
        QVERIFY(looptijd.isValid());
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), looptijd.path());
        proces.setProcessEnvironment(omgeving);
        proces.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo"),
                     {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(proces.waitForStarted(30000));
        // False is the wanted result: the program was still running after three seconds. An early
        // exit returns true at once, without waiting out the time.
        const bool gestopt = proces.waitForFinished(3000);
        // Read before the kill, so the text holds what the program itself reported while it ran.
        const QString fouten = QString::fromLocal8Bit(proces.readAllStandardError());
        if (!gestopt) {
            proces.kill();
            // Waits for the killed process to be gone, so the QProcess is not destroyed while its
            // program still runs and the runtime folder is no longer in use when it is removed.
            proces.waitForFinished(30000);
        }
        QVERIFY2(!gestopt, qPrintable(fouten));
        // Staying alive is not enough: the first line of the EenSpel message must be absent as
        // well. Only that line is searched for, which keeps the check independent of the lines
        // after it.
        QVERIFY2(!fouten.contains(EenSpel::alBezigTekst().section(QLatin1Char('\n'), 0, 0)), qPrintable(fouten));
    }
};

// Uses a QCoreApplication, so this test needs no display itself, like the programs it starts.
QTEST_GUILESS_MAIN(TestOpdrachtregel)
#include "tst_opdrachtregel.moc"
