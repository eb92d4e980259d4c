#include "audio/AudioDevice.h"

#include "audio/AudioOutput.h"
#include "audio/SdlAudio.h"

#include "audio/AudioLibraries.h"

namespace {

class SdlAudioDevice final : public IAudioDevice {
public:
    ~SdlAudioDevice() override { close(); }

    bool open(Fill fill, void* context) override
    {
        close();
        fill_ = fill;
        context_ = context;
        const SdlAudioLock held;
        // A new start of the subsystem connects to the sound server anew, so
        // a server that restarted is found again.
        if (!startSdlAudio(held))
            return false;
        subsystem_ = true;
        if (openDevice(held))
            return true;
        stopSdlAudio(held);
        subsystem_ = false;
        return false;
    }

    bool alive() override
    {
        return device_ != 0 && sdlLibrary()->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
    }

    void close() override
    {
        if (!subsystem_)
            return;
        const SdlAudioLock held;
        closeDevice(held);
        stopSdlAudio(held);
        subsystem_ = false;
    }

    // A paused SDL device still runs its thread, writing silence; only a
    // closed one is still. The subsystem stays, so waking is quick.
    void sleep() override
    {
        const SdlAudioLock held;
        closeDevice(held);
    }

    bool wake() override
    {
        const SdlAudioLock held;
        return subsystem_ && openDevice(held);
    }

    void setPeriod(int frames) override { period_ = Uint16(frames); }

private:
    bool openDevice(const SdlAudioLock&)
    {
        SDL_AudioSpec want{};
        want.freq = AudioOutput::SampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = AudioOutput::Channels;
        want.samples = period_;
        want.callback = &SdlAudioDevice::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to the hardware, our buffer stays f32 stereo.
        device_ = sdlLibrary()->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0)
            return false;
        sdlLibrary()->SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void closeDevice(const SdlAudioLock&)
    {
        if (device_ != 0)
            sdlLibrary()->SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

    static void callback(void* self, Uint8* stream, int len)
    {
        auto* device = static_cast<SdlAudioDevice*>(self);
        device->fill_(device->context_, reinterpret_cast<float*>(stream),
                      len / int(sizeof(float) * AudioOutput::Channels));
    }

    SDL_AudioDeviceID device_ = 0;
    Uint16 period_ = AudioOutput::SoundPeriod;
    bool subsystem_ = false;
    Fill fill_ = nullptr;
    void* context_ = nullptr;
};

} // namespace

std::unique_ptr<IAudioDevice> makeSdlAudioDevice()
{
    return std::make_unique<SdlAudioDevice>();
}
