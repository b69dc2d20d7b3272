#pragma once

#include "gui/Ref.h"
#include "gui/Sound.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace gui {

// An item of the file system, existing or not.
class FolderItem {
public:
    explicit FolderItem(std::filesystem::path path) : m_path(std::move(path)) {}

    // The item of that name inside this folder; nil for a name that is no single
    // plain file name (empty, ".", "..", or containing a '/').
    Ref<FolderItem> Child(std::string_view name) const;
    // The file opened as a sound; nil when that fails.
    Ref<Sound> OpenAsSound() const;

    const std::filesystem::path& NativePath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The application's Resources folder, found relative to the program's real path
// (through symbolic links): the installed data folder (<prefix>/games/quorvel reads
// <prefix>/share/games/quorvel), else the build tree's (build/bin/quorvel reads
// build/Resources). No absolute path is compiled in, so an install under any prefix
// and a package unpacked anywhere work. Nil when neither folder exists.
Ref<FolderItem> GetApplicationBundleResources();

// The icon theme folder (holding hicolor/<N>x<N>/apps/) that goes with that data
// folder; nullopt when no data folder was found or tests point it elsewhere.
std::optional<std::filesystem::path> GetApplicationIconTheme();

// Tests point the Resources folder elsewhere; nullopt goes back to the rule above.
void SetApplicationBundleResources(std::optional<std::filesystem::path> folder);

} // namespace gui
