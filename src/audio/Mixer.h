#pragma once

#include <cstddef>
#include <vector>

// What the audio callback adds to the music: at most one sound effect and at
// most one spoken word, as interleaved stereo float samples at the device
// rate. A new word cuts the word before it, an effect cuts a word; while a
// word sounds the music is lowered by DuckDb and comes back smoothly once it
// has ended. No device, no thread, no lock: the owner serialises the calls
// with its callback.
class Mixer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr float DuckDb = -12.0f;
    static constexpr float DownMs = 40.0f;     // the music steps aside quickly...
    static constexpr float RestoreMs = 400.0f; // ...and comes back gently

    // The effect is cleared when it ends: mix() says so.
    void startEffect(std::vector<float> samples);
    void stopEffect();
    bool effectActive() const { return effectActive_; }

    void startWord(std::vector<float> samples);
    void stopWord();
    bool wordActive() const { return wordActive_; }

    // `out` holds `frames` frames of music (or silence); lowers it while a
    // word sounds and adds the word and the effect. True when the effect
    // ended in this call.
    bool mix(float* out, int frames);

    // The music's level now, in dB (0 = untouched).
    float musicDb() const { return musicDb_; }

private:
    std::vector<float> effect_;
    std::size_t effectPos_ = 0;
    bool effectActive_ = false;
    std::vector<float> word_;
    std::size_t wordPos_ = 0;
    bool wordActive_ = false;
    float musicDb_ = 0.0f;
};
