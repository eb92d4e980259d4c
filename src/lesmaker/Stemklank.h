#pragma once

#include <QByteArray>

#include <vector>

#include "audio/Luidheid.h"

// A word's voice as the lesson maker stores it: mono samples at 22 050 Hz
// (floats from -1 to 1 while it is worked on), trimmed of the silence around
// the word and brought to the loudness of the shipped voices, written as
// 16-bit PCM WAVE.
namespace Stemklank {

constexpr int kRate = 22050;
constexpr double kMaxSeconden = 3.0;
// The loudness the shipped voices and the answer sounds are brought to, as
// the ear hears it (BS.1770), in LUFS.
constexpr double kDoelLufs = Luidheid::kDoelLufs;
// The silence before the word, as the shipped voices have it (20 to 30 ms):
// no sound device cuts off its first sound.
constexpr double kVoorafS = 0.020;
// Quieter than this (RMS, over a few milliseconds) is silence: room noise,
// a microphone's hiss and hum, breathing.
constexpr double kStilteDb = -40.0;

using Klank = std::vector<float>;

double rmsDb(const Klank& klank); // -inf dB for nothing or silence

// Without the silence at both ends (a few milliseconds of it kept, the edges
// faded so they do not click); empty when nothing is louder than kStilteDb.
// The word starts and ends where a block of 10 ms is louder than that.
Klank bijgeknipt(const Klank& klank);

// At kDoelLufs; peaks that would clip are limited softly instead.
Klank opSterkte(const Klank& klank);

// Both of the above, kVoorafS of silence before the trimmed word (whose
// first 10 ms are the quiet start kept by bijgeknipt): what a recording,
// a chosen sound file or a computer voice becomes.
Klank verwerkt(const Klank& klank);

// A RIFF WAVE image: PCM, 16-bit, mono, kRate.
QByteArray naarWav(const Klank& klank);

} // namespace Stemklank
