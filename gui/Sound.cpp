#include "gui/Sound.h"

#include "gui/AudioDevice.h"

#include "gui/SdlAudio.h"

#include <system_error>

namespace gui {

Sound::Sound(Mix_Chunk* chunk, int channel) : m_chunk(chunk), m_channel(channel) {}

Sound::~Sound() {
    if (AudioDevice::instance().isOpen()) {
        SdlAudio::get()->HaltChannel(m_channel);
        SdlAudio::get()->FreeChunk(m_chunk);
    }
}

Ref<Sound> Sound::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    AudioDevice& device = AudioDevice::instance();
    if (!device.ensureOpen()) {
        return nullptr;
    }
    Mix_Chunk* chunk = SdlAudio::get()->LoadWAV(file.string().c_str());
    if (!chunk) {
        return nullptr;
    }
    return Ref<Sound>(std::shared_ptr<Sound>(new Sound(chunk, device.allocateChannel())));
}

void Sound::Play() {
    AudioDevice& device = AudioDevice::instance();
    if (!device.isOpen()) {
        return;
    }
    device.playing();
    // On its own channel: a sound still playing is cut and starts again.
    SdlAudio::get()->PlayChannel(m_channel, m_chunk, 0);
}

void Sound::Stop() {
    if (AudioDevice::instance().isOpen()) {
        SdlAudio::get()->HaltChannel(m_channel);
    }
}

bool Sound::IsPlaying() const {
    return AudioDevice::instance().isOpen() && SdlAudio::get()->Playing(m_channel) != 0;
}

} // namespace gui
