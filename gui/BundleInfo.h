#pragma once

namespace gui {

// What the application bundle says about itself: the name the desktop and the
// About panel show, the About panel's icon and the help book, the last two as
// paths inside the Resources folder.
struct BundleInfo {
    static constexpr const char* Name = "Quorvel";
    // The program's name in its messages on stderr.
    static constexpr const char* ExecutableName = "quorvel";
    static constexpr const char* Icon = "quorvel.png";
    static constexpr const char* HelpFolder = "Help";
    static constexpr const char* HelpIndex = "index.html";
};

} // namespace gui
