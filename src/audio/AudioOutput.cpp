#include "audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
// Time allowed beyond a sound's own length before the GUI thread gives up.
constexpr Uint32 EffectMarginMs = 1000;
} // namespace

AudioOutput& AudioOutput::instance()
{
    static AudioOutput* output = new AudioOutput(makeSdlAudioDevice());
    return *output;
}

AudioOutput::AudioOutput(std::unique_ptr<IAudioDevice> device)
    : device_(std::move(device)),
      effectDone_(SDL_CreateSemaphore(0))
{}

AudioOutput::~AudioOutput()
{
    close();
    SDL_DestroySemaphore(effectDone_);
}

void AudioOutput::request()
{
    std::lock_guard state(keeperMutex_);
    if (!keeper_.joinable())
        keeper_ = std::thread(&AudioOutput::keep, this);
}

bool AudioOutput::hasDevice() const
{
    std::lock_guard state(keeperMutex_);
    return open_;
}

bool AudioOutput::waitForDevice(std::chrono::milliseconds timeout)
{
    request();
    std::unique_lock state(keeperMutex_);
    return deviceOpened_.wait_for(state, timeout, [this] { return open_; });
}

void AudioOutput::keep()
{
    std::unique_lock state(keeperMutex_);
    auto retry = FirstRetry;
    while (!stopping_) {
        if (!open_) {
            // The device is opened without our locks held: it may take long.
            state.unlock();
            const bool opened = device_->open(&AudioOutput::callback, this);
            state.lock();
            if (opened) {
                open_ = true;
                retry = FirstRetry;
                deviceOpened_.notify_all();
                continue;
            }
            keeperWake_.wait_for(state, retry, [this] { return stopping_; });
            retry = std::min(retry * 2, LongestRetry);
            continue;
        }
        if (keeperWake_.wait_for(state, WatchInterval, [this] { return stopping_; }))
            break;
        state.unlock();
        const bool lost = !device_->alive();
        if (lost)
            device_->close();
        state.lock();
        if (lost)
            open_ = false;
    }
    // SDL keeps per-thread data (its error text) that it frees by itself
    // only for threads it started.
    SDL_TLSCleanup();
}

void AudioOutput::close()
{
    {
        std::lock_guard state(keeperMutex_);
        stopping_ = true;
    }
    keeperWake_.notify_all();
    if (keeper_.joinable())
        keeper_.join();
    {
        std::lock_guard state(keeperMutex_);
        if (open_)
            device_->close();
        open_ = false;
        stopping_ = false;
    }
    AudioLock guard(this);
    mixer_ = Mixer();
}

void AudioOutput::lock()
{
    mixMutex_.lock();
}

void AudioOutput::unlock()
{
    mixMutex_.unlock();
}

void AudioOutput::setMusic(MusicRenderer renderer, void* context)
{
    AudioLock guard(this);
    music_ = renderer;
    musicContext_ = context;
}

void AudioOutput::playEffect(std::vector<float> samples)
{
    if (samples.size() < Channels)
        return;
    request();
    if (!hasDevice())
        return;

    const std::size_t frames = samples.size() / Channels;
    lock();
    while (SDL_SemTryWait(effectDone_) == 0) {
        // a late signal of an effect that timed out
    }
    mixer_.startEffect(std::move(samples));
    unlock();

    const Uint32 lengthMs = Uint32(frames * 1000 / SampleRate);
    SDL_SemWaitTimeout(effectDone_, lengthMs + EffectMarginMs);

    lock();
    mixer_.stopEffect();
    unlock();
}

void AudioOutput::playWord(std::vector<float> samples)
{
    request();
    if (!hasDevice())
        return;
    AudioLock guard(this);
    mixer_.startWord(std::move(samples));
}

void AudioOutput::stopWord()
{
    AudioLock guard(this);
    mixer_.stopWord();
}

bool AudioOutput::wordPlaying()
{
    AudioLock guard(this);
    return mixer_.wordActive();
}

void AudioOutput::callback(void* self, float* out, int frames)
{
    auto* output = static_cast<AudioOutput*>(self);
    AudioLock guard(output);
    output->mix(out, frames);
}

void AudioOutput::mix(float* out, int frames)
{
    const std::size_t count = std::size_t(frames) * Channels;
    if (music_)
        music_(musicContext_, out, frames);
    else
        std::memset(out, 0, count * sizeof(float));

    if (mixer_.mix(out, frames))
        SDL_SemPost(effectDone_);
}
