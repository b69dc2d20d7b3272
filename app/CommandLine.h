#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>

// The program's own command line, answered before anything else starts, so that
// --help and --version work without a display (over SSH, in a package build):
//
// @code
//   const CommandLine line = CommandLine::Parse({argv, static_cast<std::size_t>(argc)});
//   if (const std::optional<int> status = line.Answer(stdout, stderr)) {
//       return *status;   // help, version or a usage error: the game does not start
//   }
// @endcode
//
// The toolkit's own options (-display NAME, -platform NAME, ...) are left for the
// toolkit. The game opens no documents, so a word that is no option is a usage error
// like an unknown option. The first word that decides (help, version or a fault)
// wins; "--" ends the options.
class CommandLine {
public:
    enum class Request { Play, Help, Version, UsageError };

    // `args` is the whole command line, the program's name first.
    static CommandLine Parse(std::span<const char* const> args);

    Request request() const { return m_request; }
    // The line that names a usage error's fault.
    const std::string& error() const { return m_error; }

    // Prints the usage (stdout), the version (stdout) or the fault and the usage
    // (stderr), and answers the exit status; nullopt when the game is to be played.
    std::optional<int> Answer(std::FILE* out, std::FILE* err) const;

    static constexpr int kUsageErrorStatus = 2;
    static const char* const Usage;

private:
    Request m_request = Request::Play;
    std::string m_error;
};
