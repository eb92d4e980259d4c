// The command line: what each option asks for, and that the built program
// answers --version and --help without a display to open.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "KwekeloConfig.h"
#include "shell/Opdrachtregel.h"

// Tests on two levels: lezen calls the parser directly with a table of arguments, and zonderScherm
// starts the built program to see that its output and exit code agree.
class TestOpdrachtregel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lezen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("inTekst"); // a piece of the text printed
        QTest::addColumn<QString>("inhoud");  // "@" is the temporary folder
        // The column holds an int, so the kinds are copied into ints here and the parsed kind is
        // cast before the comparison.
        const int spelen = Opdracht::Spelen, tonen = Opdracht::Tonen, fout = Opdracht::Fout;
        QTest::newRow("niets") << QStringList{} << spelen << 0 << ""
                               << "";
        // The literals and the version macro are joined by the compiler into one text, so the test
        // follows the version without a change.
        QTest::newRow("versie") << QStringList{"--version"} << tonen << 0 << "kwekelo " KWEKELO_VERSION "\n"
                                << "";
        QTest::newRow("hulp") << QStringList{"--help"} << tonen << 0 << "Gebruik: kwekelo [--inhoud MAP]"
                              << "";
        QTest::newRow("hulp kort") << QStringList{"-h"} << tonen << 0 << "--inhoud MAP"
                                   << "";
        // This folder is the second argument given to leesOpdrachtregel below; the help text must
        // name it.
        QTest::newRow("hulp noemt de map") << QStringList{"--help"} << tonen << 0 << "/opt/kwekelo/share/kwekelo"
                                           << "";
        QTest::newRow("inhoud") << QStringList{"--inhoud", "@"} << spelen << 0 << ""
                                << "@";
        // The expected folder has no slash at the end, so the parser has to tidy the path and not
        // just copy it.
        QTest::newRow("inhoud met =") << QStringList{"--inhoud=@/"} << spelen << 0 << ""
                                      << "@";
        QTest::newRow("inhoud relatief") << QStringList{"--inhoud", "@/sub/.."} << spelen << 0 << ""
                                         << "@";
        QTest::newRow("inhoud zonder map") << QStringList{"--inhoud"} << fout << 2 << "na --inhoud hoort een map"
                                           << "";
        QTest::newRow("inhoud leeg") << QStringList{"--inhoud="} << fout << 2 << "na --inhoud hoort een map"
                                     << "";
        QTest::newRow("inhoud bestaat niet") << QStringList{"--inhoud", "@/weg"} << fout << 2 << "bestaat niet"
                                             << "";
        QTest::newRow("inhoud is een bestand")
            << QStringList{"--inhoud", "@/bestand"} << fout << 2 << "is een bestand, geen map"
            << "";
        QTest::newRow("onbekende optie") << QStringList{"--snel"} << fout << 2 << "onbekende optie '--snel'"
                                         << "";
        // Qt's own options are refused like any unknown one.
        QTest::newRow("Qt-optie") << QStringList{"-platform", "xcb"} << fout << 2 << "onbekende optie '-platform'"
                                  << "";
        QTest::newRow("los argument") << QStringList{"wortel"} << fout << 2 << "onverwacht argument 'wortel'"
                                      << "";
        QTest::newRow("fout wijst naar de uitleg") << QStringList{"--snel"} << fout << 2 << "kwekelo --help"
                                                   << "";
        // A later mistake wins over a good --inhoud: the result is an error and the folder stays
        // empty.
        QTest::newRow("fout na inhoud") << QStringList{"--inhoud", "@", "--snel"} << fout << 2 << "--snel"
                                        << "";
        QTest::newRow("versie na inhoud")
            << QStringList{"--inhoud", "@", "--version"} << tonen << 0 << KWEKELO_VERSION << "";
    }
    void lezen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, soort);
        QFETCH(int, status);
        QFETCH(QString, inTekst);
        QFETCH(QString, inhoud);
        QTemporaryDir map;
        // Sets up what the rows refer to: a folder "sub" and an empty file "bestand". "weg" is
        // left out, so that path does not exist.
        QVERIFY(map.isValid());
        QVERIFY(QDir(map.path()).mkdir(QStringLiteral("sub")));
        QFile bestand(map.filePath(QStringLiteral("bestand")));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        // The table is filled before the temporary folder exists, so "@" is replaced only now,
        // also in the middle of an argument such as "--inhoud=@/".
        for (QString& arg : args)
            arg.replace(QLatin1Char('@'), map.path());
        // A relative path is taken from the working directory.
        if (QTest::currentDataTag() == QLatin1String("inhoud relatief")) {
            QVERIFY(QDir::setCurrent(map.path()));
            // Takes the place of the full path from the table. "sub/.." seen from the temporary
            // folder is that folder itself, and the parser must return it as a full path.
            args.last() = QStringLiteral("sub/..");
        }

        const Opdracht opdracht = leesOpdrachtregel(args, QStringLiteral("/opt/kwekelo/share/kwekelo"));
        QCOMPARE(int(opdracht.soort), soort);
        QCOMPARE(opdracht.status, status);
        // Each text contains the empty string, so rows with an empty inTekst check nothing about
        // the text.
        QVERIFY2(opdracht.tekst.contains(inTekst), qPrintable(opdracht.tekst));
        QCOMPARE(opdracht.inhoud, inhoud.isEmpty() ? QString() : map.path());
        // Leaves the temporary folder before it is deleted at the end of this function, so the
        // next row does not start in a folder that is gone.
        QDir::setCurrent(QDir::rootPath());
    }

    // The real program, with no display of any kind to reach.
    void zonderScherm_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer");
        QTest::addColumn<QString>("foutuitvoer");
        QTest::newRow("versie") << QStringList{"--version"} << 0 << "kwekelo " KWEKELO_VERSION "\n"
                                << "";
        QTest::newRow("hulp") << QStringList{"--help"} << 0 << "Gebruik: kwekelo"
                              << "";
        // An error goes to the error output only, and the ordinary output must stay empty.
        QTest::newRow("onbekend") << QStringList{"--onzin"} << 2 << ""
                                  << "kwekelo: onbekende optie '--onzin'\n";
    }
    void zonderScherm()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, foutuitvoer);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: it could choose a platform that needs no display, and the
        // program would then start even if it did open one.
        for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(naam));
        QProcess programma;
        programma.setProcessEnvironment(environment);
        programma.start(QStringLiteral(KWEKELO_STAGE_DIR "/kwekelo"), args);
        // False when the program could not start or is still running after 30 seconds, so a window
        // waiting for input fails here.
        QVERIFY(programma.waitForFinished(30000));
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), status);
        const QString uit = QString::fromLocal8Bit(programma.readAllStandardOutput());
        const QString fouten = QString::fromLocal8Bit(programma.readAllStandardError());
        // Each text starts with the empty string, so an empty expectation is tested separately:
        // there must then be no output at all.
        QVERIFY2(uitvoer.isEmpty() ? uit.isEmpty() : uit.startsWith(uitvoer), qPrintable(uit));
        QVERIFY2(foutuitvoer.isEmpty() ? fouten.isEmpty() : fouten.startsWith(foutuitvoer), qPrintable(fouten));
    }
};

// This test opens no windows, so it needs no display itself either.
QTEST_GUILESS_MAIN(TestOpdrachtregel)
#include "tst_opdrachtregel.moc"
