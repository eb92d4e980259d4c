/*
 * Mixes at most one effect and one word into a buffer of music and lowers the music while the word
 * sounds. The start calls take the samples and rewind; mix() then moves each position on and
 * clears the flag of a sound that is spent. The level in musicDb_ is kept between calls, so a fade
 * runs on across buffers.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// The dB moved per frame: 12 dB in 40 ms is 12 / 1764, about 0.0068. The way back takes 17640
// frames, so its step is a tenth of this.
constexpr float DownStepDb = -Mixer::DuckDb / (Mixer::DownMs * Mixer::SampleRate / 1000.0f);
constexpr float UpStepDb = -Mixer::DuckDb / (Mixer::RestoreMs * Mixer::SampleRate / 1000.0f);

// Adds `source` from `pos` on; false once it is spent.
bool add(float* out, std::size_t count, const std::vector<float>& source, std::size_t& pos)
{
    const std::size_t n = std::min(count, source.size() - pos);
    const float* samples = source.data() + pos;
    for (std::size_t i = 0; i < n; ++i)
        out[i] = std::clamp(out[i] + samples[i], -1.0f, 1.0f);
    pos += n;
    return pos < source.size();
}

} // namespace

void Mixer::startEffect(std::vector<float> samples)
{
    stopWord();
    effect_ = std::move(samples);
    // Cuts a half frame at the end, so left and right stay paired: 7 samples become 6.
    effect_.resize(effect_.size() / Channels * Channels);
    effectPos_ = 0;
    effectActive_ = !effect_.empty();
}

void Mixer::stopEffect()
{
    effectActive_ = false;
    effect_.clear();
    effect_.shrink_to_fit();
}

void Mixer::startWord(std::vector<float> samples)
{
    word_ = std::move(samples);
    word_.resize(word_.size() / Channels * Channels);
    wordPos_ = 0;
    wordActive_ = !word_.empty();
}

void Mixer::stopWord()
{
    wordActive_ = false;
}

bool Mixer::mix(float* out, int frames)
{
    // The music's level moves a little every frame, so it never clicks; it
    // turns back up at the very frame the word ends.
    const std::size_t wordLeft = wordActive_ ? (word_.size() - wordPos_) / Channels : 0;
    for (int f = 0; f < frames; ++f) {
        // With 100 frames of word left in a call of 256, frames 0 to 99 move down and the rest
        // move up.
        const float target = std::size_t(f) < wordLeft ? DuckDb : 0.0f;
        if (musicDb_ > target)
            musicDb_ = std::max(target, musicDb_ - DownStepDb);
        else if (musicDb_ < target)
            musicDb_ = std::min(target, musicDb_ + UpStepDb);
        if (musicDb_ != 0.0f) {
            const float gain = std::pow(10.0f, musicDb_ / 20.0f);
            out[f * Channels] *= gain;
            out[f * Channels + 1] *= gain;
        }
    }

    const std::size_t count = std::size_t(frames) * Channels;
    if (wordActive_)
        wordActive_ = add(out, count, word_, wordPos_);
    // Without this return every call after the effect's end would report that end again.
    if (!effectActive_)
        return false;
    effectActive_ = add(out, count, effect_, effectPos_);
    return !effectActive_;
}
