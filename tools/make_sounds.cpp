// Writes the game's four AIFF sounds into the folder given as the only argument.
//   quorvel_make_sounds <resources folder>

#include "AiffWriter.h"
#include "SoundSynth.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int failures = 0;
    for (const auto& sound : SoundSynth::all()) {
        const std::string path = folder + "/" + sound.fileName;
        if (!AiffWriter::write(path, sound.samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
