/*
 * Reads the program's own options and keeps the first word that decides as a request, which Answer
 * then prints and turns into an exit status. Parse walks the words after the program's name and
 * stops early at a null entry. Help, version and every fault return at once, so later words are
 * never looked at. Toolkit options are stepped over by the word count the toolkit reports.
 */
#include "app/CommandLine.h"

#include "app/Version.h"
#include "gui/BundleInfo.h"
#include "gui/ToolkitOptions.h"

#include <string_view>

const char* const CommandLine::Usage =
    "Usage: quorvel [OPTION]... [QT-OPTION]...\n"
    "Play five in a row (gomoku) against the computer.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -display DISPLAY and -platform NAME, are accepted too.\n";

namespace {

// "quorvel: <before> '<word>'<after>"
std::string fault(std::string_view before, std::string_view word, std::string_view after = {}) {
    std::string line = gui::BundleInfo::ExecutableName;
    line.append(": ").append(before).append(" '").append(word).append("'").append(after);
    return line;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> args) {
    CommandLine line;
    // Each early exit goes through here, returning a copy of the line with its request and fault
    // text set.
    const auto decide = [&line](Request request, std::string error = {}) {
        line.m_request = request;
        line.m_error = std::move(error);
        return line;
    };
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size() && args[i]; ++i) {
        const std::string_view word = args[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            return decide(Request::UsageError, fault("unexpected argument", word));
        }
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "-h" || word == "--help") {
            return decide(Request::Help);
        } else if (word == "-v" || word == "--version") {
            return decide(Request::Version);
        } else if (const std::optional<std::size_t> length = gui::ToolkitOptionLength(args.subspan(i))) {
            if (*length == 0) {
                return decide(Request::UsageError, fault("unknown option", word));
            }
            // For "-display :1" the toolkit reports 2, so i moves onto the value here and the
            // loop's ++i lands on the word after it.
            i += *length - 1;
        } else {
            return decide(Request::UsageError, fault("option", word, " needs a value"));
        }
    }
    return line;
}

std::optional<int> CommandLine::Answer(std::FILE* out, std::FILE* err) const {
    switch (m_request) {
    case Request::Play:
        return std::nullopt;
    case Request::Help:
        std::fputs(Usage, out);
        std::fflush(out);
        return 0;
    case Request::Version:
        std::fprintf(out, "%s %s\n", gui::BundleInfo::ExecutableName, AppVersion::Text);
        std::fflush(out);
        return 0;
    case Request::UsageError:
        break;
    }
    std::fprintf(err, "%s\n%s", m_error.c_str(), Usage);
    std::fflush(err);
    return kUsageErrorStatus;
}
