/*
 * Puts the sound code in front of a fake audio device that can hang on opening, refuse to open or
 * vanish mid-tune, and checks that playing recovers by itself. One generated MIDI tune, written to
 * a temporary folder before the first test, feeds both tests. AudioOutput takes ownership of the
 * fake while each test keeps a raw pointer to steer and inspect it, so that pointer is good only
 * as long as the output lives. The device is opened off the GUI thread, so its progress is polled
 * with a time limit.
 */
#include "audio/AudioOutput.h"
#include "audio/DeferredPlayer.h"
#include "audio/FluidPlayer.h"
#include "shell/Verloop.h"
#include "shell/frmMenu.h"
#include "support/FakeAudioDevice.h"
#include "support/MidiBytes.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Forty piano notes of a quarter second each, every one a different key, so
// any shift of the tune's position shows in the rendered sound.
QByteArray scaleMidi()
{
    QByteArray track;
    putVariable(track, 0);
    track += QByteArray("\xC0\x00", 2);
    for (int i = 0; i < 40; ++i) {
        // Seven and 36 share no factor, so the first 36 notes all differ: 48, 55, 62, 69, 76, 83,
        // then 42 % 36 = 6 gives 54.
        const char key = char(48 + (i * 7) % 36);
        putVariable(track, 0);
        track += char(0x90) + QByteArray(1, key) + char(100);
        // 240 ticks at 480 to the quarter note make an eighth; with no tempo event the MIDI
        // default of 120 beats a minute holds, so a note lasts 0.25 s and the tune 10 s.
        putVariable(track, 240);
        track += char(0x80) + QByteArray(1, key) + char(0);
    }
    putVariable(track, 0);
    track += QByteArray("\xFF\x2F\x00", 3);
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(480, 2) + "MTrk" +
           bigEndian(quint32(track.size()), 4) + track;
}

bool anySoundFont()
{
    const QStringList fonts = FluidPlayer::standardSoundFonts();
    return std::any_of(fonts.begin(), fonts.end(), [](const QString& f) { return QFileInfo::exists(f); });
}

qsizetype loudFrames(const std::vector<float>& samples, qsizetype fromFrame, float threshold)
{
    qsizetype loud = 0;
    // The step of 2 relies on interleaved stereo. A frame counts once even if both channels are
    // loud, and a start past the end gives 0.
    for (std::size_t i = std::size_t(fromFrame) * AudioOutput::Channels; i < samples.size(); i += 2) {
        if (std::fabs(samples[i]) > threshold || std::fabs(samples[i + 1]) > threshold)
            ++loud;
    }
    return loud;
}

} // namespace

class tst_GeluidHerstel : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString tune_;

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        QVERIFY(dir_.isValid());
        tune_ = dir_.filePath(QStringLiteral("toonladder.mid"));
        QFile file(tune_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(scaleMidi());
    }

    void cleanup() { closeAllScreens(); }

    // A sound server that hangs when the device is opened: the start goes on
    // to the name prompt, an effect returns, and once the server answers the
    // music that was asked for sounds.
    void hangingServerHoldsNothing()
    {
        FixtureContent content;
        QFile start(tune_);
        QVERIFY(start.open(QIODevice::ReadOnly));
        content.schrijf(QStringLiteral("Geluid/cooleys.mid"), start.readAll());
        auto* device = new FakeAudioDevice;
        device->hangOpen();
        AudioOutput output{std::unique_ptr<IAudioDevice>(device)};
        DeferredPlayer speler(output);
        ScriptedDialogs dialogs;
        dialogs.invoer.push_back(QStringLiteral("Pim"));
        FakePlatform platform;
        ScriptedRandom toeval;
        RecordingGeluid geluid;
        {
            // The inner scope destroys the Verloop before the output is closed, while the player
            // and dialogs it was given still exist.
            Verloop verloop(dialogs, platform, toeval, speler, geluid);
            verloop.start();
            verloop.startUp();
            QCOMPARE(dialogs.gevraagd.size(), 1);
            QVERIFY(verloop.menu() && verloop.menu()->isVisible());
            QTRY_VERIFY(device->hanging);
            QVERIFY(!device->openedOnGuiThread);
            QCOMPARE(speler.state(), int(IMediaPlayer::Playing));

            std::vector<float> click(AudioOutput::SampleRate / 10 * AudioOutput::Channels, 0.5f);
            output.playEffect(click);
            // Still no device after the call, so the effect returned without waiting for the
            // opening to finish.
            QVERIFY(!output.hasDevice());

            device->release();
            QVERIFY(output.waitForDevice(10s));
            if (anySoundFont())
                QTRY_VERIFY_WITH_TIMEOUT(device->loudFrames > 0, 20000);
        }
        output.close();
    }

    // A server that dies mid-tune and comes back after failed attempts: the
    // device is opened again, the tune goes on where it stood (what the device
    // got is exactly the tune rendered without a break), and effects sound.
    void lostDeviceComesBackWhereTheTuneStood()
    {
        if (!anySoundFont())
            QSKIP("no General MIDI SoundFont installed");
        auto* device = new FakeAudioDevice;
        device->loseAfterBuffers = 40;
        AudioOutput output{std::unique_ptr<IAudioDevice>(device)};
        FluidPlayer speler(&output);
        speler.setFile(tune_);
        speler.play();
        QVERIFY(output.waitForDevice(10s));
        QTRY_COMPARE(device->recordedFrames(), qsizetype(40 * FakeAudioDevice::BufferFrames));

        // The server is gone: attempts come spaced out, not in a loop.
        device->failOpens = 1000;
        QTRY_VERIFY(!output.hasDevice());
        // Counting starts after the loss, which leaves the first opening out. In 1.5 s one to five
        // tries are accepted: none would mean the output gave up, many more a busy loop.
        const int attemptsBefore = device->attempts;
        QTest::qWait(1500);
        const int attemptsWhileGone = device->attempts - attemptsBefore;
        QVERIFY2(attemptsWhileGone >= 1 && attemptsWhileGone <= 5, qPrintable(QString::number(attemptsWhileGone)));
        QCOMPARE(device->recordedFrames(), qsizetype(40 * FakeAudioDevice::BufferFrames));
        QCOMPARE(speler.state(), int(IMediaPlayer::Playing));

        device->failOpens = 0;
        QTRY_VERIFY_WITH_TIMEOUT(output.hasDevice(), 10000);
        // Only successful openings count here, the first and the one after the loss; refused tries
        // show up in attempts.
        QCOMPARE(device->opens.load(), 2);
        QTRY_VERIFY(device->recordedFrames() >= 120 * FakeAudioDevice::BufferFrames);
        speler.stop();
        const std::vector<float> heard = device->recorded();

        // With no output to pull sound from this player, the test renders it block by block
        // itself.
        FluidPlayer reference(nullptr);
        reference.setFile(tune_);
        reference.play();
        const qsizetype compare = 120 * FakeAudioDevice::BufferFrames;
        std::vector<float> expected(std::size_t(compare) * AudioOutput::Channels);
        for (qsizetype at = 0; at < compare; at += FakeAudioDevice::BufferFrames)
            reference.render(expected.data() + at * AudioOutput::Channels, FakeAudioDevice::BufferFrames);
        // Guards the comparison below: if the 80 buffers after the break were silent, equal
        // samples would prove nothing about the tune's position.
        QVERIFY(loudFrames(expected, 40 * FakeAudioDevice::BufferFrames, 0.01f) > 0);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (std::fabs(heard[i] - expected[i]) > 1e-5f)
                QFAIL(qPrintable(QStringLiteral("the tune differs from frame %1 on").arg(i / 2)));
        }

        const qsizetype before = device->recordedFrames();
        std::vector<float> click(AudioOutput::SampleRate / 10 * AudioOutput::Channels, 0.5f);
        output.playEffect(click);
        // Searching from the frame count taken before the effect leaves out the tune recorded
        // earlier. The limit of 0.4 lies under the click's 0.5, and a tenth of a second of loud
        // frames means the click arrived whole.
        QTRY_VERIFY(loudFrames(device->recorded(), before, 0.4f) >= AudioOutput::SampleRate / 10);
        output.close();
    }
};

QTEST_MAIN(tst_GeluidHerstel)
#include "tst_geluidherstel.moc"
