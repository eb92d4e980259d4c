/*
 * Runs one SDL audio device whose callback thread fills each buffer from the music renderer, or
 * with silence, and then passes it to the mixer for effects and words. While the device is open,
 * the other threads touch the renderer and the mixer under the device lock, and a semaphore
 * carries the end of an effect back to the waiting playEffect. Playing a sound opens the device on
 * demand; setting the music does not.
 */
#include "audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
// Time allowed beyond a sound's own length before the GUI thread gives up.
constexpr Uint32 EffectMarginMs = 1000;
constexpr Uint16 BufferFrames = 1024;
} // namespace

AudioOutput& AudioOutput::instance()
{
    static AudioOutput output;
    return output;
}

AudioOutput::~AudioOutput()
{
    close();
}

bool AudioOutput::open()
{
    if (device_ != 0)
        return true;
    if (openFailed_)
        return false;

    // Qt owns the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openFailed_ = true;
        return false;
    }

    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = BufferFrames;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the hardware, our buffer stays f32 stereo.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        openFailed_ = true;
        return false;
    }
    // The device starts paused, so the semaphore exists before the first callback can post to it.
    if (!effectDone_)
        effectDone_ = SDL_CreateSemaphore(0);
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::close()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    openFailed_ = false;
    // The callback has ended with the device, so the mixer can be replaced without the lock. The
    // music renderer stays set for the next open.
    mixer_ = Mixer();
    if (effectDone_) {
        SDL_DestroySemaphore(effectDone_);
        effectDone_ = nullptr;
    }
}

void AudioOutput::lock()
{
    if (device_ != 0)
        SDL_LockAudioDevice(device_);
}

void AudioOutput::unlock()
{
    if (device_ != 0)
        SDL_UnlockAudioDevice(device_);
}

void AudioOutput::setMusic(MusicRenderer renderer, void* context)
{
    // Once the lock is held, no callback is still inside the old renderer, so its context may be
    // destroyed after this call.
    AudioLock guard(this);
    music_ = renderer;
    musicContext_ = context;
}

void AudioOutput::playEffect(std::vector<float> samples)
{
    if (samples.size() < Channels || !open())
        return;

    const std::size_t frames = samples.size() / Channels;
    lock();
    // Emptied under the lock, so the callback cannot post between this and the new start.
    while (SDL_SemTryWait(effectDone_) == 0) {
        // a late signal of an effect that timed out
    }
    mixer_.startEffect(std::move(samples));
    unlock();

    // SampleRate frames give 1000 ms, so that wait ends after 2000 ms at the latest.
    const Uint32 lengthMs = Uint32(frames * 1000 / SampleRate);
    SDL_SemWaitTimeout(effectDone_, lengthMs + EffectMarginMs);

    lock();
    mixer_.stopEffect();
    unlock();
}

void AudioOutput::playWord(std::vector<float> samples)
{
    if (!open())
        return;
    lock();
    mixer_.startWord(std::move(samples));
    unlock();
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

void AudioOutput::callback(void* self, std::uint8_t* stream, int len)
{
    // len counts bytes: 8192 bytes of stereo floats are 1024 frames.
    static_cast<AudioOutput*>(self)->mix(reinterpret_cast<float*>(stream), len / int(sizeof(float) * Channels));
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
