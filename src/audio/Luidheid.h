#pragma once

#include <cstddef>
#include <vector>

// Loudness as the ear hears it (ITU-R BS.1770, EBU R128): K-weighted mean
// square over 400 ms blocks that overlap by three quarters, blocks quieter
// than -70 LUFS left out, then those more than 10 LU below the rest. Two
// sounds of the same loudness sound equally loud, which equal RMS does not
// promise: a low hum and a bright bell differ widely. Plain C++, so the
// content build's tool uses it as well as the lesson maker.
namespace Luidheid {

// The loudness every word and both answer sounds are brought to.
constexpr double kDoelLufs = -15.0;

struct Biquad {
    double b0, b1, b2, a1, a2; // a0 = 1
};

// The two stages of the K-weighting at a sample rate: the high shelf that
// stands for the head, then the high-pass below the lowest notes.
Biquad schap(int rate);
Biquad hoogdoorlaat(int rate);

// The integrated loudness of `frames` interleaved frames of `kanalen`
// channels (1 or 2, each weighted 1), in LUFS. A sound shorter than one
// block is measured as one block of its own length. -inf when every block
// is gated away (silence, or nothing).
double geintegreerd(const float* samples, std::size_t frames, int kanalen, int rate);
inline double geintegreerd(const std::vector<float>& mono, int rate)
{
    return geintegreerd(mono.data(), mono.size(), 1, rate);
}

} // namespace Luidheid
