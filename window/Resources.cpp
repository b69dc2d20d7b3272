#include "window/Resources.h"

#include "gui/FolderItem.h"

namespace {

// A sound is looked for once per run. `loaded` is set before the attempt, so a
// failed attempt (even one that raises) is never repeated.
class SoundAsset {
public:
    explicit constexpr SoundAsset(const char* file) : m_file(file) {}

    gui::Ref<gui::Sound> get() {
        if (!m_loaded) {
            m_loaded = true;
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

// A picture is looked for at every request until one succeeds.
class PictureAsset {
public:
    explicit constexpr PictureAsset(const char* file) : m_file(file) {}

    gui::Ref<gui::Picture> get() {
        if (!m_picture) {
            m_picture = gui::Picture::OpenFromApp(m_file);
        }
        return m_picture;
    }

private:
    const char* m_file;
    gui::Ref<gui::Picture> m_picture;
};

} // namespace

gui::Ref<gui::Sound> Pinpon() {
    static SoundAsset asset("Pinpon.aiff");
    return asset.get();
}

gui::Ref<gui::Sound> Boo() {
    static SoundAsset asset("Boo.aiff");
    return asset.get();
}

gui::Ref<gui::Sound> Pchin() {
    static SoundAsset asset("Pchin.aiff");
    return asset.get();
}

gui::Ref<gui::Sound> Wea() {
    static SoundAsset asset("Wea.aiff");
    return asset.get();
}

gui::Ref<gui::Picture> Black() {
    static PictureAsset asset("Black.png");
    return asset.get();
}

gui::Ref<gui::Picture> White() {
    static PictureAsset asset("White.png");
    return asset.get();
}

gui::Ref<gui::Picture> Backpicture() {
    static PictureAsset asset("Backpicture.png");
    return asset.get();
}

gui::Ref<gui::Picture> WoodButton0() {
    static PictureAsset asset("WoodButton0.png");
    return asset.get();
}

gui::Ref<gui::Picture> WoodButton1() {
    static PictureAsset asset("WoodButton1.png");
    return asset.get();
}

gui::Ref<gui::Picture> gButton() {
    static PictureAsset asset("gButton.png");
    return asset.get();
}

gui::Ref<gui::Picture> rButton() {
    static PictureAsset asset("rButton.png");
    return asset.get();
}

gui::Ref<gui::Picture> rButtonX() {
    static PictureAsset asset("rButtonX.png");
    return asset.get();
}

gui::Ref<gui::Picture> yButton() {
    static PictureAsset asset("yButton.png");
    return asset.get();
}

gui::Ref<gui::Picture> yButtonD() {
    static PictureAsset asset("yButtonD.png");
    return asset.get();
}

gui::Ref<gui::Picture> poof0() {
    static PictureAsset asset("poof0.png");
    return asset.get();
}

gui::Ref<gui::Picture> poof1() {
    static PictureAsset asset("poof1.png");
    return asset.get();
}

gui::Ref<gui::Picture> poof2() {
    static PictureAsset asset("poof2.png");
    return asset.get();
}

gui::Ref<gui::Picture> poof3() {
    static PictureAsset asset("poof3.png");
    return asset.get();
}

gui::Ref<gui::Picture> poof4() {
    static PictureAsset asset("poof4.png");
    return asset.get();
}

// The slider's pictures are asked for without an extension.
gui::Ref<gui::Picture> SliderHead() {
    static PictureAsset asset("SliderHead");
    return asset.get();
}

gui::Ref<gui::Picture> SliderLine() {
    static PictureAsset asset("SliderLine");
    return asset.get();
}
