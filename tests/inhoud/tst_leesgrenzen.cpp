// Every reader of the content folder at its size limit and one over: a file
// (or picture) exactly at the limit is read, one byte (or pixel) more is
// refused. Each kind of file has its own limit, so each is tried with its own.
#include <QBuffer>
#include <QtTest>

#include "audio/FluidPlayer.h"
#include "exercise/Vraagbestand.h"
#include "help/frmHelp.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "support/TestSupport.h"

namespace {

// Pads content files to an exact byte count, passes each to the reader for its kind and compares
// the outcome with what the row expects. grens() writes a valid beginning plus filler, so size is
// what separates the accepted row from the refused one; pixels() varies the picture's dimensions
// instead. init() and cleanup() rebuild the content folder and the environment around each row, so
// a padded file does not reach the next row.
constexpr qint64 kMiB = 1024 * 1024;

// Text of exactly `grootte` bytes: `begin`, then lines of x.
QByteArray tekst(qint64 grootte, const QByteArray& begin)
{
    // One filler line is 1998 + 2 = 2000 bytes. The loop overshoots by less than one line and
    // truncate() cuts back to the exact size, so the last line may lack its break.
    QByteArray regel(1998, 'x');
    regel += "\r\n";
    QByteArray uit = begin;
    uit.reserve(grootte);
    while (uit.size() < grootte)
        uit += regel;
    uit.truncate(grootte);
    return uit;
}

// A tiny MIDI file: one note, then the end of the track.
QByteArray midi()
{
    // The explicit length is needed because the data starts with a NUL, where a plain C string
    // would end.
    const QByteArray spoor("\x00\x90\x3C\x64\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
    // The track length is a four-byte big-endian number: three zeros, then one byte holding 12.
    // This form works while the track stays under 256 bytes.
    return QByteArray("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14) + "MTrk" + QByteArray("\x00\x00\x00", 3) +
           char(spoor.size()) + spoor;
}

// The callers store these PNG bytes as p1.gif, so a successful read depends on the format being
// recognised from the content and not from the extension.
QByteArray png(QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is encoded.
    beeld.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLeesgrenzen : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<FakeEnvironment> env;

    // Writes `begin` and fills the file up to `grootte` bytes: with text, or
    // with zeros that cost no disk.
    void schrijf(const QString& relatief, const QByteArray& begin, qint64 grootte, bool alsTekst) const
    {
        QFile f(content->pad(relatief));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Tekst::lees refuses a file of which a tenth or more is NUL, so text gets real filler
        // lines. For the other kinds the zeros come after a complete picture, sound or tune.
        if (alsTekst) {
            QCOMPARE(f.write(tekst(grootte, begin)), grootte);
        } else {
            QCOMPARE(f.write(begin), qint64(begin.size()));
            QVERIFY(f.resize(grootte));
        }
        f.close();
        // Measured after closing, when buffered bytes are on disk. A failed check here returns
        // from this helper only: the row is marked as failed, but the calling test goes on.
        QCOMPARE(QFileInfo(f.fileName()).size(), grootte);
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        content = std::make_unique<FixtureContent>();
        env = std::make_unique<FakeEnvironment>();
    }

    void cleanup()
    {
        // Screens opened with env->environment must be gone before that environment is destroyed.
        closeAllScreens();
        env.reset();
        content.reset();
    }

    void grens_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<qint64>("grootte");
        QTest::addColumn<bool>("gelezen");
        const struct {
            const char* soort;
            qint64 grens;
        } grenzen[] = {
            {"vragen", 4 * kMiB},  {"uitleg", 4 * kMiB}, {"plaatje", 32 * kMiB},
            {"geluid", 16 * kMiB}, {"deuntje", kMiB},
        };
        // Each kind gives two rows: "vragen" is read at 4194304 bytes and refused at 4194305.
        for (const auto& g : grenzen) {
            QTest::addRow("%s, precies de grens", g.soort) << QString::fromLatin1(g.soort) << g.grens << true;
            QTest::addRow("%s, een byte te veel", g.soort) << QString::fromLatin1(g.soort) << g.grens + 1 << false;
        }
    }
    void grens()
    {
        QFETCH(QString, soort);
        QFETCH(qint64, grootte);
        QFETCH(bool, gelezen);
        if (soort == QLatin1String("vragen")) {
            schrijf(QStringLiteral("Data/kwekelo1.txt"), "w1|\\Beeld\\p1.gif|w1|a|b|c\r\n", grootte, true);
            const Vraagbestand::Vraag vraag = Vraagbestand::lees(content->pad(QStringLiteral("Data/kwekelo1.txt")), 1);
            QCOMPARE(vraag.ok, gelezen);
            if (gelezen)
                QCOMPARE(vraag.velden.value(0), QStringLiteral("w1"));
            else
                QCOMPARE(vraag.probleem.soort, Probleem::Soort::TeGroot);
        } else if (soort == QLatin1String("uitleg")) {
            schrijf(QStringLiteral("Data/Help.txt"), "Hallo\r\n", grootte, true);
            frmHelp* help = frmHelp::open(env->environment, nullptr);
            QCOMPARE(help != nullptr, gelezen);
            // A refusal is one message and no help screen. This count also guards the index 0
            // below.
            QCOMPARE(env->dialogs.gevraagd.size(), gelezen ? 0 : 1);
            if (!gelezen)
                QVERIFY2(env->dialogs.gevraagd[0].tekst.contains(QStringLiteral("te groot")),
                         qPrintable(env->dialogs.gevraagd[0].tekst));
        } else if (soort == QLatin1String("plaatje")) {
            schrijf(QStringLiteral("Beeld/p1.gif"), png(QSize(3, 2)), grootte, false);
            const Inlezen::Plaatje plaatje = Inlezen::leesPlaatje(content->pad(QStringLiteral("Beeld/p1.gif")));
            QCOMPARE(plaatje.fout, gelezen ? Probleem::Soort::Geen : Probleem::Soort::TeGroot);
            // A refused picture measures 0 by 0; a default QSize() would be -1 by -1 and not
            // match.
            QCOMPARE(plaatje.beeld.size(), gelezen ? QSize(3, 2) : QSize(0, 0));
        } else if (soort == QLatin1String("geluid")) {
            schrijf(QStringLiteral("Geluid/goed.wav"), FixtureContent::goedWav(), grootte, false);
            const QByteArray klank = LeesGeluid(QStringLiteral("goed.wav"));
            // The zeros after the sound belong to the result: what comes back is as long as the
            // whole file.
            QCOMPARE(klank.size(), gelezen ? qsizetype(grootte) : 0);
            if (gelezen)
                QVERIFY(klank.startsWith(FixtureContent::goedWav()));
        } else if (soort == QLatin1String("deuntje")) {
            schrijf(QStringLiteral("Geluid/cooleys.mid"), midi(), grootte, false);
            FluidPlayer speler(nullptr, {});
            speler.setFile(content->pad(QStringLiteral("Geluid/cooleys.mid")));
            speler.play();
            QCOMPARE(speler.state(), gelezen ? int(IMediaPlayer::Playing) : int(IMediaPlayer::Stopped));
        } else {
            QFAIL("onbekende soort");
        }
    }

    // A picture's width and height at the limit and one pixel over.
    void pixels_data()
    {
        QTest::addColumn<QSize>("grootte");
        QTest::addColumn<bool>("gelezen");
        QTest::newRow("8000 breed") << QSize(8000, 1) << true;
        QTest::newRow("8000 hoog") << QSize(1, 8000) << true;
        // One pixel thick, the picture stays far below the 32 MiB file limit, so the refusal can
        // only come from its width.
        QTest::newRow("8001 breed") << QSize(8001, 1) << false;
        QTest::newRow("8001 hoog") << QSize(1, 8001) << false;
    }
    void pixels()
    {
        QFETCH(QSize, grootte);
        QFETCH(bool, gelezen);
        const QByteArray bytes = png(grootte);
        schrijf(QStringLiteral("Beeld/p1.gif"), bytes, bytes.size(), false);
        const Inlezen::Plaatje plaatje = Inlezen::leesPlaatje(content->pad(QStringLiteral("Beeld/p1.gif")));
        QCOMPARE(plaatje.fout, gelezen ? Probleem::Soort::Geen : Probleem::Soort::TeGroot);
        QCOMPARE(plaatje.beeld.size(), gelezen ? grootte : QSize(0, 0));
    }
};

QTEST_MAIN(TestLeesgrenzen)
#include "tst_leesgrenzen.moc"
