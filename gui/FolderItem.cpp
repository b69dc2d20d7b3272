#include "gui/FolderItem.h"

#include "gui/AssetFile.h"

#include <system_error>

namespace gui {
namespace {

std::optional<std::filesystem::path>& resourcesOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path bundleResources() {
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return executable.parent_path().parent_path() / "Resources";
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
    const std::filesystem::path folder = resourcesOverride() ? *resourcesOverride() : bundleResources();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        ReportMissingResources(folder);
        return nullptr;
    }
    return Ref<FolderItem>(std::make_shared<FolderItem>(folder));
}

void SetApplicationBundleResources(std::optional<std::filesystem::path> folder) {
    resourcesOverride() = std::move(folder);
}

} // namespace gui
