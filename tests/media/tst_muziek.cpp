/*
 * Checks which calls the music functions make on a media player, using a fake that logs them in
 * order. The frmMuziek host wraps the fake as MediaPlayer1, and StartMuziek, KiesMuziek and
 * MuziekAanUit act on that, so a test drives the host and then compares the fake's log, file and
 * state. Constructing the host already logs a call, so tests that look at one action clear the log
 * just before it.
 */
#include "inhoud/Paden.h"
#include "media/Deuntjes.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

// Used only to build and compare paths; no test here creates this folder or reads a tune from it.
const QString Root = QStringLiteral("/inhoud");

} // namespace

class tst_Muziek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Paden::zetInhoudsMap(Root); }

    // Load, then the splash screen's own start sequence: the start tune sounds
    // while the host still holds "7".
    void startTuneSoundsAfterStart()
    {
        FakeMediaPlayer speler;
        frmMuziek host(speler);
        QCOMPARE(speler.log, QStringList{QStringLiteral("repeat:20")});

        // The last two switches account for the closing stop and play: the tune sounds, so the
        // first stops it and the second starts it again. Load and StartMuziek together give the
        // six calls before that.
        host.Load();
        StartMuziek(host.MediaPlayer1);
        MuziekAanUit(host.MediaPlayer1);
        MuziekAanUit(host.MediaPlayer1);

        QCOMPARE(speler.bestand, Root + QStringLiteral("/Geluid/cooleys.mid"));
        QCOMPARE(speler.state(), int(IMediaPlayer::Playing));
        // Number 7 is pipeswed.mid in the table below, while the tune that sounds is cooleys.mid,
        // number 8. The text and the start tune are therefore checked separately.
        QCOMPARE(host.txtMuziek, QStringLiteral("7"));
        const QStringList group{QStringLiteral("file:cooleys.mid"), QStringLiteral("play"), QStringLiteral("stop"),
                                QStringLiteral("play")};
        QCOMPARE(speler.log, QStringList{QStringLiteral("repeat:20")} + group + group);
    }

    void kiesMuziekPlaysTheChosenTune_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("file"); // empty: the tune loaded before stays
        QTest::newRow("1") << "1"
                           << "wilucome.mid";
        QTest::newRow("2") << "2"
                           << "ballet.mid";
        QTest::newRow("3") << "3"
                           << "highreel.mid";
        QTest::newRow("4") << "4"
                           << "furelise2.mid";
        QTest::newRow("5") << "5"
                           << "duits.mid";
        QTest::newRow("6") << "6"
                           << "singingrain.mid";
        QTest::newRow("7") << "7"
                           << "pipeswed.mid";
        QTest::newRow("8") << "8"
                           << "cooleys.mid";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("after the last") << QString::number(kDeuntjes.size() + 1) << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not a number") << "zeven"
                                      << "";
    }

    // Chosen while the music is switched off: the choice starts it.
    void kiesMuziekPlaysTheChosenTune()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, file);
        FakeMediaPlayer speler;
        frmMuziek host(speler);
        host.Load();
        MuziekAanUit(host.MediaPlayer1);
        // A count other than 20 makes it visible that choosing a tune sets the repeat count again.
        speler.setRepeatCount(3);
        speler.log.clear();

        host.txtMuziek = nummer;
        KiesMuziek(host.MediaPlayer1, host.txtMuziek);

        // The stop comes first even though the music is already off. An unknown number such as "0"
        // or "zeven" leaves out only the file call, so the log is stop, repeat:20, play and
        // cooleys.mid sounds again.
        QStringList expected{QStringLiteral("stop")};
        if (!file.isEmpty())
            expected << QStringLiteral("file:") + file;
        expected << QStringLiteral("repeat:20") << QStringLiteral("play");
        QCOMPARE(speler.log, expected);
        QCOMPARE(speler.bestand,
                 Root + QStringLiteral("/Geluid/") + (file.isEmpty() ? QStringLiteral("cooleys.mid") : file));
        QCOMPARE(speler.state(), int(IMediaPlayer::Playing));
        QCOMPARE(host.txtMuziek, nummer);
    }

    void muziekAanUitSwitches_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("sounding") << 2 << QStringList{QStringLiteral("stop")};
        QTest::newRow("stopped") << 0 << QStringList{QStringLiteral("play")};
        // While a tune is opening, the switch does nothing: it acts only on a sounding or a
        // stopped player.
        QTest::newRow("opening") << 1 << QStringList{};
        QTest::newRow("other") << 6 << QStringList{};
    }

    void muziekAanUitSwitches()
    {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        FakeMediaPlayer speler;
        frmMuziek host(speler);
        speler.vast = state;
        // Removes the repeat:20 logged by the constructor, which would otherwise stand before the
        // expected calls.
        speler.log.clear();
        MuziekAanUit(host.MediaPlayer1);
        QCOMPARE(speler.log, calls);
    }

    void unloadStopsASoundingTune_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("sounding") << 2 << QStringList{QStringLiteral("stop")};
        // Here unloading differs from the switch: a stopped player must get no call at all, since
        // a play would start music while the host goes away.
        QTest::newRow("stopped") << 0 << QStringList{};
        QTest::newRow("opening") << 1 << QStringList{};
    }

    void unloadStopsASoundingTune()
    {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        FakeMediaPlayer speler;
        frmMuziek host(speler);
        speler.vast = state;
        speler.log.clear();
        host.Unload();
        QCOMPARE(speler.log, calls);
    }
};

QTEST_GUILESS_MAIN(tst_Muziek)
#include "tst_muziek.moc"
