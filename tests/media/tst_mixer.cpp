// The rules between the three sources of the audio device: a new word cuts
// the word before it, an answer sound cuts a word, and the music steps aside
// while a word is said and comes back smoothly.
#include <QtTest>

#include <cmath>
#include <vector>

#include "audio/Mixer.h"

namespace {

constexpr int kFrames = 441; // 10 ms

// Frames whose samples count up from `start` by 1/10000: where a source
// stands shows in every sample.
float stap(int frame)
{
    return float(frame) / 10000.0f;
}

std::vector<float> teller(int frames, float start)
{
    std::vector<float> s;
    for (int i = 0; i < frames; ++i)
        s.insert(s.end(), 2, start + stap(i));
    return s;
}

std::vector<float> vlak(int frames, float waarde)
{
    return std::vector<float>(std::size_t(frames) * Mixer::Channels, waarde);
}

// Mixes `frames` frames over silence and returns the left channel.
std::vector<float> meng(Mixer& mixer, int frames, float muziek = 0.0f)
{
    std::vector<float> out = vlak(frames, muziek);
    mixer.mix(out.data(), frames);
    std::vector<float> links;
    for (int i = 0; i < frames; ++i)
        links.push_back(out[std::size_t(i) * 2]);
    return links;
}

float db(float amplitude)
{
    return 20.0f * std::log10(amplitude);
}

} // namespace

class TestMixer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A source is started while another sounds; then the mix is read on.
    void snijdt_data()
    {
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("tweede");
        QTest::addColumn<float>("meteen"); // the first sample after the second start
        QTest::addColumn<bool>("woordNog");

        // The first word sounds at 0.1 and up, the second at 0.5 and up,
        // the answer sound at 0.3 and up.
        QTest::newRow("woord snijdt woord") << "woord"
                                            << "woord2" << 0.5f << true;
        QTest::newRow("zelfde woord begint opnieuw") << "woord"
                                                     << "woord" << 0.1f << true;
        QTest::newRow("geluid snijdt woord") << "woord"
                                             << "geluid" << 0.3f << false;
    }
    void snijdt()
    {
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(float, meteen);
        QFETCH(bool, woordNog);

        Mixer mixer;
        auto start = [&mixer](const QString& bron) {
            if (bron == QLatin1String("woord"))
                mixer.startWord(teller(2 * kFrames, 0.1f));
            else if (bron == QLatin1String("woord2"))
                mixer.startWord(teller(2 * kFrames, 0.5f));
            else
                mixer.startEffect(teller(2 * kFrames, 0.3f));
        };
        start(eerste);
        const std::vector<float> voor = meng(mixer, kFrames);
        QCOMPARE(voor.front(), 0.1f);
        start(tweede);
        QCOMPARE(mixer.wordActive(), woordNog);
        const std::vector<float> na = meng(mixer, 2 * kFrames);
        QCOMPARE(na.front(), meteen);
        // Only the second source, to its end: nothing of the first is added
        // to it, and the first never comes back afterwards.
        for (int i = 0; i < 2 * kFrames; ++i)
            QVERIFY2(std::abs(na[std::size_t(i)] - (meteen + stap(i))) < 1e-5f, qPrintable(QString::number(i)));
        for (float rest : meng(mixer, 2 * kFrames))
            QCOMPARE(rest, 0.0f);
        QVERIFY(!mixer.wordActive());
        QVERIFY(!mixer.effectActive());
    }

    // The music (a steady 0.5) under a word of one second: its level at
    // moments during and after the word.
    void muziek_data()
    {
        QTest::addColumn<int>("ms");    // from the word's start
        QTest::addColumn<float>("min"); // the music's level in dB
        QTest::addColumn<float>("max");
        QTest::newRow("nog niet") << 0 << -0.5f << 0.0f;
        QTest::newRow("zakt") << 20 << -11.0f << -1.0f;
        QTest::newRow("laag") << 100 << -12.5f << -11.5f;
        QTest::newRow("einde woord") << 1000 << -12.5f << -11.5f;
        QTest::newRow("komt terug") << 1200 << -11.0f << -1.0f;
        QTest::newRow("binnen een halve seconde terug") << 1500 << -0.01f << 0.0f;
        QTest::newRow("blijft") << 2000 << -0.01f << 0.0f;
    }
    void muziek()
    {
        QFETCH(int, ms);
        QFETCH(float, min);
        QFETCH(float, max);
        Mixer mixer;
        mixer.startWord(vlak(Mixer::SampleRate, 0.0f));
        const std::vector<float> links = meng(mixer, Mixer::SampleRate * 25 / 10, 0.5f);
        const float niveau = db(links[std::size_t(ms) * Mixer::SampleRate / 1000] / 0.5f);
        QVERIFY2(niveau >= min && niveau <= max, qPrintable(QString::number(niveau)));
        // Smooth all the way: no step from one sample to the next that a
        // listener would hear as a click (a jump of 12 dB would be 0.37).
        for (std::size_t i = 1; i < links.size(); ++i)
            QVERIFY2(std::abs(links[i] - links[i - 1]) < 0.002f, qPrintable(QString::number(i)));
    }

    // The word rides on the lowered music, neither drowned nor clipped away.
    void woordOpMuziek()
    {
        Mixer mixer;
        mixer.startWord(vlak(Mixer::SampleRate, 0.2f));
        const std::vector<float> links = meng(mixer, Mixer::SampleRate / 2, 0.5f);
        QVERIFY(std::abs(links.back() - (0.2f + 0.5f * std::pow(10.0f, Mixer::DuckDb / 20))) < 1e-3f);
    }
};

QTEST_GUILESS_MAIN(TestMixer)
#include "tst_mixer.moc"
