// The pronunciation table: every line says what its IPA column says, is a
// word the game says, and corrects eSpeak NG; a broken line stops the build
// of the voices with the file and the line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTabel = QStringLiteral(KWEKELO_SOURCE_DIR "/content/voices/uitspraak.tsv");
const QString kMaakStemmen = QStringLiteral(KWEKELO_SOURCE_DIR "/content/voices/make-voices.sh");
const QString kGeluid = QStringLiteral(KWEKELO_STAGE_DIR "/Geluid");

// code stays -1 unless the program ran to a normal end, so a caller can tell a refusal (above 0)
// from a crash, a timeout or a failed start.
struct Uitkomst {
    int code = -1;
    QString uit;
    QString fout;
};

Uitkomst draai(const QString& programma, const QStringList& args)
{
    QProcess p;
    p.start(programma, args);
    Uitkomst u;
    // Waits at most a minute; waitForFinished is also false when the program could not be started.
    // Both texts are then empty.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return u;
    u.code = p.exitCode();
    // Trimmed because the IPA is compared whole with a table column, and a line end would break
    // that.
    u.uit = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    u.fout = QString::fromUtf8(p.readAllStandardError());
    return u;
}

// -q keeps eSpeak NG silent, --ipa writes the phonemes to standard output, and -- ends the
// options, so a text that starts with a hyphen is still taken as text. A failed run gives an empty
// string.
QString ipa(const QString& tekst)
{
    return draai(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("nl"), QStringLiteral("-q"),
                                               QStringLiteral("--ipa"), QStringLiteral("--"), tekst})
        .uit;
}

} // namespace

class TestUitspraak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regels_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("fonemen");
        QTest::addColumn<QString>("verwacht");
        QFile file(kTabel);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kTabel));
        int nummer = 0;
        int regels = 0;
        while (!file.atEnd()) {
            // Takes off the line end, so the last line of the table must have one as well.
            const QString regel = QString::fromUtf8(file.readLine()).chopped(1);
            ++nummer;
            if (regel.isEmpty() || regel.startsWith(u'#'))
                continue;
            const QStringList velden = regel.split(u'\t');
            QVERIFY2(velden.size() == 3, qPrintable(QStringLiteral("line %1: %2").arg(nummer).arg(regel)));
            QTest::addRow("%d %s", nummer, qPrintable(velden[0])) << velden[0] << velden[1] << velden[2];
            ++regels;
        }
        // A table of comments alone gives no rows, and then nothing would be checked.
        QVERIFY(regels > 0);
    }

    // The IPA column is what eSpeak NG makes of the phonemes, so a slip in
    // either shows; a line that changes nothing, or names a word the game
    // never says, is a slip as well.
    void regels()
    {
        QFETCH(QString, woord);
        QFETCH(QString, fonemen);
        QFETCH(QString, verwacht);
        // Double brackets make eSpeak NG read phonemes instead of spelling: 'Wy goes in as
        // [['Wy]].
        QCOMPARE(ipa(QStringLiteral("[[") + fonemen + QStringLiteral("]]")), verwacht);
        QVERIFY2(ipa(woord) != verwacht, "eSpeak NG says this word so already");
        QVERIFY2(QFileInfo::exists(kGeluid + QStringLiteral("/Woorden/") + woord + QStringLiteral(".wav")),
                 "not a word of the question files");
    }

    void kapotteRegel_data()
    {
        QTest::addColumn<QByteArray>("tabel");
        QTest::addColumn<QString>("melding"); // empty: the voices are made

        // Comments and empty lines are allowed, and prei has no line here, yet its voice must be
        // made too.
        QTest::newRow("in orde") << QByteArray("# a comment\n\nui\t'Wy\t\xcb\x88\xc5\x93y\n") << QString();
        QTest::newRow("twee kolommen") << QByteArray("ui\t'Wy\t\xcb\x88\xc5\x93y\nprei\tprEI\n")
                                       << QStringLiteral(":2: has 2 columns");
        QTest::newRow("spaties") << QByteArray("ui 'Wy \xcb\x88\xc5\x93y\n") << QStringLiteral(":1: has 1 columns");
        QTest::newRow("leeg") << QByteArray("# ...\nui\t\t\xcb\x88\xc5\x93y\n") << QStringLiteral(":2: has an empty");
        // Wrapped in brackets this would read [['Wy]] prei [[]], with prei as ordinary text
        // between two phoneme groups.
        QTest::newRow("haak") << QByteArray("ui\t'Wy]] prei [[\t\xcb\x88\xc5\x93y\n")
                              << QStringLiteral(":1: has a bracket");
        // The repeat differs in its phonemes; the message must name both lines, 3 and 1.
        QTest::newRow("dubbel") << QByteArray("ui\t'Wy\tx\nprei\tprEI\ty\nui\tWy\tz\n")
                                << QStringLiteral(":3: repeats \"ui\" of line 1");
    }

    void kapotteRegel()
    {
        QFETCH(QByteArray, tabel);
        QFETCH(QString, melding);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString pad = tmp.filePath(QStringLiteral("uitspraak.tsv"));
        QFile file(pad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tabel);
        file.close();

        const QString uit = tmp.filePath(QStringLiteral("Woorden"));
        const Uitkomst u = draai(QStringLiteral("sh"), {kMaakStemmen, uit, QStringLiteral(KWEKELO_LUIDHEID), pad,
                                                        QStringLiteral("ui"), QStringLiteral("prei")});
        if (melding.isEmpty()) {
            QVERIFY2(u.code == 0, qPrintable(u.fout));
            // A plain WAV header takes 44 bytes, so more than 1000 means that there is sound data
            // behind it.
            QVERIFY(QFileInfo(uit + QStringLiteral("/ui.wav")).size() > 1000);
            QVERIFY(QFileInfo(uit + QStringLiteral("/prei.wav")).size() > 1000);
        } else {
            // Above 0, not just unequal to 0: the -1 of draai would mean that the script did not
            // end by itself.
            QVERIFY(u.code > 0);
            QVERIFY2(u.fout.contains(pad + melding), qPrintable(u.fout));
            // In two of the rows ui has a good first line, so this asks that the whole table is
            // checked before the first voice is made.
            QVERIFY2(!QFileInfo::exists(uit + QStringLiteral("/ui.wav")), "a voice made from a broken table");
        }
    }
};

QTEST_GUILESS_MAIN(TestUitspraak)
#include "tst_uitspraak.moc"
