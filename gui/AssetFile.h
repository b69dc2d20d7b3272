#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gui {

// What makes a file unusable as a picture or sound before anything is read from
// it: missing, not a regular file (a named pipe or a device would block the
// reader forever), or larger than maxBytes. Nullopt when the file may be read.
std::optional<std::string> AssetFileProblem(const std::filesystem::path& file,
                                            std::uintmax_t maxBytes = UINTMAX_MAX);

// One line on stderr, the first time a file fails to load, with the reason the
// decoder or the check above gave. Pictures are asked for again at every request,
// so later failures of the same file stay silent.
void ReportAssetFailure(const std::filesystem::path& file, std::string_view reason);

// One line on stderr, once, naming every data folder that was looked for.
void ReportMissingResources(std::span<const std::filesystem::path> lookedFor);

} // namespace gui
