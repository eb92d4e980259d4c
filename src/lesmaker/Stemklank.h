#pragma once

#include <QByteArray>

#include <vector>

// A word's voice as the lesson maker stores it: mono samples at 22 050 Hz
// (floats from -1 to 1 while it is worked on), trimmed of the silence around
// the word and brought to the loudness of the shipped voices, written as
// 16-bit PCM WAVE.
namespace Stemklank {

constexpr int kRate = 22050;
constexpr double kMaxSeconden = 3.0;
// The RMS level the shipped voices are brought to (that of the two answer
// sounds), in dB below full scale.
constexpr double kDoelDb = -15.5;
// Quieter than this is silence: room noise, breathing.
constexpr double kStilteDb = -40.0;

using Klank = std::vector<float>;

double rmsDb(const Klank& klank); // -inf dB for nothing or silence

// Without the silence at both ends (a few milliseconds of it kept, the edges
// faded so they do not click); empty when nothing is louder than kStilteDb.
Klank bijgeknipt(const Klank& klank);

// At kDoelDb RMS; peaks that would clip are limited softly instead.
Klank opSterkte(const Klank& klank);

// Both of the above: what a recording or a chosen sound file becomes.
Klank verwerkt(const Klank& klank);

// A RIFF WAVE image: PCM, 16-bit, mono, kRate.
QByteArray naarWav(const Klank& klank);

} // namespace Stemklank
