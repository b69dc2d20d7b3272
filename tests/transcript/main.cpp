// quorvel_transcript [script]: plays a scripted game (stdin when no script is named)
// and prints one record per press. See TranscriptDriver.h for the script's commands.

#include "tests/transcript/TranscriptDriver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: quorvel_transcript [script]\n";
        return 2;
    }
    if (argc == 2) {
        // A folder opens like a file on Linux and only fails at the first read.
        std::error_code error;
        if (std::filesystem::is_directory(argv[1], error)) {
            std::cerr << "quorvel_transcript: cannot read " << argv[1] << ": it is a folder, not a script\n";
            return 2;
        }
        std::ifstream script(argv[1], std::ios::binary);
        if (!script) {
            std::cerr << "quorvel_transcript: cannot read " << argv[1] << ": " << std::strerror(errno)
                      << '\n';
            return 2;
        }
        return TranscriptDriver::runScript(script, std::cout, std::cerr);
    }
    return TranscriptDriver::runScript(std::cin, std::cout, std::cerr);
}
