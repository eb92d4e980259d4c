#pragma once

#include <SDL.h>
#include <fluidsynth.h>

// SDL and FluidSynth are opened at their first use, not linked: the dynamic
// linker would otherwise map them, and the forty libraries they pull in,
// before the splash can paint. Each table holds the functions we call, typed
// from the real headers; it is loaded once, by the first thread that asks.
// A library that is missing, or lacks one of them, gives no table: the
// program is then silent, as without an audio device or a SoundFont.

struct SdlFunctions {
    decltype(&::SDL_AudioStreamAvailable) SDL_AudioStreamAvailable;
    decltype(&::SDL_AudioStreamFlush) SDL_AudioStreamFlush;
    decltype(&::SDL_AudioStreamGet) SDL_AudioStreamGet;
    decltype(&::SDL_AudioStreamPut) SDL_AudioStreamPut;
    decltype(&::SDL_BuildAudioCVT) SDL_BuildAudioCVT;
    decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice;
    decltype(&::SDL_ConvertAudio) SDL_ConvertAudio;
    decltype(&::SDL_CreateSemaphore) SDL_CreateSemaphore;
    decltype(&::SDL_DestroySemaphore) SDL_DestroySemaphore;
    decltype(&::SDL_FreeAudioStream) SDL_FreeAudioStream;
    decltype(&::SDL_FreeWAV) SDL_FreeWAV;
    decltype(&::SDL_GetAudioDeviceStatus) SDL_GetAudioDeviceStatus;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_LoadWAV_RW) SDL_LoadWAV_RW;
    decltype(&::SDL_LockAudioDevice) SDL_LockAudioDevice;
    decltype(&::SDL_NewAudioStream) SDL_NewAudioStream;
    decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice;
    decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::SDL_SemPost) SDL_SemPost;
    decltype(&::SDL_SemTryWait) SDL_SemTryWait;
    decltype(&::SDL_SemWaitTimeout) SDL_SemWaitTimeout;
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_TLSCleanup) SDL_TLSCleanup;
    decltype(&::SDL_UnlockAudioDevice) SDL_UnlockAudioDevice;
};

struct FluidFunctions {
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_free) fluid_free;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_seek) fluid_player_seek;
    decltype(&::fluid_player_set_loop) fluid_player_set_loop;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::fluid_settings_dupstr) fluid_settings_dupstr;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_sfloader_set_callbacks) fluid_sfloader_set_callbacks;
    decltype(&::fluid_synth_add_sfloader) fluid_synth_add_sfloader;
    decltype(&::fluid_synth_all_sounds_off) fluid_synth_all_sounds_off;
    decltype(&::fluid_synth_get_active_voice_count) fluid_synth_get_active_voice_count;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_sfunload) fluid_synth_sfunload;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::new_fluid_defsfloader) new_fluid_defsfloader;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::new_fluid_synth) new_fluid_synth;
};

// The loaded tables, or null when the library cannot be used.
const SdlFunctions* sdlLibrary();
const FluidFunctions* fluidLibrary();

// The names the libraries are opened by, for messages.
const char* sdlLibraryName();
const char* fluidLibraryName();
