/*
 * Checks picture and sound files before they are read and writes load problems to stderr, prefixed
 * with the executable's name. AssetFileProblem tests existence, file type and size in that order
 * and gives the first problem found. The two report functions keep static state, so a failing file
 * is reported once per path and the missing data folders are reported once per process.
 */
#include "gui/AssetFile.h"

#include "gui/BundleInfo.h"

#include <cstdio>
#include <set>
#include <system_error>

namespace gui {
namespace {

void printLine(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", BundleInfo::ExecutableName, line.c_str());
    std::fflush(stderr);
}

} // namespace

std::optional<std::string> AssetFileProblem(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    // The error_code overload does not throw; a failed lookup gives a status that exists()
    // rejects, so the message is "no such file".
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        return std::string("no such file");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return std::string("not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return error.message();
    }
    if (size > maxBytes) {
        // For example, a 5000-byte file with maxBytes 4096 gives "too large (5000 bytes, at most
        // 4096)".
        return "too large (" + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) + ")";
    }
    return std::nullopt;
}

void ReportAssetFailure(const std::filesystem::path& file, std::string_view reason) {
    static std::set<std::filesystem::path> reported;
    // insert() gives true in .second only for a path not yet in the set, so only the first failure
    // prints. Paths are compared as text.
    if (reported.insert(file).second) {
        printLine("cannot load " + file.string() + ": " + std::string(reason));
    }
}

void ReportMissingResources(std::span<const std::filesystem::path> lookedFor) {
    static bool reported = false;
    if (!reported) {
        reported = true;
        std::string folders;
        for (const auto& folder : lookedFor) {
            // With two folders a and b this gives "a and b".
            if (!folders.empty()) {
                folders += " and ";
            }
            folders += folder.string();
        }
        printLine("the data folder is missing: looked for " + folders + ": no pictures or sounds");
    }
}

} // namespace gui
