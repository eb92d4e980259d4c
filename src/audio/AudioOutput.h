#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/Mixer.h"

struct SDL_semaphore;

// The program's one audio device. It mixes three sources in its callback: the
// background music, which a render function writes straight into the device
// buffer, at most one sound effect and at most one spoken word (the rules
// between them are the Mixer's).
//
// A keeper thread opens the device on first need, watches it and opens it
// again when it is lost (a sound server that died or restarted), waiting
// longer after each failed attempt up to a few seconds. The GUI thread never
// waits for the device: while there is none, the mix is silent, the music
// stands still where it was and effects return at once.
//
// Once the mix has been silent for SleepAfter, the keeper puts the device to
// sleep, so that a quiet program does not wake the processor; a sound that
// starts (soundStarts) wakes it, and sounds from its first sample on.
//
// A device opened or woken for the music alone fills its buffer in periods
// of MusicPeriod frames, four times fewer wakeups than the SoundPeriod it
// takes for an effect or a word, whose start should follow a click closely.
// The period stays until the device sleeps: an effect that starts while the
// music plays waits for the next period (at most 93 ms), and the music is
// never broken off to open the device anew.
class AudioOutput {
public:
    static constexpr int SampleRate = Mixer::SampleRate;
    static constexpr int Channels = Mixer::Channels; // float32, interleaved

    // The wait after the first failed attempt, doubled up to the longest.
    static constexpr std::chrono::milliseconds FirstRetry{250};
    static constexpr std::chrono::milliseconds LongestRetry{4000};
    // How often an open device is asked whether it is still there.
    static constexpr std::chrono::milliseconds WatchInterval{1000};
    // How long the mix is silent before the device sleeps.
    static constexpr std::chrono::milliseconds SleepAfter{1000};
    // The device's period in frames: for sounds, and for the music alone
    // (93 ms at 44.1 kHz).
    static constexpr int SoundPeriod = 1024;
    static constexpr int MusicPeriod = 4096;

    // Renders `frames` stereo frames into `out`; runs on the audio thread
    // with the output locked. False when it wrote silence.
    using MusicRenderer = bool (*)(void* context, float* out, int frames);

    // The system's device; lives until the process ends, so that a keeper
    // caught in a hung sound server never holds the end of the process.
    static AudioOutput& instance();

    explicit AudioOutput(std::unique_ptr<IAudioDevice> device);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // Asks for the device and returns at once; the keeper opens it. With
    // forMusic, for music that is about to play.
    void request(bool forMusic = false);
    // True while the device is open and playing the mix, or asleep.
    bool hasDevice() const;
    // True while the device sleeps.
    bool asleep() const;
    // Waits at most `timeout` for the device to be open (tests, tools).
    bool waitForDevice(std::chrono::milliseconds timeout);
    // Stops the keeper and closes the device; the next request starts anew.
    // Waits for an open that is under way.
    void close();

    // Serialise with the callback.
    void lock();
    void unlock();

    void setMusic(MusicRenderer renderer, void* context);
    // A sound has been set to start: wakes a sleeping device and keeps it
    // from falling asleep before the sound has been mixed. Call it with the
    // lock held, after the sound is in place.
    void soundStarts();

    // Plays interleaved stereo float samples at SampleRate to their end and
    // returns only when the callback has taken the last of them (or the
    // sound's length plus a margin has passed). Handles no events meanwhile.
    // Without an open device it returns at once.
    void playEffect(std::vector<float> samples);

    // Starts a word (interleaved stereo float samples at SampleRate) and
    // returns at once; a word still sounding is cut. Without an open device
    // the word is dropped.
    void playWord(std::vector<float> samples);
    void stopWord();
    bool wordPlaying();

private:
    static void callback(void* self, float* out, int frames);
    void mix(float* out, int frames);
    void keep();
    void watch(std::unique_lock<std::mutex>& state);
    void wakeDevice(std::unique_lock<std::mutex>& state);
    // The period for what is to be mixed now: an effect's or a word's, else
    // the music's when the device is wanted for music.
    int period(bool forMusic);

    std::unique_ptr<IAudioDevice> device_;
    SDL_semaphore* effectDone_ = nullptr;

    // The keeper's state, guarded by keeperMutex_.
    mutable std::mutex keeperMutex_;
    std::condition_variable keeperWake_;
    std::condition_variable deviceOpened_;
    std::thread keeper_;
    bool open_ = false;
    bool asleep_ = false;
    bool stopping_ = false;
    bool forMusic_ = false; // the device was last asked for for music
    unsigned asleepAt_ = 0; // starts_ when the device fell asleep

    // Counts soundStarts; the callback notes the count it has mixed.
    std::atomic<unsigned> starts_{0};

    // Shared with the audio thread; guarded by mixMutex_.
    std::mutex mixMutex_;
    MusicRenderer music_ = nullptr;
    void* musicContext_ = nullptr;
    Mixer mixer_;
    unsigned startsMixed_ = 0;
    long silentFrames_ = 0;
};

// Holds the output's lock for a scope.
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
