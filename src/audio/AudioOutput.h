#pragma once

#include <cstdint>
#include <vector>

#include "audio/Mixer.h"

struct SDL_semaphore;

// The program's one audio device. It is opened on first need and mixes three
// sources in its callback: the background music, which a render function
// writes straight into the device buffer, at most one sound effect and at
// most one spoken word (the rules between them are the Mixer's).
// Without a device (no sound server, headless machine) every call returns at
// once and nothing is reported.
class AudioOutput {
public:
    static constexpr int SampleRate = Mixer::SampleRate;
    static constexpr int Channels = Mixer::Channels; // float32, interleaved

    // Renders `frames` stereo frames into `out`; runs on the audio thread
    // with the device locked.
    using MusicRenderer = void (*)(void* context, float* out, int frames);

    static AudioOutput& instance();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // Opens the device the first time; false when there is none. A failure is
    // remembered, so later calls cost nothing.
    bool open();
    // Ends the device and its thread; the next open() starts anew.
    void close();

    // Serialise with the callback. No-ops while the device is closed.
    void lock();
    void unlock();

    void setMusic(MusicRenderer renderer, void* context);

    // Plays interleaved stereo float samples at SampleRate to their end and
    // returns only when the callback has taken the last of them (or the
    // sound's length plus a margin has passed). Handles no events meanwhile.
    void playEffect(std::vector<float> samples);

    // Starts a word (interleaved stereo float samples at SampleRate) and
    // returns at once; a word still sounding is cut.
    void playWord(std::vector<float> samples);
    void stopWord();
    bool wordPlaying();

private:
    AudioOutput() = default;
    static void callback(void* self, std::uint8_t* stream, int len);
    void mix(float* out, int frames);

    std::uint32_t device_ = 0;
    bool openFailed_ = false;
    SDL_semaphore* effectDone_ = nullptr;

    // Shared with the audio thread; guarded by the device lock.
    MusicRenderer music_ = nullptr;
    void* musicContext_ = nullptr;
    Mixer mixer_;
};

// Holds the device lock for a scope.
class AudioLock {
public:
    explicit AudioLock(AudioOutput* output) : output_(output)
    {
        if (output_)
            output_->lock();
    }
    ~AudioLock()
    {
        if (output_)
            output_->unlock();
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    AudioOutput* output_;
};
