// Where a word's voice is found: the user's own first, then the content's;
// a word that could name a file elsewhere has no voice at all.
#include <QtTest>

#include <sys/stat.h>

#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "support/TestSupport.h"

// Fills a user voice folder and a content voice folder once, then asks Stemmen for words and
// compares both the path it finds and the bytes it reads. The files hold different texts, so the
// bytes show which folder was used. XDG_DATA_HOME decides where the user's folder lies:
// initTestCase() points it into a temporary folder, and the tests that change it put it back
// before they check anything. The rows of zoekt() share these files and only read them.
class TestStemmen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the first call to gebruikersMap(), or the lookup would use the real
        // user's folder.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        // mkpath() also makes the parent folders, so the files below can be written directly in
        // Woorden and stemmen.
        QDir(content_.root()).mkpath(QStringLiteral("Geluid/Woorden/a"));
        QDir(data_.path()).mkpath(QStringLiteral("kwekelo/stemmen/a"));
        QCOMPARE(Stemmen::gebruikersMap(), data_.path() + QStringLiteral("/kwekelo/stemmen"));

        auto inhoud = [this](const QString& naam, const QByteArray& bytes) {
            content_.schrijf(QStringLiteral("Geluid/") + naam, bytes);
        };
        // Names are relative to kwekelo/, one level above the voices, so that x.wav can be placed
        // just outside them. The file is flushed and closed when the lambda returns.
        auto gebruiker = [this](const QString& naam, const QByteArray& bytes) {
            QFile file(data_.filePath(QStringLiteral("kwekelo/") + naam));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        inhoud(QStringLiteral("Woorden/wortel.wav"), "inhoud wortel");
        inhoud(QStringLiteral("Woorden/prei.wav"), "inhoud prei");
        inhoud(QStringLiteral("Woorden/rode kool.wav"), "inhoud rode kool");
        inhoud(QStringLiteral("Woorden/ma\u00efs.wav"), "inhoud mais");
        // "wortel" now exists in both folders and "ui" only in the user's, which separates
        // precedence from a plain find.
        gebruiker(QStringLiteral("stemmen/wortel.wav"), "eigen wortel");
        gebruiker(QStringLiteral("stemmen/ui.wav"), "eigen ui");
        // Files a hostile word would reach if it were taken as a path.
        inhoud(QStringLiteral("x.wav"), "buiten");
        gebruiker(QStringLiteral("x.wav"), "buiten");
        inhoud(QStringLiteral("Woorden/a/b.wav"), "in een map");
        gebruiker(QStringLiteral("stemmen/a/b.wav"), "in een map");
        // This file and the three after it really exist, so an empty result for these words means
        // the word was refused, not that its file was missing.
        inhoud(QStringLiteral("Woorden/.verborgen.wav"), "verborgen");
        inhoud(QStringLiteral("Woorden/wor\ttel.wav"), "tab");
        inhoud(QStringLiteral("Woorden/wor\ntel.wav"), "regel");
        inhoud(QStringLiteral("Woorden/a..b.wav"), "twee punten");
        // Bad files: a FIFO, a folder, a file far too large.
        QVERIFY(::mkfifo(QFile::encodeName(data_.filePath(QStringLiteral("kwekelo/stemmen/pijp.wav"))).constData(),
                         0600) == 0);
        QDir(content_.root()).mkpath(QStringLiteral("Geluid/Woorden/map.wav"));
        QFile groot(content_.pad(QStringLiteral("Geluid/Woorden/groot.wav")));
        QVERIFY(groot.open(QIODevice::WriteOnly));
        // One byte over the limit, made by resizing, so no data has to be written.
        QVERIFY(groot.resize(Stemmen::kMaxStem + 1));
    }

    void zoekt_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("plek"); // "eigen", "inhoud" or "" for none
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("eigen stem wint") << QStringLiteral("wortel") << QStringLiteral("eigen")
                                         << QByteArray("eigen wortel");
        QTest::newRow("alleen eigen") << QStringLiteral("ui") << QStringLiteral("eigen") << QByteArray("eigen ui");
        QTest::newRow("alleen inhoud") << QStringLiteral("prei") << QStringLiteral("inhoud")
                                       << QByteArray("inhoud prei");
        QTest::newRow("met spatie") << QStringLiteral("rode kool") << QStringLiteral("inhoud")
                                    << QByteArray("inhoud rode kool");
        QTest::newRow("met trema") << QStringLiteral("ma\u00efs") << QStringLiteral("inhoud")
                                   << QByteArray("inhoud mais");
        // prei.wav exists, so this fails if the lookup ignores case.
        QTest::newRow("hoofdletter telt") << QStringLiteral("Prei") << QString() << QByteArray();
        QTest::newRow("geen stem") << QStringLiteral("pastinaak") << QString() << QByteArray();
        QTest::newRow("leeg") << QString() << QString() << QByteArray();
        QTest::newRow("klimt uit de map") << QStringLiteral("../x") << QString() << QByteArray();
        QTest::newRow("klimt met backslash") << QStringLiteral("..\\x") << QString() << QByteArray();
        QTest::newRow("twee punten midden in") << QStringLiteral("a..b") << QString() << QByteArray();
        QTest::newRow("submap") << QStringLiteral("a/b") << QString() << QByteArray();
        // Given without its extension: with ".wav" added it would name the existing Geluid/x.wav.
        QTest::newRow("absoluut") << content_.pad(QStringLiteral("Geluid/x")) << QString() << QByteArray();
        QTest::newRow("punt vooraan") << QStringLiteral(".verborgen") << QString() << QByteArray();
        QTest::newRow("tab") << QStringLiteral("wor\ttel") << QString() << QByteArray();
        QTest::newRow("regeleinde") << QStringLiteral("wor\ntel") << QString() << QByteArray();
        // The length 7 keeps the NUL. A lookup that stopped there would see "wortel" and find a
        // voice.
        QTest::newRow("nul-teken") << QString::fromLatin1("wortel\0", 7) << QString() << QByteArray();
        // Found, but silent: the readers' rules hold for voices too.
        QTest::newRow("fifo") << QStringLiteral("pijp") << QStringLiteral("eigen") << QByteArray();
        // pad() gives a path for a folder too, so it does not test whether the voice can be read;
        // lees() then returns nothing.
        QTest::newRow("map") << QStringLiteral("map") << QStringLiteral("inhoud") << QByteArray();
        QTest::newRow("te groot") << QStringLiteral("groot") << QStringLiteral("inhoud") << QByteArray();
    }
    void zoekt()
    {
        QFETCH(QString, woord);
        QFETCH(QString, plek);
        QFETCH(QByteArray, bytes);
        const QString map = plek == QStringLiteral("eigen")    ? Stemmen::gebruikersMap()
                            : plek == QStringLiteral("inhoud") ? content_.pad(QStringLiteral("Geluid/Woorden"))
                                                               : QString();
        // For "ui" this expects the user's folder plus "/ui.wav". Without a folder the expected
        // path is empty, and QCOMPARE treats a null and an empty QString as equal.
        QCOMPARE(Stemmen::pad(woord), map.isEmpty() ? QString() : map + QLatin1Char('/') + woord + ".wav");
        QCOMPARE(Stemmen::lees(woord), bytes);
    }

    void gebruikersMap_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("xdg") << QByteArray("/srv/d") << QStringLiteral("/srv/d/kwekelo/stemmen");
        // Here the variable is set but empty, which must count as not set: the path then starts
        // from HOME.
        QTest::newRow("leeg") << QByteArray() << QStringLiteral("/home/k/.local/share/kwekelo/stemmen");
        // The XDG rules say that a relative path is ignored, so "d" gives the same result as an
        // empty value.
        QTest::newRow("relatief telt niet")
            << QByteArray("d") << QStringLiteral("/home/k/.local/share/kwekelo/stemmen");
    }
    void gebruikersMap()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, verwacht);
        const QByteArray home = qgetenv("HOME");
        const QByteArray oud = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", "/home/k");
        qputenv("XDG_DATA_HOME", xdg);
        const QString map = Stemmen::gebruikersMap();
        // Both variables are restored before the check, because a failing QCOMPARE returns at once
        // and would leave /home/k in place for the tests that follow.
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", oud);
        QCOMPARE(map, verwacht);
    }

    void zijnEr()
    {
        QVERIFY(Stemmen::zijnEr());
        FixtureContent zonder;
        QTemporaryDir leeg;
        const QByteArray oud = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", leeg.path().toUtf8());
        // Kept in a variable and checked last, so that a failure cannot skip the two restoring
        // lines.
        const bool gevonden = Stemmen::zijnEr();
        qputenv("XDG_DATA_HOME", oud);
        Paden::zetInhoudsMap(content_.root());
        QVERIFY(!gevonden);
    }

private:
    // Lives as long as the test object and deletes its folder when destroyed, so the files last
    // for the whole run.
    QTemporaryDir data_;
    FixtureContent content_;
};

QTEST_GUILESS_MAIN(TestStemmen)
#include "tst_stemmen.moc"
