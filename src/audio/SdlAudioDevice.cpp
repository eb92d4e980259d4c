#include "audio/AudioDevice.h"

#include "audio/AudioOutput.h"

#include <SDL.h>

#include <dlfcn.h>

namespace {

constexpr Uint16 BufferFrames = 1024;

void discardAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes every failed probe to stderr (eight lines on a machine without
// a sound card). SDL loads the library at run time, so its error handler is
// set the same way, in the one instance SDL will use, and only if it is there.
void quietAlsa()
{
    static const bool done = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(&discardAlsaError);
        }
        return true;
    }();
    (void)done;
}

class SdlAudioDevice final : public IAudioDevice {
public:
    ~SdlAudioDevice() override { close(); }

    bool open(Fill fill, void* context) override
    {
        close();
        fill_ = fill;
        context_ = context;
        quietAlsa();
        // Qt owns the process's signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A new start of the subsystem connects to the sound server anew, so
        // a server that restarted is found again.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;

        SDL_AudioSpec want{};
        want.freq = AudioOutput::SampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = AudioOutput::Channels;
        want.samples = BufferFrames;
        want.callback = &SdlAudioDevice::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to the hardware, our buffer stays f32 stereo.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    bool alive() override { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED; }

    void close() override
    {
        if (device_ == 0)
            return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void callback(void* self, Uint8* stream, int len)
    {
        auto* device = static_cast<SdlAudioDevice*>(self);
        device->fill_(device->context_, reinterpret_cast<float*>(stream),
                      len / int(sizeof(float) * AudioOutput::Channels));
    }

    SDL_AudioDeviceID device_ = 0;
    Fill fill_ = nullptr;
    void* context_ = nullptr;
};

} // namespace

std::unique_ptr<IAudioDevice> makeSdlAudioDevice()
{
    return std::make_unique<SdlAudioDevice>();
}
