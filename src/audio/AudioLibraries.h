/*
 * Turns two lists of function names into tables of function pointers, so that one entry yields
 * both a typed member here and its lookup in AudioLibraries.cpp. Callers fetch a table through
 * sdlLibrary() or fluidLibrary(), test it for null and call through its members. The loader fills
 * a temporary table and hands it out only when each lookup succeeded, so a table that is not null
 * has no null member. The libraries are not closed again, which keeps a fetched table and its
 * pointers valid for the rest of the run.
 */
#pragma once

#include <SDL.h>
#include <fluidsynth.h>

// SDL and FluidSynth are opened at their first use, not linked: the dynamic
// linker would otherwise map them, and the forty libraries they pull in,
// before the splash can paint. Each table holds the functions we call, typed
// from the real headers; it is loaded once, by the first thread that asks.
// A library that is missing, or lacks one of them, gives no table: the
// program is then silent, as without an audio device or a SoundFont.

// The functions we call, each named once: the table holds it, typed from
// the real header, and the loader looks it up by that name.
#define KWEKELO_SDL_FUNCTIONS(X)                                                                                       \
    X(SDL_AudioStreamAvailable)                                                                                        \
    X(SDL_AudioStreamFlush)                                                                                            \
    X(SDL_AudioStreamGet)                                                                                              \
    X(SDL_AudioStreamPut)                                                                                              \
    X(SDL_BuildAudioCVT)                                                                                               \
    X(SDL_CloseAudioDevice)                                                                                            \
    X(SDL_ConvertAudio)                                                                                                \
    X(SDL_CreateSemaphore)                                                                                             \
    X(SDL_DestroySemaphore)                                                                                            \
    X(SDL_FreeAudioStream)                                                                                             \
    X(SDL_FreeWAV)                                                                                                     \
    X(SDL_GetAudioDeviceStatus)                                                                                        \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_LoadWAV_RW)                                                                                                  \
    X(SDL_LockAudioDevice)                                                                                             \
    X(SDL_NewAudioStream)                                                                                              \
    X(SDL_OpenAudioDevice)                                                                                             \
    X(SDL_PauseAudioDevice)                                                                                            \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_RWFromConstMem)                                                                                              \
    X(SDL_SemPost)                                                                                                     \
    X(SDL_SemTryWait)                                                                                                  \
    X(SDL_SemWaitTimeout)                                                                                              \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_TLSCleanup)                                                                                                  \
    X(SDL_UnlockAudioDevice)

// Makes one member from one list entry: X(SDL_SemPost) becomes "decltype(&::SDL_SemPost)
// SDL_SemPost;", a pointer with the exact signature of the header. The leading :: is needed
// because the member has the same name as the function, and the type must come from the global
// one. decltype does not evaluate its operand, so naming the function here leaves no symbol for
// the linker to resolve. The semicolon belongs to the macro, which is why the lists have no
// separators.
#define KWEKELO_SLOT(function) decltype(&::function) function;
// Plain pointers without a constructor: the loader starts from an empty-brace table, all null, and
// copies it whole once it is complete. An entry must be a real exported function, since its name
// is handed to dlsym as text. SDL_LoadWAV, for one, is a macro over SDL_LoadWAV_RW, so the list
// has the latter.
struct SdlFunctions {
    KWEKELO_SDL_FUNCTIONS(KWEKELO_SLOT)
};

// To call another function, add it here; the member and the lookup follow from the entry. Each
// entry is also a requirement: one name the installed library lacks makes the whole table null,
// even if that function would seldom be called. The order of entries decides only the order of
// members and lookups. Each line but the last needs its closing backslash, or the list ends there.
#define KWEKELO_FLUID_FUNCTIONS(X)                                                                                     \
    X(delete_fluid_player)                                                                                             \
    X(delete_fluid_settings)                                                                                           \
    X(delete_fluid_synth)                                                                                              \
    X(fluid_free)                                                                                                      \
    X(fluid_player_add_mem)                                                                                            \
    X(fluid_player_get_status)                                                                                         \
    X(fluid_player_play)                                                                                               \
    X(fluid_player_seek)                                                                                               \
    X(fluid_player_set_loop)                                                                                           \
    X(fluid_player_stop)                                                                                               \
    X(fluid_set_log_function)                                                                                          \
    X(fluid_settings_dupstr)                                                                                           \
    X(fluid_settings_setint)                                                                                           \
    X(fluid_settings_setnum)                                                                                           \
    X(fluid_settings_setstr)                                                                                           \
    X(fluid_sfloader_set_callbacks)                                                                                    \
    X(fluid_synth_add_sfloader)                                                                                        \
    X(fluid_synth_all_sounds_off)                                                                                      \
    X(fluid_synth_get_active_voice_count)                                                                              \
    X(fluid_synth_sfload)                                                                                              \
    X(fluid_synth_sfunload)                                                                                            \
    X(fluid_synth_write_float)                                                                                         \
    X(new_fluid_defsfloader)                                                                                           \
    X(new_fluid_player)                                                                                                \
    X(new_fluid_settings)                                                                                              \
    X(new_fluid_synth)

// Must stay a type of its own, though it is built like SdlFunctions: loadedOnce keeps its once
// flag and its table per type. With one shared type, whichever library was asked for first would
// fill the table for both, and the other would not be opened.
struct FluidFunctions {
    KWEKELO_FLUID_FUNCTIONS(KWEKELO_SLOT)
};
#undef KWEKELO_SLOT

// The loaded tables, or null when the library cannot be used.
const SdlFunctions* sdlLibrary();
// The first call blocks while the library is opened and its functions are looked up; later calls
// only return the result. A failure is kept too, so null stays null until the program is
// restarted. The two libraries load independently, each at its own first call.
const FluidFunctions* fluidLibrary();

// The names the libraries are opened by, for messages.
const char* sdlLibraryName();
// Gives the same configured name that is passed to dlopen, and loads nothing itself, so it can
// also be used after fluidLibrary() has returned null.
const char* fluidLibraryName();
