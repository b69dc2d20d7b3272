// quorvel_transcript [script]: plays a scripted game (stdin when no script is named)
// and prints one record per press. See TranscriptDriver.h for the script's commands.

#include "tests/transcript/TranscriptDriver.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: quorvel_transcript [script]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream script(argv[1]);
        if (!script) {
            std::cerr << "quorvel_transcript: cannot read " << argv[1] << '\n';
            return 2;
        }
        return TranscriptDriver::runScript(script, std::cout, std::cerr);
    }
    return TranscriptDriver::runScript(std::cin, std::cout, std::cerr);
}
