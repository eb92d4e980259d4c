#include "lesmaker/Stemklank.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Stemklank {
namespace {

constexpr double kBlokS = 0.01;    // the level is judged per block of 10 ms
constexpr double kMargeS = 0.01;   // kept of the silence before and after the word
constexpr double kInFadeS = 0.005; // as the shipped voices
constexpr double kUitFadeS = 0.02;
constexpr float kKnie = 0.7f; // where the limiter starts to bend

double naarDb(double amplitude)
{
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

float begrensd(float x)
{
    const float a = std::fabs(x);
    if (a <= kKnie)
        return x;
    // Above the knee the curve bends smoothly towards full scale, never past it.
    const float rest = 1.0f - kKnie;
    const float boven = kKnie + rest * std::tanh((a - kKnie) / rest);
    return std::copysign(boven, x);
}

void zet16(QByteArray& uit, quint16 waarde)
{
    char b[2];
    qToLittleEndian(waarde, b);
    uit.append(b, 2);
}

void zet32(QByteArray& uit, quint32 waarde)
{
    char b[4];
    qToLittleEndian(waarde, b);
    uit.append(b, 4);
}

} // namespace

double rmsDb(const Klank& klank)
{
    if (klank.empty())
        return naarDb(0);
    double som = 0;
    for (const float x : klank)
        som += double(x) * x;
    return naarDb(std::sqrt(som / double(klank.size())));
}

Klank bijgeknipt(const Klank& klank)
{
    // Judged per block, as the level of silence is an RMS level: a
    // microphone's hiss just below it has single samples far above it.
    const auto blok = std::size_t(kBlokS * kRate);
    const std::size_t blokken = (klank.size() + blok - 1) / blok;
    const auto luid = [&](std::size_t b) {
        const std::size_t van = b * blok;
        const std::size_t tot = std::min(klank.size(), van + blok);
        double som = 0;
        for (std::size_t i = van; i < tot; ++i)
            som += double(klank[i]) * klank[i];
        return naarDb(std::sqrt(som / double(tot - van))) > kStilteDb;
    };
    std::size_t eerste = 0;
    while (eerste < blokken && !luid(eerste))
        ++eerste;
    if (eerste == blokken)
        return {};
    std::size_t laatste = blokken - 1;
    while (!luid(laatste))
        --laatste;
    // Within those blocks, to the sample: the first and the last above the
    // level (a block louder than it has one).
    const float drempel = float(std::pow(10.0, kStilteDb / 20.0));
    std::size_t begin = eerste * blok;
    while (begin + 1 < std::min(klank.size(), (eerste + 1) * blok) && std::fabs(klank[begin]) <= drempel)
        ++begin;
    std::size_t eind = std::min(klank.size(), (laatste + 1) * blok);
    while (eind - 1 > laatste * blok && std::fabs(klank[eind - 1]) <= drempel)
        --eind;
    const auto marge = std::size_t(kMargeS * kRate);
    const std::size_t van = begin > marge ? begin - marge : 0;
    const std::size_t tot = std::min(klank.size(), eind + marge);
    Klank uit(klank.begin() + std::ptrdiff_t(van), klank.begin() + std::ptrdiff_t(tot));
    const std::size_t in = std::min(uit.size(), std::size_t(kInFadeS * kRate));
    const std::size_t weg = std::min(uit.size(), std::size_t(kUitFadeS * kRate));
    for (std::size_t i = 0; i < in; ++i)
        uit[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < weg; ++i)
        uit[uit.size() - 1 - i] *= float(i) / float(weg);
    return uit;
}

Klank opSterkte(const Klank& klank)
{
    Klank uit = klank;
    // The limiter takes a little off each step, less at each: a few steps
    // land within 0.05 LU.
    for (int stap = 0; stap < 8; ++stap) {
        const double nu = Luidheid::geintegreerd(uit, kRate);
        if (!std::isfinite(nu) || std::fabs(kDoelLufs - nu) < 0.05)
            return uit;
        const float factor = float(std::pow(10.0, (kDoelLufs - nu) / 20.0));
        for (float& x : uit)
            x = begrensd(x * factor);
    }
    return uit;
}

Klank verwerkt(const Klank& klank)
{
    Klank uit = bijgeknipt(klank);
    if (uit.empty())
        return uit;
    uit.insert(uit.begin(), std::size_t(kVoorafS * kRate), 0.0f);
    return opSterkte(uit);
}

QByteArray naarWav(const Klank& klank)
{
    const quint32 data = quint32(klank.size() * 2);
    QByteArray uit;
    uit.reserve(int(44 + data));
    uit.append("RIFF");
    zet32(uit, 36 + data);
    uit.append("WAVEfmt ");
    zet32(uit, 16);
    zet16(uit, 1); // PCM
    zet16(uit, 1); // mono
    zet32(uit, kRate);
    zet32(uit, kRate * 2);
    zet16(uit, 2);
    zet16(uit, 16);
    uit.append("data");
    zet32(uit, data);
    for (const float x : klank)
        zet16(uit, quint16(qint16(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f))));
    return uit;
}

} // namespace Stemklank
