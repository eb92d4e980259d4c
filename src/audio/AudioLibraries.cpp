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

// Every function of the table's list, looked up by its own name.
#define KWEKELO_LOOK(function) found = look(library, #function, table.function) && found;

bool lookUpSdl(void* library, SdlFunctions& table)
{
    bool found = true;
    KWEKELO_SDL_FUNCTIONS(KWEKELO_LOOK)
    return found;
}

bool lookUpFluidSynth(void* library, FluidFunctions& table)
{
    bool found = true;
    KWEKELO_FLUID_FUNCTIONS(KWEKELO_LOOK)
    return found;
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
