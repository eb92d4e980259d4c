#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "media/Voorlezer.h"
#include "support/TestSupport.h"

#include <QDir>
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
    return toonWav(441.0, WaveRate, int(WaveRate * WaveSeconds));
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
        // The voice of one word, in a content folder of its own.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Geluid/Woorden")));
        QFile stem(dir_.filePath(QStringLiteral("Geluid/Woorden/rode kool.wav")));
        QVERIFY(stem.open(QIODevice::WriteOnly));
        stem.write(toneWave());
        Paden::zetInhoudsMap(dir_.path());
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

    // A word is said in the background: zeg returns while it still sounds
    // (at a real-time pace it lasts a quarter of a second), and its samples
    // reach the device whole; two words come one after the other, with the
    // pause between them.
    void saysWordsWithoutBlocking_data()
    {
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<double>("seconden"); // from the first sound to the last
        QTest::newRow("een woord") << QStringList{QStringLiteral("rode kool")} << WaveSeconds;
        QTest::newRow("twee woorden") << QStringList{QStringLiteral("rode kool"), QStringLiteral("rode kool")}
                                      << 2 * WaveSeconds + Voorlezer::PauzeMs / 1000.0;
        QTest::newRow("zonder stem overgeslagen")
            << QStringList{QStringLiteral("pastinaak"), QStringLiteral("rode kool")} << WaveSeconds;
    }

    void saysWordsWithoutBlocking()
    {
        QFETCH(QStringList, woorden);
        QFETCH(double, seconden);
        openDevice("20");
        IGeluidSpeler& speler = standaardGeluidSpeler();
        speler.zeg(woorden);
        QVERIFY(speler.spreekt());
        QTRY_VERIFY_WITH_TIMEOUT(!speler.spreekt(), 5000);
        AudioOutput::instance().close();

        const Loud loud = measure(rawPath_);
        QVERIFY2(loud.first >= 0, "nothing of the word reached the output");
        const double expected = seconden * AudioOutput::SampleRate;
        const double length = double(loud.last - loud.first + 1);
        QVERIFY2(std::fabs(length - expected) < WaveSeconds * AudioOutput::SampleRate * 0.02,
                 qPrintable(QStringLiteral("sounding for %1 frames, expected %2").arg(length).arg(expected)));
    }

    // A voice is read from disk once and kept.
    void keepsAVoiceOnceRead()
    {
        QTemporaryDir inhoud;
        QVERIFY(QDir(inhoud.path()).mkpath(QStringLiteral("Geluid/Woorden")));
        const QString pad = inhoud.filePath(QStringLiteral("Geluid/Woorden/ui.wav"));
        QFile stem(pad);
        QVERIFY(stem.open(QIODevice::WriteOnly));
        stem.write(toneWave());
        stem.close();
        Paden::zetInhoudsMap(inhoud.path());

        Voorlezer voorlezer;
        const std::vector<float> eerst = voorlezer.klank({QStringLiteral("ui")});
        QVERIFY(!eerst.empty());
        // Another sound under the same name is not read again.
        QVERIFY(stem.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stem.write(toneWave().left(100));
        stem.close();
        QVERIFY(voorlezer.klank({QStringLiteral("ui")}) == eerst);
        QCOMPARE(voorlezer.gelezen(), 1);
        Paden::zetInhoudsMap(dir_.path());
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
