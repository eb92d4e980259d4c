// The loudness measure against what BS.1770 and EBU R128's test signals
// define: the filters' published coefficients, a 1 kHz tone's reading at any
// rate, both gates, and the ear's weighting of low and high notes.
#include "audio/Luidheid.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

struct Stuk {
    double hz;
    double piekDb; // dBFS; -inf: silence
    double seconden;
};

std::vector<float> toon(const std::vector<Stuk>& stukken, int rate, int kanalen = 1)
{
    std::vector<float> s;
    for (const Stuk& stuk : stukken) {
        const double a = std::isinf(stuk.piekDb) ? 0.0 : std::pow(10.0, stuk.piekDb / 20.0);
        const auto n = static_cast<std::size_t>(stuk.seconden * rate);
        for (std::size_t i = 0; i < n; ++i) {
            const float v = float(a * std::sin(2 * std::numbers::pi * stuk.hz * double(i) / rate));
            for (int k = 0; k < kanalen; ++k)
                s.push_back(v);
        }
    }
    return s;
}

constexpr double Stil = -std::numeric_limits<double>::infinity();

} // namespace

Q_DECLARE_METATYPE(std::vector<Stuk>)

class TestLuidheid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // At 48 kHz the filters made from their analogue prototypes are the ones
    // the recommendation prints.
    void filtersBij48kHz()
    {
        const Luidheid::Biquad s = Luidheid::schap(48000);
        QVERIFY(std::fabs(s.b0 - 1.53512485958697) < 1e-9);
        QVERIFY(std::fabs(s.b1 - -2.69169618940638) < 1e-9);
        QVERIFY(std::fabs(s.b2 - 1.19839281085285) < 1e-9);
        QVERIFY(std::fabs(s.a1 - -1.69065929318241) < 1e-9);
        QVERIFY(std::fabs(s.a2 - 0.73248077421585) < 1e-9);
        const Luidheid::Biquad h = Luidheid::hoogdoorlaat(48000);
        QCOMPARE(h.b0, 1.0);
        QCOMPARE(h.b1, -2.0);
        QCOMPARE(h.b2, 1.0);
        QVERIFY(std::fabs(h.a1 - -1.99004745483398) < 1e-9);
        QVERIFY(std::fabs(h.a2 - 0.99007225036621) < 1e-9);
    }

    void meet_data()
    {
        QTest::addColumn<std::vector<Stuk>>("stukken");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("kanalen");
        QTest::addColumn<double>("lufs");

        // A 1 kHz tone at -20 dBFS in one channel: 3.01 below its peak.
        for (int rate : {22050, 44100, 48000})
            QTest::addRow("1 kHz, %d Hz", rate) << std::vector<Stuk>{{997, -20, 10}} << rate << 1 << -23.01;
        // Both channels at -23 dBFS read -23.0: the first of R128's tests.
        QTest::newRow("stereo") << std::vector<Stuk>{{997, -23, 20}} << 48000 << 2 << -23.0;
        // Silence lies under the absolute gate: the tone alone counts.
        QTest::newRow("met stilte") << std::vector<Stuk>{{0, Stil, 5}, {997, -20, 60}, {0, Stil, 5}} << 44100 << 1
                                    << -23.01;
        // 16 LU below the rest: left out by the relative gate...
        QTest::newRow("zacht deel weg") << std::vector<Stuk>{{997, -36, 10}, {997, -20, 60}, {997, -36, 10}} << 48000
                                        << 1 << -23.01;
        // ...6 LU below: kept, the mean of the powers.
        QTest::newRow("zacht deel telt") << std::vector<Stuk>{{997, -20, 10}, {997, -26, 10}} << 48000 << 1
                                         << -23.01 + 10 * std::log10((1 + std::pow(10.0, -0.6)) / 2);
        // Shorter than one block: one block of its own length.
        QTest::newRow("kort") << std::vector<Stuk>{{997, -20, 0.2}} << 22050 << 1 << -23.01;
        QTest::newRow("stil") << std::vector<Stuk>{{0, Stil, 2}} << 22050 << 1 << Stil;
        QTest::newRow("onder -70") << std::vector<Stuk>{{997, -70, 2}} << 22050 << 1 << Stil;
        QTest::newRow("niets") << std::vector<Stuk>{} << 22050 << 1 << Stil;
    }

    void meet()
    {
        QFETCH(std::vector<Stuk>, stukken);
        QFETCH(int, rate);
        QFETCH(int, kanalen);
        QFETCH(double, lufs);
        const std::vector<float> s = toon(stukken, rate, kanalen);
        const double gemeten = Luidheid::geintegreerd(s.data(), s.size() / kanalen, kanalen, rate);
        if (std::isinf(lufs)) {
            QVERIFY2(std::isinf(gemeten) && gemeten < 0, qPrintable(QString::number(gemeten)));
            return;
        }
        QVERIFY2(std::fabs(gemeten - lufs) < 0.05, qPrintable(QStringLiteral("%1 LUFS").arg(gemeten)));
    }

    // The ear's weighting, as the printed filters give it: a deep hum counts
    // for far less than the same peak at 1 kHz, a high note for about 3.3 dB
    // more (the shelf's 4 dB less the 0.7 dB it gives 1 kHz already).
    void weging_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("van");
        QTest::addColumn<double>("tot");
        QTest::newRow("20 Hz") << 20.0 << -14.5 << -13.5;
        QTest::newRow("100 Hz") << 100.0 << -2.1 << -1.6;
        QTest::newRow("8 kHz") << 8000.0 << 3.1 << 3.6;
    }

    void weging()
    {
        QFETCH(double, hz);
        QFETCH(double, van);
        QFETCH(double, tot);
        const double een = Luidheid::geintegreerd(toon({{997, -20, 5}}, 44100), 44100);
        const double ander = Luidheid::geintegreerd(toon({{hz, -20, 5}}, 44100), 44100);
        QVERIFY2(ander - een > van && ander - een < tot, qPrintable(QStringLiteral("%1 LU").arg(ander - een)));
    }
};

QTEST_GUILESS_MAIN(TestLuidheid)
#include "tst_luidheid.moc"
