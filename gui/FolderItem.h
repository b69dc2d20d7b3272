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

// The application's Resources folder: "Resources" beside the folder holding the
// executable (its real path, through symbolic links), so the build tree
// (build/bin/quorvel, build/Resources) and the installed tree
// (<prefix>/lib/quorvel/bin/quorvel, <prefix>/lib/quorvel/Resources) both work.
// Nil when that folder does not exist.
Ref<FolderItem> GetApplicationBundleResources();

// Tests point the Resources folder elsewhere; nullopt goes back to the rule above.
void SetApplicationBundleResources(std::optional<std::filesystem::path> folder);

} // namespace gui
