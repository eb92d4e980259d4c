#include "audio/AudioCapture.h"

#include "audio/AudioLibraries.h"

#include "audio/SdlAudio.h"

namespace {

constexpr Uint16 BufferFrames = 512; // about 23 ms: a level meter that follows the voice

class SdlAudioCapture final : public IAudioCapture {
public:
    ~SdlAudioCapture() override { close(); }

    bool open() override
    {
        if (device_ != 0)
            return true;
        // The GUI thread waits for the output's keeper only briefly: a
        // sound server that hangs means no microphone, not a frozen window.
        const SdlAudioLock held(std::chrono::milliseconds(1500));
        if (!startSdlAudio(held))
            return false;
        SDL_AudioSpec want{};
        want.freq = SampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = BufferFrames;
        want.callback = &SdlAudioCapture::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts from the hardware to mono 16-bit at our rate.
        device_ = sdlLibrary()->SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
        if (device_ == 0) {
            stopSdlAudio(held);
            return false;
        }
        sdlLibrary()->SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void close() override
    {
        if (device_ == 0)
            return;
        const SdlAudioLock held;
        sdlLibrary()->SDL_CloseAudioDevice(device_);
        device_ = 0;
        stopSdlAudio(held);
        buffer_.clear();
    }

    bool take(std::vector<std::int16_t>& into) override
    {
        if (device_ == 0)
            return false;
        sdlLibrary()->SDL_LockAudioDevice(device_);
        into.insert(into.end(), buffer_.begin(), buffer_.end());
        buffer_.clear();
        sdlLibrary()->SDL_UnlockAudioDevice(device_);
        // SDL marks a device that was taken away as stopped.
        return sdlLibrary()->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
    }

private:
    static void callback(void* self, Uint8* stream, int len)
    {
        auto* capture = static_cast<SdlAudioCapture*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        capture->buffer_.insert(capture->buffer_.end(), samples, samples + len / int(sizeof(std::int16_t)));
    }

    SDL_AudioDeviceID device_ = 0;
    std::vector<std::int16_t> buffer_; // guarded by the device lock
};

} // namespace

std::unique_ptr<IAudioCapture> makeSdlAudioCapture()
{
    return std::make_unique<SdlAudioCapture>();
}
