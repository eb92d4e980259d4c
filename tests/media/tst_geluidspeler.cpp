#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "media/Geluid.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <SDL.h>

#include <cmath>

namespace {

constexpr int WaveRate = 22050;
constexpr double WaveSeconds = 0.25;

// A 16-bit mono WAVE image of a 441 Hz tone at half scale, so the player has
// to convert both the rate and the channel count.
QByteArray toneWave()
{
    const int frames = int(WaveRate * WaveSeconds);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(std::lround(16000 * std::sin(2 * M_PI * 441.0 * i / WaveRate)));
        qToLittleEndian(s, pcm.data() + 2 * i);
    }
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray wav = "RIFF" + u32(36 + quint32(pcm.size())) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(WaveRate) + u32(WaveRate * 2) + u16(2) + u16(16);
    wav += "data" + u32(quint32(pcm.size())) + pcm;
    return wav;
}

struct Loud {
    qsizetype frames = 0; // all frames in the mix
    qsizetype first = -1; // first and last frame above the threshold
    qsizetype last = -1;
};

Loud measure(const QString& rawPath, float threshold = 0.05f)
{
    QFile file(rawPath);
    Loud loud;
    if (!file.open(QIODevice::ReadOnly))
        return loud;
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const float*>(raw.constData());
    loud.frames = raw.size() / qsizetype(sizeof(float) * AudioOutput::Channels);
    for (qsizetype f = 0; f < loud.frames; ++f) {
        const float l = samples[2 * f], r = samples[2 * f + 1];
        if (std::fabs(l) > threshold || std::fabs(r) > threshold) {
            if (loud.first < 0)
                loud.first = f;
            loud.last = f;
        }
    }
    return loud;
}

float peakBefore(const QString& rawPath, qsizetype frames)
{
    QFile file(rawPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray raw = file.read(frames * qsizetype(sizeof(float)) * AudioOutput::Channels);
    const auto* samples = reinterpret_cast<const float*>(raw.constData());
    float peak = 0;
    for (qsizetype i = 0; i < raw.size() / qsizetype(sizeof(float)); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// An organ chord held for about 52 s: music that never pauses.
QByteArray heldChordMidi()
{
    QByteArray track("\x00\xC0\x13"                     // organ
                     "\x00\x90\x3C\x50\x00\x90\x43\x50" // C and G on
                     "\x83\x87\x70\xFF\x2F\x00",
                     17); // end 50160 ticks later
    QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk\0\0\0", 21);
    return midi + char(track.size()) + track;
}

} // namespace

// The mix goes to a file through SDL's disk driver, so what was played can be
// measured. Each test opens the device anew (a new file) and closes it, which
// writes the last buffer out.
class tst_GeluidSpeler : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString rawPath_;

    void openDevice(const QByteArray& delayMs)
    {
        AudioOutput::instance().close();
        qputenv("SDL_DISKAUDIODELAY", delayMs);
        QVERIFY(AudioOutput::instance().waitForDevice(std::chrono::seconds(10)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        rawPath_ = dir_.filePath(QStringLiteral("mix.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", rawPath_.toLocal8Bit());
        // The disk driver announces itself on every open.
        SDL_LogSetAllPriority(SDL_NUM_LOG_PRIORITIES);
    }

    void cleanup() { AudioOutput::instance().close(); }

    // Closing the device right after speel keeps only what the callback had
    // taken by then: the whole sound must be in the mix. At a real-time pace
    // (20 ms a buffer) a speel that did not wait would leave most of it out.
    void playsTheWholeSoundBeforeReturning_data()
    {
        QTest::addColumn<QByteArray>("delayMs");
        QTest::newRow("as fast as possible") << QByteArray("0");
        QTest::newRow("real-time pace") << QByteArray("20");
    }

    void playsTheWholeSoundBeforeReturning()
    {
        QFETCH(QByteArray, delayMs);
        openDevice(delayMs);

        standaardGeluidSpeler().speel(toneWave());
        AudioOutput::instance().close();

        const Loud loud = measure(rawPath_);
        const double expected = WaveSeconds * AudioOutput::SampleRate;
        QVERIFY2(loud.first >= 0, "nothing of the sound reached the output");
        const double length = double(loud.last - loud.first + 1);
        QVERIFY2(std::fabs(length - expected) < expected * 0.02,
                 qPrintable(QStringLiteral("sounding for %1 frames, expected %2").arg(length).arg(expected)));
    }

    // The music renders inside the device callback; an effect is mixed on top
    // of it and still plays whole.
    void effectIsMixedOverTheMusic()
    {
        QFile tune(dir_.filePath(QStringLiteral("orgel.mid")));
        QVERIFY(tune.open(QIODevice::WriteOnly));
        tune.write(heldChordMidi());
        tune.close();
        FluidPlayer muziek(&AudioOutput::instance());
        if (!muziek.hasSoundFont())
            QSKIP("no General MIDI SoundFont installed");
        openDevice("0");
        muziek.setFile(tune.fileName());
        muziek.play();
        const qint64 oneSecond = qint64(sizeof(float)) * AudioOutput::Channels * AudioOutput::SampleRate;
        for (int i = 0; i < 1000 && QFileInfo(rawPath_).size() < oneSecond; ++i)
            QTest::qSleep(5);

        standaardGeluidSpeler().speel(toneWave());
        AudioOutput::instance().close();

        const Loud effect = measure(rawPath_, 0.3f);
        QVERIFY(effect.first >= AudioOutput::SampleRate);
        const float music = peakBefore(rawPath_, effect.first);
        QVERIFY2(music > 0.01f && music < 0.3f, qPrintable(QString::number(music)));
        const double expected = WaveSeconds * AudioOutput::SampleRate;
        const double length = double(effect.last - effect.first + 1);
        QVERIFY2(std::fabs(length - expected) < expected * 0.02,
                 qPrintable(QStringLiteral("effect for %1 frames, expected %2").arg(length).arg(expected)));
    }

    void invalidImagePlaysNothing_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("dit is geen geluid");
        QTest::newRow("header only") << toneWave().left(30);
    }

    void invalidImagePlaysNothing()
    {
        QFETCH(QByteArray, image);
        openDevice("0");
        standaardGeluidSpeler().speel(image);
        AudioOutput::instance().close();

        const Loud loud = measure(rawPath_);
        QCOMPARE(loud.first, qsizetype(-1));
    }
};

QTEST_GUILESS_MAIN(tst_GeluidSpeler)
#include "tst_geluidspeler.moc"
