#include "gui/Sound.h"

#include "gui/AssetFile.h"
#include "gui/AudioDevice.h"

#include "gui/SdlAudio.h"

namespace gui {
namespace {

// The game's sounds are short clicks and chimes of under 100 kB. A file far larger
// is no sound of the game: decoding it would take hundreds of megabytes, and
// SDL2_mixer fails outright on a file of a gigabyte.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

} // namespace

Sound::Sound(Mix_Chunk* chunk, int channel) : m_chunk(chunk), m_channel(channel) {}

// Freeing stops the voice playing the chunk, and is safe with the device closed
// (the mixer then has no voices to look at): a sound may outlive the device,
// which closes when the game goes quiet and at shut-down.
Sound::~Sound() {
    SdlAudio::get()->FreeChunk(m_chunk);
}

Ref<Sound> Sound::Open(const std::filesystem::path& file) {
    if (const auto problem = AssetFileProblem(file, kMaxFileBytes)) {
        ReportAssetFailure(file, *problem);
        return nullptr;
    }
    AudioDevice& device = AudioDevice::instance();
    if (!device.ensureOpen()) {
        ReportAssetFailure(file, SdlAudio::get() ? "no audio output opens, not even a silent one"
                                                 : "SDL2_mixer cannot be loaded");
        return nullptr;
    }
    Mix_Chunk* chunk = SdlAudio::get()->LoadWAV(file.string().c_str());
    if (!chunk) {
        ReportAssetFailure(file, SdlAudio::get()->GetError());
        return nullptr;
    }
    return Ref<Sound>(std::shared_ptr<Sound>(new Sound(chunk, device.allocateChannel())));
}

void Sound::Play() {
    AudioDevice& device = AudioDevice::instance();
    // The device closes when the game has been quiet for a while.
    if (!device.ensureOpen()) {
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
