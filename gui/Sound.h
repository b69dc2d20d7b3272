#pragma once

#include "gui/Ref.h"

#include <filesystem>

struct Mix_Chunk;

namespace gui {

// A sound loaded from a file (AIFF with 16-bit samples, or WAV), played through
// SDL2_mixer. Each sound has a voice of its own: playing a sound that is still
// playing restarts it, while different sounds mix.
class Sound {
public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Nil when the file is missing or is no sound SDL2_mixer can decode. Opens the
    // audio device on first use, falling back to a silent one when no real device opens.
    static Ref<Sound> Open(const std::filesystem::path& file);

    // Starts the sound and returns at once.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    Sound(Mix_Chunk* chunk, int channel);
    Mix_Chunk* m_chunk;
    int m_channel;
};

} // namespace gui
