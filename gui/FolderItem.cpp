/*
 * Locates the Resources folder. A test override is used when one is set; otherwise it is the first
 * entry of kProgramLayouts whose data folder exists beside the program's canonical path. The
 * layout search runs once and is cached, while the override is read on every call. Child refuses
 * names that would not name a single entry inside the folder.
 */
#include "gui/FolderItem.h"

#include "gui/AssetFile.h"
#include "gui/ProgramLayout.h"

#include <system_error>
#include <vector>

namespace gui {
namespace {

// A function-local static, so it is initialised on first use whatever the call order.
std::optional<std::filesystem::path>& resourcesOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The folders of the first layout whose data folder exists beside the program, or
// every data folder that was looked for.
struct FoundLayout {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> icons;
    std::vector<std::filesystem::path> lookedFor;
};

FoundLayout findLayout() {
    FoundLayout found;
    std::error_code error;
    // Resolving /proc/self/exe follows symbolic links. On failure, data, icons and lookedFor all
    // stay empty.
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) {
        return found;
    }
    for (const ProgramLayout& layout : kProgramLayouts) {
        const auto data = (program.parent_path() / layout.data).lexically_normal();
        // An error from is_directory counts as a missing folder, since it returns false.
        if (std::filesystem::is_directory(data, error)) {
            found.data = data;
            found.icons = (program.parent_path() / layout.icons).lexically_normal();
            return found;
        }
        // Only the candidates that were missing are recorded, for the report.
        found.lookedFor.push_back(data);
    }
    return found;
}

// Where the program lies does not change while it runs.
const FoundLayout& programLayout() {
    static const FoundLayout layout = findLayout();
    return layout;
}

} // namespace

Ref<FolderItem> FolderItem::Child(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    return Ref<FolderItem>(std::make_shared<FolderItem>(m_path / std::string(name)));
}

Ref<Sound> FolderItem::OpenAsSound() const {
    return Sound::Open(m_path);
}

Ref<FolderItem> GetApplicationBundleResources() {
    std::vector<std::filesystem::path> lookedFor;
    // An override that is not a folder reports only its own path; it never falls back to the
    // program's layout.
    if (resourcesOverride()) {
        std::error_code error;
        if (std::filesystem::is_directory(*resourcesOverride(), error)) {
            return Ref<FolderItem>(std::make_shared<FolderItem>(*resourcesOverride()));
        }
        lookedFor.push_back(*resourcesOverride());
    } else if (const auto& layout = programLayout(); layout.data) {
        return Ref<FolderItem>(std::make_shared<FolderItem>(*layout.data));
    } else {
        lookedFor = layout.lookedFor;
    }
    ReportMissingResources(lookedFor);
    return nullptr;
}

std::optional<std::filesystem::path> GetApplicationIconTheme() {
    // While an override is set, no icon theme is given, even if the layout found one.
    if (resourcesOverride()) {
        return std::nullopt;
    }
    return programLayout().icons;
}

void SetApplicationBundleResources(std::optional<std::filesystem::path> folder) {
    resourcesOverride() = std::move(folder);
}

} // namespace gui
