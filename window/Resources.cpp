/*
 * Maps each named sound and picture accessor to an entry in a file-name table, keeping one asset
 * object per file in a function-local static array built on first use. Sounds go through
 * SoundAsset, which looks in the bundle's Resources folder once. Pictures go through PictureAsset,
 * which calls Picture::OpenFromApp again at each request until it gets a picture, passing the
 * pixel ratio current at that moment. SetPicturePixelRatio stores the callback that pixelRatio
 * reads, so it only affects pictures that have not loaded yet. An id's enum value is its index in
 * the table, so the enum order and the table order must agree.
 */
#include "window/Resources.h"

#include "gui/FolderItem.h"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace {

// A sound is looked for once per run. `loaded` is set before the attempt, so a
// failed attempt (even one that raises) is never repeated.
class SoundAsset {
public:
    explicit constexpr SoundAsset(const char* file) : m_file(file) {}

    gui::Ref<gui::Sound> get() {
        if (!m_loaded) {
            m_loaded = true;
            // Without a Resources folder m_sound stays nil, and because m_loaded is already true
            // this accessor returns nil for the rest of the run.
            if (const auto folder = gui::GetApplicationBundleResources()) {
                m_sound = folder->Child(m_file)->OpenAsSound();
            }
        }
        return m_sound;
    }

private:
    const char* m_file;
    bool m_loaded = false;
    gui::Ref<gui::Sound> m_sound;
};

std::function<double()>& pixelRatioSource() {
    // A function-local static is built on first call, so it exists whenever SetPicturePixelRatio
    // or pixelRatio first runs. It starts as an empty function.
    static std::function<double()> source;
    return source;
}

double pixelRatio() {
    // An empty std::function tests false, and calling it would throw std::bad_function_call, so
    // the check gives 1.0 until a source is set.
    return pixelRatioSource() ? pixelRatioSource()() : 1.0;
}

// A picture is looked for at every request until one succeeds.
class PictureAsset {
public:
    explicit constexpr PictureAsset(const char* file) : m_file(file) {}

    gui::Ref<gui::Picture> get() {
        if (!m_picture) {
            // The ratio is read at each attempt, but a picture that has loaded is kept even if the
            // ratio changes later.
            m_picture = gui::Picture::OpenFromApp(m_file, pixelRatio());
        }
        return m_picture;
    }

private:
    const char* m_file;
    gui::Ref<gui::Picture> m_picture;
};

enum class SoundId : std::size_t { Pinpon, Boo, Pchin, Wea, Count };
constexpr std::array<const char*, static_cast<std::size_t>(SoundId::Count)> kSoundFiles{
    "Pinpon.aiff", "Boo.aiff", "Pchin.aiff", "Wea.aiff"};

enum class PictureId : std::size_t {
    Black,
    White,
    Backpicture,
    WoodButton0,
    WoodButton1,
    gButton,
    rButton,
    rButtonX,
    yButton,
    yButtonD,
    poof0,
    poof1,
    poof2,
    poof3,
    poof4,
    SliderHead,
    SliderLine,
    Count
};
// The slider's pictures are asked for without an extension.
constexpr std::array<const char*, static_cast<std::size_t>(PictureId::Count)> kPictureFiles{
    "Black.png",   "White.png",    "Backpicture.png", "WoodButton0.png", "WoodButton1.png", "gButton.png",
    "rButton.png", "rButtonX.png", "yButton.png",     "yButtonD.png",    "poof0.png",       "poof1.png",
    "poof2.png",   "poof3.png",    "poof4.png",       "SliderHead",      "SliderLine"};
// A missing entry would leave a null name at the end.
static_assert(kSoundFiles.back() && kPictureFiles.back());

// The assets, made on first use, one per file.
template <class Asset, std::size_t N, std::size_t... I>
std::array<Asset, N> makeAssets(const std::array<const char*, N>& files, std::index_sequence<I...>) {
    return {Asset(files[I])...};
}

gui::Ref<gui::Sound> sound(SoundId id) {
    static auto assets = makeAssets<SoundAsset>(kSoundFiles, std::make_index_sequence<kSoundFiles.size()>());
    // The id is cast to its index. For example, SoundId::Boo is 1, so this returns the asset for
    // "Boo.aiff".
    return assets[static_cast<std::size_t>(id)].get();
}

gui::Ref<gui::Picture> picture(PictureId id) {
    static auto assets =
        makeAssets<PictureAsset>(kPictureFiles, std::make_index_sequence<kPictureFiles.size()>());
    return assets[static_cast<std::size_t>(id)].get();
}

} // namespace

// Replaces any earlier source. Passing an empty function brings back the 1.0 default for later
// loads.
void SetPicturePixelRatio(std::function<double()> ratio) {
    pixelRatioSource() = std::move(ratio);
}

gui::Ref<gui::Sound> Pinpon() {
    return sound(SoundId::Pinpon);
}
gui::Ref<gui::Sound> Boo() {
    return sound(SoundId::Boo);
}
gui::Ref<gui::Sound> Pchin() {
    return sound(SoundId::Pchin);
}
gui::Ref<gui::Sound> Wea() {
    return sound(SoundId::Wea);
}

gui::Ref<gui::Picture> Black() {
    return picture(PictureId::Black);
}
gui::Ref<gui::Picture> White() {
    return picture(PictureId::White);
}
gui::Ref<gui::Picture> Backpicture() {
    return picture(PictureId::Backpicture);
}
gui::Ref<gui::Picture> WoodButton0() {
    return picture(PictureId::WoodButton0);
}
gui::Ref<gui::Picture> WoodButton1() {
    return picture(PictureId::WoodButton1);
}
gui::Ref<gui::Picture> gButton() {
    return picture(PictureId::gButton);
}
gui::Ref<gui::Picture> rButton() {
    return picture(PictureId::rButton);
}
gui::Ref<gui::Picture> rButtonX() {
    return picture(PictureId::rButtonX);
}
gui::Ref<gui::Picture> yButton() {
    return picture(PictureId::yButton);
}
gui::Ref<gui::Picture> yButtonD() {
    return picture(PictureId::yButtonD);
}
gui::Ref<gui::Picture> poof0() {
    return picture(PictureId::poof0);
}
gui::Ref<gui::Picture> poof1() {
    return picture(PictureId::poof1);
}
gui::Ref<gui::Picture> poof2() {
    return picture(PictureId::poof2);
}
gui::Ref<gui::Picture> poof3() {
    return picture(PictureId::poof3);
}
gui::Ref<gui::Picture> poof4() {
    return picture(PictureId::poof4);
}
gui::Ref<gui::Picture> SliderHead() {
    return picture(PictureId::SliderHead);
}
gui::Ref<gui::Picture> SliderLine() {
    return picture(PictureId::SliderLine);
}
