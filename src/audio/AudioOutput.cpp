#include "audio/AudioOutput.h"

#include "audio/AudioLibraries.h"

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

AudioOutput::AudioOutput(std::unique_ptr<IAudioDevice> device) : device_(std::move(device)) {}

AudioOutput::~AudioOutput()
{
    close();
    if (effectDone_)
        sdlLibrary()->SDL_DestroySemaphore(effectDone_);
}

void AudioOutput::request(bool forMusic)
{
    std::lock_guard state(keeperMutex_);
    forMusic_ = forMusic;
    if (!keeper_.joinable())
        keeper_ = std::thread(&AudioOutput::keep, this);
}

bool AudioOutput::hasDevice() const
{
    std::lock_guard state(keeperMutex_);
    return open_;
}

bool AudioOutput::asleep() const
{
    std::lock_guard state(keeperMutex_);
    return asleep_;
}

bool AudioOutput::waitForDevice(std::chrono::milliseconds timeout)
{
    std::unique_lock state(keeperMutex_);
    // Asked for as it was last asked for.
    if (!keeper_.joinable())
        keeper_ = std::thread(&AudioOutput::keep, this);
    return deviceOpened_.wait_for(state, timeout, [this] { return open_; });
}

void AudioOutput::keep()
{
    std::unique_lock state(keeperMutex_);
    auto retry = FirstRetry;
    while (!stopping_) {
        if (!open_) {
            // The device is opened without our locks held: it may take long.
            const bool forMusic = forMusic_;
            state.unlock();
            device_->setPeriod(period(forMusic));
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
        if (asleep_) {
            // Nothing to watch: a sleeping device cannot be lost.
            keeperWake_.wait(state, [this] { return stopping_ || starts_.load() != asleepAt_; });
            if (!stopping_)
                wakeDevice(state);
            continue;
        }
        if (keeperWake_.wait_for(state, WatchInterval, [this] { return stopping_; }))
            break;
        watch(state);
    }
    // SDL keeps per-thread data (its error text) that it frees by itself
    // only for threads it started.
    if (const SdlFunctions* sdl = sdlLibrary())
        sdl->SDL_TLSCleanup();
}

void AudioOutput::watch(std::unique_lock<std::mutex>& state)
{
    constexpr long SleepFrames = long(SampleRate) * SleepAfter.count() / 1000;
    state.unlock();
    const bool lost = !device_->alive();
    if (lost)
        device_->close();
    bool quiet = false;
    unsigned mixedAt = 0;
    if (!lost) {
        AudioLock guard(this);
        mixedAt = startsMixed_;
        // A sound set to start that the callback has not mixed yet counts.
        quiet = silentFrames_ >= SleepFrames && starts_.load() == mixedAt;
    }
    if (quiet)
        device_->sleep();
    state.lock();
    if (lost)
        open_ = false;
    if (quiet) {
        asleep_ = true;
        // A start since the count was taken wakes the device at once.
        asleepAt_ = mixedAt;
    }
}

int AudioOutput::period(bool forMusic)
{
    AudioLock guard(this);
    if (mixer_.effectActive() || mixer_.wordActive())
        return SoundPeriod;
    return forMusic ? MusicPeriod : SoundPeriod;
}

void AudioOutput::wakeDevice(std::unique_lock<std::mutex>& state)
{
    // Woken by a start with no effect or word to mix: the music's.
    state.unlock();
    device_->setPeriod(period(true));
    const bool awake = device_->wake();
    if (!awake)
        device_->close();
    state.lock();
    asleep_ = false;
    if (!awake)
        open_ = false;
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
        asleep_ = false;
        stopping_ = false;
    }
    AudioLock guard(this);
    mixer_ = Mixer();
    silentFrames_ = 0;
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
    // Once the lock is held, no callback is still inside the old renderer, so its context may be
    // destroyed after this call.
    AudioLock guard(this);
    music_ = renderer;
    musicContext_ = context;
}

void AudioOutput::soundStarts()
{
    starts_.fetch_add(1);
    // Under the keeper's mutex, so that a keeper about to wait sees the count.
    std::lock_guard state(keeperMutex_);
    keeperWake_.notify_all();
}

void AudioOutput::playEffect(std::vector<float> samples)
{
    if (samples.size() < Channels)
        return;
    request();
    if (!hasDevice())
        return;

    const std::size_t frames = samples.size() / Channels;
    // The semaphore is made here, not with the output, which exists before
    // the splash, when SDL is not loaded yet.
    const SdlFunctions* sdl = sdlLibrary();
    if (!sdl)
        return;
    lock();
    if (!effectDone_)
        effectDone_ = sdl->SDL_CreateSemaphore(0);
    while (sdl->SDL_SemTryWait(effectDone_) == 0) {
        // a late signal of an effect that timed out
    }
    mixer_.startEffect(std::move(samples));
    soundStarts();
    unlock();

    const Uint32 lengthMs = Uint32(frames * 1000 / SampleRate);
    sdl->SDL_SemWaitTimeout(effectDone_, lengthMs + EffectMarginMs);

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
    soundStarts();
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
    const unsigned starts = starts_.load();
    bool sounded = mixer_.effectActive() || mixer_.wordActive();
    if (music_)
        sounded = music_(musicContext_, out, frames) || sounded;
    else
        std::memset(out, 0, std::size_t(frames) * Channels * sizeof(float));

    if (mixer_.mix(out, frames))
        sdlLibrary()->SDL_SemPost(effectDone_);
    startsMixed_ = starts;
    silentFrames_ = sounded ? 0 : silentFrames_ + frames;
}
