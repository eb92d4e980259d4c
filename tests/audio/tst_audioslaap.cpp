#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "support/FakeAudioDevice.h"
#include "support/MidiBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr qsizetype SleepFrames = qsizetype(AudioOutput::SampleRate) * AudioOutput::SleepAfter.count() / 1000;

// Music as the output sees it: a renderer that sounds while `playing`.
struct FakeMusic {
    std::vector<float> tune;
    std::size_t pos = 0;
    bool playing = false; // under the output's lock

    static bool render(void* self, float* out, int frames)
    {
        auto* music = static_cast<FakeMusic*>(self);
        const std::size_t count = std::size_t(frames) * AudioOutput::Channels;
        std::fill(out, out + count, 0.0f);
        if (!music->playing)
            return false;
        for (std::size_t i = 0; i < count && music->pos < music->tune.size(); ++i)
            out[i] = music->tune[music->pos++];
        return true;
    }
};

// Interleaved stereo samples, every one different, none silent.
std::vector<float> ramp(qsizetype frames)
{
    std::vector<float> samples(std::size_t(frames) * AudioOutput::Channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f + float(i) * 1e-6f;
    return samples;
}

qsizetype firstSound(const std::vector<float>& samples, qsizetype fromFrame)
{
    for (std::size_t i = std::size_t(fromFrame) * AudioOutput::Channels; i < samples.size(); ++i) {
        if (samples[i] != 0.0f)
            return qsizetype(i / AudioOutput::Channels);
    }
    return -1;
}

// Every sleep came after at least SleepAfter of silence: a sound is never cut.
void verifySilentBeforeEachSleep(FakeAudioDevice& device)
{
    const std::vector<float> heard = device.recorded();
    for (qsizetype at : device.sleptAt()) {
        QVERIFY2(at >= SleepFrames, "asleep before a second of silence");
        for (qsizetype f = at - SleepFrames; f < at; ++f) {
            if (heard[std::size_t(f) * 2] != 0.0f || heard[std::size_t(f) * 2 + 1] != 0.0f)
                QFAIL(qPrintable(QStringLiteral("sound at frame %1, shortly before the sleep at %2").arg(f).arg(at)));
        }
    }
}

// Four piano notes of half a second each at 120 beats a minute.
QByteArray shortTune()
{
    QByteArray track;
    for (const char key : {60, 64, 67, 72}) {
        putVariable(track, 0);
        track += char(0x90) + QByteArray(1, key) + char(100);
        putVariable(track, 480);
        track += char(0x80) + QByteArray(1, key) + char(0);
    }
    putVariable(track, 0);
    track += QByteArray("\xFF\x2F\x00", 3);
    const auto size = quint32(track.size());
    return QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk", 18) + char(size >> 24) + char(size >> 16) +
           char(size >> 8) + char(size) + track;
}

} // namespace

class tst_AudioSlaap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With nothing to play the device sleeps, and then pulls nothing more.
    void silenceSleeps()
    {
        auto* device = new FakeAudioDevice(FakeAudioDevice::Sleep::Yes);
        AudioOutput output{std::unique_ptr<IAudioDevice>(device)};
        QVERIFY(output.waitForDevice(10s));
        QTRY_VERIFY_WITH_TIMEOUT(output.asleep(), 10000);
        QVERIFY(output.hasDevice());
        const qsizetype pulled = device->recordedFrames();
        QVERIFY(pulled >= SleepFrames);
        QTest::qWait(300);
        QCOMPARE(device->recordedFrames(), pulled);
        verifySilentBeforeEachSleep(*device);
        output.close();
    }

    // Whatever starts while the device sleeps wakes it and is heard from its
    // first sample to its last; once it is over and silence has lasted, the
    // device sleeps again. The music alone wakes it with the long period, an
    // effect or a word with the short one.
    void soundWakes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("period");
        QTest::newRow("effect") << QStringLiteral("effect") << AudioOutput::SoundPeriod;
        QTest::newRow("word") << QStringLiteral("word") << AudioOutput::SoundPeriod;
        QTest::newRow("music") << QStringLiteral("music") << AudioOutput::MusicPeriod;
    }
    void soundWakes()
    {
        QFETCH(QString, source);
        QFETCH(int, period);
        auto* device = new FakeAudioDevice(FakeAudioDevice::Sleep::Yes);
        AudioOutput output{std::unique_ptr<IAudioDevice>(device)};
        FakeMusic music;
        output.setMusic(&FakeMusic::render, &music);
        QVERIFY(output.waitForDevice(10s));
        QCOMPARE(device->period.load(), AudioOutput::SoundPeriod); // asked for for a sound
        QTRY_VERIFY_WITH_TIMEOUT(output.asleep(), 10000);
        const qsizetype before = device->recordedFrames();

        // Long enough to span the keeper's look at the device more than once.
        const std::vector<float> sound = ramp(AudioOutput::SampleRate * 4);
        if (source == QLatin1String("effect")) {
            output.playEffect(sound); // returns once it has been taken whole
        } else if (source == QLatin1String("word")) {
            output.playWord(sound);
        } else {
            AudioLock guard(&output);
            music.tune = sound;
            music.playing = true;
            output.soundStarts();
        }
        const auto soundFrames = qsizetype(sound.size() / AudioOutput::Channels);
        QTRY_VERIFY_WITH_TIMEOUT(device->recordedFrames() >= before + soundFrames + FakeAudioDevice::BufferFrames,
                                 10000);
        if (source == QLatin1String("music")) {
            AudioLock guard(&output);
            music.playing = false;
        }

        const std::vector<float> heard = device->recorded();
        const qsizetype start = firstSound(heard, before);
        QVERIFY(start >= before);
        QVERIFY(heard.size() >= std::size_t(start) * 2 + sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i) {
            if (heard[std::size_t(start) * 2 + i] != sound[i])
                QFAIL(qPrintable(QStringLiteral("sample %1 of the sound is not heard").arg(i)));
        }
        QCOMPARE(device->wakes.load(), 1);
        QCOMPARE(device->period.load(), period);

        QTRY_VERIFY_WITH_TIMEOUT(output.asleep(), 10000);
        QCOMPARE(int(device->sleptAt().size()), 2);
        verifySilentBeforeEachSleep(*device);
        output.setMusic(nullptr, nullptr);
        output.close();
    }

    // The music player wakes the device on play and lets it sleep once
    // stopped.
    void tuneWakes()
    {
        QTemporaryDir dir;
        const QString tune = dir.filePath(QStringLiteral("deuntje.mid"));
        QFile file(tune);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shortTune());
        file.close();

        auto* device = new FakeAudioDevice(FakeAudioDevice::Sleep::Yes);
        AudioOutput output{std::unique_ptr<IAudioDevice>(device)};
        FluidPlayer player(&output);
        if (!player.hasSoundFont())
            QSKIP("no General MIDI SoundFont installed");
        player.setFile(tune);
        output.request(true); // opened ahead, as while the SoundFont loads
        QVERIFY(output.waitForDevice(10s));
        QCOMPARE(device->period.load(), AudioOutput::MusicPeriod);
        QTRY_VERIFY_WITH_TIMEOUT(output.asleep(), 10000);

        const qsizetype before = device->recordedFrames();
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(firstSound(device->recorded(), before) >= 0, 10000);
        QCOMPARE(device->wakes.load(), 1);
        QCOMPARE(device->period.load(), AudioOutput::MusicPeriod);
        player.stop();
        QTRY_VERIFY_WITH_TIMEOUT(output.asleep(), 10000);
        verifySilentBeforeEachSleep(*device);
        output.close();
    }
};

QTEST_GUILESS_MAIN(tst_AudioSlaap)
#include "tst_audioslaap.moc"
