// Text files as the program reads them: decoding and line breaks; and the
// paths of question pictures, which must stay inside the content folder.
#include <QtTest>

#include "toolkit/Paths.h"
#include "toolkit/TextFile.h"

// Each test slot is paired with a _data slot of the same name, which QtTest runs first; the test
// body then runs once per row. Column names and types must match the QFETCH lines, or the row
// fails at run time.
class TestTekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("utf-8") << QByteArray("ma\xc3\xafs") << QStringLiteral("ma\u00efs");
        // The byte order mark is dropped, not kept as a first character.
        QTest::newRow("utf-8 met bom") << QByteArray("\xef\xbb\xbfprei") << QStringLiteral("prei");
        // Here 0xEF is followed by a plain "s", which is not valid UTF-8, so the bytes are read
        // one by one as windows-1252, where 0x80 is the euro sign.
        QTest::newRow("windows-1252") << QByteArray("ma\xefs \x80") << QStringLiteral("ma\u00efs \u20ac");
        // One bad byte switches the whole text, not just that byte: the valid pair C3 AF before it
        // also comes out as two characters.
        QTest::newRow("ongeldige utf-8 halverwege") << QByteArray("\xc3\xaf\xff") << QStringLiteral("\u00c3\u00af\u00ff");
        // The explicit length 3 is needed because both constructors would otherwise stop at the
        // zero byte.
        QTest::newRow("nul-bytes") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(Tekst::decode(bytes), tekst);
    }

    void regels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("regels");
        // A CR LF pair counts as one break, and a break at the very end opens no extra line.
        QTest::newRow("cr lf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("cr") << QStringLiteral("a\rb") << QStringList{"a", "b"};
        QTest::newRow("geen laatste einde") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        // The breaks here are CR LF, CR LF and LF, so two empty lines lie between "a" and "b".
        QTest::newRow("lege regels tellen") << QStringLiteral("a\r\n\r\n\nb") << QStringList{"a", "", "", "b"};
        QTest::newRow("leeg bestand") << QString() << QStringList{};
        // Unlike an empty text, which has no lines, a lone break ends one empty line.
        QTest::newRow("alleen een einde") << QStringLiteral("\r\n") << QStringList{""};
    }
    void regels()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, regels);
        QCOMPARE(Tekst::splitLines(tekst), regels);
    }

    void ontbrekendBestand()
    {
        QVERIFY(!Tekst::lees(QStringLiteral("/nergens/Help.txt")).ok);
    }

    void vraagPlaatjes_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("pad"); // relative to the root, empty when refused
        // Backslashes become slashes; the leading one is optional, as the next row shows.
        QTest::newRow("gewoon") << QStringLiteral("\\Beeld\\wortel.gif") << QStringLiteral("/Beeld/wortel.gif");
        QTest::newRow("zonder voorteken") << QStringLiteral("Beeld\\ui.gif") << QStringLiteral("/Beeld/ui.gif");
        QTest::newRow("klimt eruit") << QStringLiteral("\\Beeld\\..\\..\\etc\\passwd") << QString();
        QTest::newRow("schijfletter") << QStringLiteral("C:\\Beeld\\ui.gif") << QString();
        QTest::newRow("netwerkpad") << QStringLiteral("\\\\server\\deel\\ui.gif") << QString();
        QTest::newRow("leeg") << QString() << QString();
    }
    void vraagPlaatjes()
    {
        QFETCH(QString, veld);
        QFETCH(QString, pad);
        Paden::setContentRoot(QStringLiteral("/opt/kwekelo"));
        // A refused field must give an empty path. Without the isEmpty test such a row would
        // expect the bare content root instead.
        QCOMPARE(Paden::questionPicture(veld), pad.isEmpty() ? QString() : QStringLiteral("/opt/kwekelo") + pad);
    }

    // Where the content folder is found from the executable's folder: beside
    // it (build tree), through the install's bin-to-data path (a moved or
    // relocated install), else the configured prefix.
    void inhoudsmap_data()
    {
        QTest::addColumn<QStringList>("mappen"); // made under a temporary folder T
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("binNaarData");
        QTest::addColumn<QString>("verwacht"); // "@" is the configured folder
        // Both candidates exist in this row, so it fixes the order: the folder beside the program
        // wins over the one reached through ../share.
        QTest::newRow("bouwmap") << QStringList{"b/Data", "share/kwekelo/Data"} << "b" << "../share" << "b";
        QTest::newRow("verplaatste installatie") << QStringList{"p/bin", "p/share/kwekelo/Data"} << "p/bin"
                                                 << "../share" << "p/share/kwekelo";
        QTest::newRow("eigen datamap") << QStringList{"p/bin", "p/lib/spel/kwekelo/Data"} << "p/bin"
                                       << "../lib/spel" << "p/lib/spel/kwekelo";
        // The kwekelo folder alone is not enough; without Data in it the configured folder is
        // used.
        QTest::newRow("alleen de map, geen Data") << QStringList{"p/bin", "p/share/kwekelo/Beeld"} << "p/bin"
                                                  << "../share" << "@";
        QTest::newRow("niets") << QStringList{"p/bin"} << "p/bin" << "../share" << "@";
    }
    void inhoudsmap()
    {
        QFETCH(QStringList, mappen);
        QFETCH(QString, programma);
        QFETCH(QString, binNaarData);
        QFETCH(QString, verwacht);
        QTemporaryDir t;
        for (const QString& map : mappen)
            QVERIFY(QDir(t.path()).mkpath(map));
        const QString geconfigureerd = QStringLiteral("/usr/share/kwekelo");
        // The program folder is passed with a trailing slash, and the expected path has none.
        QCOMPARE(Paden::findContentRoot(t.filePath(programma) + QLatin1Char('/'), binNaarData, geconfigureerd),
                 verwacht == QLatin1String("@") ? geconfigureerd : t.filePath(verwacht));
    }
};

QTEST_APPLESS_MAIN(TestTekst)
#include "tst_tekst.moc"
