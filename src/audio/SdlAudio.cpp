#include "audio/SdlAudio.h"

#include "audio/AudioLibraries.h"

#include <dlfcn.h>

namespace {

std::timed_mutex& sdlAudioMutex()
{
    static std::timed_mutex mutex;
    return mutex;
}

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

} // namespace

SdlAudioLock::SdlAudioLock() : lock_(sdlAudioMutex()) {}

SdlAudioLock::SdlAudioLock(std::chrono::milliseconds patience) : lock_(sdlAudioMutex(), patience) {}

bool startSdlAudio(const SdlAudioLock& held)
{
    const SdlFunctions* sdl = sdlLibrary();
    if (!held.owns() || !sdl)
        return false;
    quietAlsa();
    // Qt owns the process's signals.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void stopSdlAudio(const SdlAudioLock& held)
{
    // Only a started subsystem is stopped, so the library is there.
    if (held.owns())
        sdlLibrary()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
