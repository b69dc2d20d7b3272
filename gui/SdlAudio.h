#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace gui {

// SDL2 and SDL2_mixer, opened at the first sound rather than at start-up: SDL2_mixer
// brings some sixty libraries (synthesisers, codecs, sound servers) whose loading
// would add about a fifth to the time the board takes to appear and 5 MB to the
// memory of a game that has not made a sound yet.
struct SdlAudio {
    // The functions, or null when the libraries cannot be opened (the game then
    // plays silently).
    static const SdlAudio* get();

    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_GetError) GetError;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
};

} // namespace gui
