#include "audio/AudioLibraries.h"

#include "KwekeloConfig.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace {

// Sets slot to the library's function called name; false when it lacks it.
template <typename Function> bool look(void* library, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

// The member and the symbol are spelled once, so they cannot drift apart.
#define KWEKELO_LOOK(library, table, function) look(library, #function, table.function)

bool lookUpSdl(void* library, SdlFunctions& t)
{
    return KWEKELO_LOOK(library, t, SDL_AudioStreamAvailable) && KWEKELO_LOOK(library, t, SDL_AudioStreamFlush) &&
           KWEKELO_LOOK(library, t, SDL_AudioStreamGet) && KWEKELO_LOOK(library, t, SDL_AudioStreamPut) &&
           KWEKELO_LOOK(library, t, SDL_BuildAudioCVT) && KWEKELO_LOOK(library, t, SDL_CloseAudioDevice) &&
           KWEKELO_LOOK(library, t, SDL_ConvertAudio) && KWEKELO_LOOK(library, t, SDL_CreateSemaphore) &&
           KWEKELO_LOOK(library, t, SDL_DestroySemaphore) && KWEKELO_LOOK(library, t, SDL_FreeAudioStream) &&
           KWEKELO_LOOK(library, t, SDL_FreeWAV) && KWEKELO_LOOK(library, t, SDL_GetAudioDeviceStatus) &&
           KWEKELO_LOOK(library, t, SDL_InitSubSystem) && KWEKELO_LOOK(library, t, SDL_LoadWAV_RW) &&
           KWEKELO_LOOK(library, t, SDL_LockAudioDevice) && KWEKELO_LOOK(library, t, SDL_NewAudioStream) &&
           KWEKELO_LOOK(library, t, SDL_OpenAudioDevice) && KWEKELO_LOOK(library, t, SDL_PauseAudioDevice) &&
           KWEKELO_LOOK(library, t, SDL_QuitSubSystem) && KWEKELO_LOOK(library, t, SDL_RWFromConstMem) &&
           KWEKELO_LOOK(library, t, SDL_SemPost) && KWEKELO_LOOK(library, t, SDL_SemTryWait) &&
           KWEKELO_LOOK(library, t, SDL_SemWaitTimeout) && KWEKELO_LOOK(library, t, SDL_SetHint) &&
           KWEKELO_LOOK(library, t, SDL_TLSCleanup) && KWEKELO_LOOK(library, t, SDL_UnlockAudioDevice);
}

bool lookUpFluidSynth(void* library, FluidFunctions& t)
{
    return KWEKELO_LOOK(library, t, delete_fluid_player) && KWEKELO_LOOK(library, t, delete_fluid_settings) &&
           KWEKELO_LOOK(library, t, delete_fluid_synth) && KWEKELO_LOOK(library, t, fluid_free) &&
           KWEKELO_LOOK(library, t, fluid_player_add_mem) && KWEKELO_LOOK(library, t, fluid_player_get_status) &&
           KWEKELO_LOOK(library, t, fluid_player_play) && KWEKELO_LOOK(library, t, fluid_player_seek) &&
           KWEKELO_LOOK(library, t, fluid_player_set_loop) && KWEKELO_LOOK(library, t, fluid_player_stop) &&
           KWEKELO_LOOK(library, t, fluid_set_log_function) && KWEKELO_LOOK(library, t, fluid_settings_dupstr) &&
           KWEKELO_LOOK(library, t, fluid_settings_setint) && KWEKELO_LOOK(library, t, fluid_settings_setnum) &&
           KWEKELO_LOOK(library, t, fluid_settings_setstr) && KWEKELO_LOOK(library, t, fluid_sfloader_set_callbacks) &&
           KWEKELO_LOOK(library, t, fluid_synth_add_sfloader) && KWEKELO_LOOK(library, t, fluid_synth_all_sounds_off) &&
           KWEKELO_LOOK(library, t, fluid_synth_get_active_voice_count) &&
           KWEKELO_LOOK(library, t, fluid_synth_sfload) && KWEKELO_LOOK(library, t, fluid_synth_sfunload) &&
           KWEKELO_LOOK(library, t, fluid_synth_write_float) && KWEKELO_LOOK(library, t, new_fluid_defsfloader) &&
           KWEKELO_LOOK(library, t, new_fluid_player) && KWEKELO_LOOK(library, t, new_fluid_settings) &&
           KWEKELO_LOOK(library, t, new_fluid_synth);
}

#undef KWEKELO_LOOK

// One table for each type, filled by the first caller while the others wait.
template <typename Table> const Table* loadedOnce(const char* soname, bool (*lookUp)(void* library, Table& table))
{
    static std::once_flag once;
    static std::optional<Table> loaded;
    std::call_once(once, [&] {
        if (void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
            Table table{};
            if (lookUp(library, table))
                loaded = table;
        }
    });
    return loaded ? &*loaded : nullptr;
}

} // namespace

const SdlFunctions* sdlLibrary()
{
    return loadedOnce<SdlFunctions>(KWEKELO_SDL2_SONAME, &lookUpSdl);
}

const FluidFunctions* fluidLibrary()
{
    return loadedOnce<FluidFunctions>(KWEKELO_FLUIDSYNTH_SONAME, &lookUpFluidSynth);
}

const char* sdlLibraryName()
{
    return KWEKELO_SDL2_SONAME;
}

const char* fluidLibraryName()
{
    return KWEKELO_FLUIDSYNTH_SONAME;
}
