/*
 * Loads SDL2_mixer at run time with dlopen and fills an SdlAudio table with the SDL and mixer
 * functions the audio code calls. get() builds that table once, through a function-local static,
 * so every caller shares the same table, or the same null when the library or any one symbol is
 * missing. A failed load is never retried during the run.
 */
#include "gui/SdlAudio.h"

#include <dlfcn.h>

#include <optional>

namespace gui {
namespace {

// The runtime library of Debian's libsdl2-mixer-dev; looking a symbol up in it finds
// SDL2's functions too, since SDL2 is among its dependencies.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// F is the field's own function-pointer type, so the dlsym result is cast to exactly the signature
// the header declares.
template <class F> bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlAudio> open() {
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return std::nullopt;
    }
    SdlAudio a{};
    // The && chain stops at the first missing symbol; the fields after it keep the null from the
    // value-initialisation above.
    const bool complete = resolve(library, "SDL_SetHint", a.SetHint) &&
                          resolve(library, "SDL_SetHintWithPriority", a.SetHintWithPriority) &&
                          resolve(library, "SDL_InitSubSystem", a.InitSubSystem) &&
                          resolve(library, "SDL_QuitSubSystem", a.QuitSubSystem) &&
                          resolve(library, "SDL_GetCurrentAudioDriver", a.GetCurrentAudioDriver) &&
                          resolve(library, "SDL_GetError", a.GetError) &&
                          resolve(library, "Mix_OpenAudio", a.OpenAudio) &&
                          resolve(library, "Mix_OpenAudioDevice", a.OpenAudioDevice) &&
                          resolve(library, "Mix_QuerySpec", a.QuerySpec) &&
                          resolve(library, "Mix_CloseAudio", a.CloseAudio) &&
                          resolve(library, "Mix_AllocateChannels", a.AllocateChannels) &&
                          resolve(library, "Mix_LoadWAV", a.LoadWAV) &&
                          resolve(library, "Mix_FreeChunk", a.FreeChunk) &&
                          resolve(library, "Mix_PlayChannel", a.PlayChannel) &&
                          resolve(library, "Mix_HaltChannel", a.HaltChannel) &&
                          resolve(library, "Mix_Playing", a.Playing);
    if (!complete) {
        // A partly filled table is never handed out, so no caller can reach a null function
        // pointer.
        dlclose(library);
        return std::nullopt;
    }
    // The library stays loaded until the process ends, like the sounds made with it.
    return a;
}

} // namespace

const SdlAudio* SdlAudio::get() {
    // A function-local static is initialised once, even across threads, so open() runs a single
    // time, and a null result stays null.
    static const std::optional<SdlAudio> audio = open();
    return audio ? &*audio : nullptr;
}

} // namespace gui
