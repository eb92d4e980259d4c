/*
 * Measures the loudness of a sound held whole in memory. Each channel runs through a shelf and a
 * high-pass of its own, and the squared results are summed per frame and averaged per block. The
 * block means are averaged twice: the first average sets the threshold for the second, which gives
 * the result. The filters start from silence on each call.
 */
#include "audio/Luidheid.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Luidheid {

namespace {

// The analogue prototypes of BS.1770's filters, from which its coefficients
// at 48 kHz follow by the bilinear transform; the same at any other rate.
constexpr double kSchapHz = 1681.974450955533;
constexpr double kSchapDb = 3.999843853973347;
constexpr double kSchapQ = 0.7071752369554196;
constexpr double kHoogHz = 38.13547087602444;
constexpr double kHoogQ = 0.5003270373238773;

constexpr double kBlokSeconden = 0.4;
constexpr int kStappenPerBlok = 4; // blocks start every 100 ms
constexpr double kAbsoluutLufs = -70.0;
constexpr double kRelatiefLu = -10.0;

// Needs a mean square above zero, as log10(0) is -inf; 0.1 gives -10.691.
double lufs(double kwadraat)
{
    return -0.691 + 10.0 * std::log10(kwadraat);
}

struct Filter {
    Biquad c;
    double z1 = 0, z2 = 0;
    double operator()(double x)
    {
        const double y = c.b0 * x + z1;
        // z1 takes in the old z2, so the two must be updated in this order.
        z1 = c.b1 * x - c.a1 * y + z2;
        z2 = c.b2 * x - c.a2 * y;
        return y;
    }
};

} // namespace

Biquad schap(int rate)
{
    // The tangent makes up for the bilinear transform's frequency warping; the rate must lie above
    // twice kSchapHz, or k turns negative.
    const double k = std::tan(std::numbers::pi * kSchapHz / rate);
    const double vh = std::pow(10.0, kSchapDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / kSchapQ + k * k;
    return {(vh + vb * k / kSchapQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / kSchapQ + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / kSchapQ + k * k) / a0};
}

Biquad hoogdoorlaat(int rate)
{
    const double k = std::tan(std::numbers::pi * kHoogHz / rate);
    const double a0 = 1.0 + k / kHoogQ + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHoogQ + k * k) / a0};
}

double geintegreerd(const float* samples, std::size_t frames, int kanalen, int rate)
{
    const double stil = -std::numeric_limits<double>::infinity();
    if (frames == 0 || kanalen < 1 || rate <= 0)
        return stil;

    // The K-weighted square of every frame, the channels summed.
    std::vector<double> kwadraat(frames, 0.0);
    for (int k = 0; k < kanalen; ++k) {
        Filter a{schap(rate)};
        Filter b{hoogdoorlaat(rate)};
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = b(a(samples[i * kanalen + k]));
            kwadraat[i] += y * y;
        }
    }

    // The mean square of every block, from running sums.
    std::vector<double> som(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        som[i + 1] = som[i] + kwadraat[i];
    const auto blok = static_cast<std::size_t>(std::lround(kBlokSeconden * rate));
    std::vector<double> blokken;
    if (frames < blok) {
        blokken.push_back(som[frames] / frames);
    } else {
        const std::size_t stap = blok / kStappenPerBlok;
        // Frames after the last full block are left out: one second at 44.1 kHz gives seven blocks
        // of 17640 frames, starting 4410 apart.
        for (std::size_t begin = 0; begin + blok <= frames; begin += stap)
            blokken.push_back((som[begin + blok] - som[begin]) / blok);
    }

    // Averages the mean squares, not their LUFS values; 0 means that no block passed.
    auto gemiddelde = [&](double drempelLufs) {
        double totaal = 0;
        int n = 0;
        for (double z : blokken) {
            if (z > 0 && lufs(z) > drempelLufs) {
                totaal += z;
                ++n;
            }
        }
        return n ? totaal / n : 0.0;
    };
    const double boven = gemiddelde(kAbsoluutLufs);
    if (boven <= 0)
        return stil;
    // Blocks of 0.1 and 0.0001 average 0.05005, or -13.7 LUFS; at a threshold of -23.7 the second
    // (-40.7) drops out, leaving -10.7.
    const double rest = gemiddelde(lufs(boven) + kRelatiefLu);
    return rest > 0 ? lufs(rest) : stil;
}

} // namespace Luidheid
