#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Synthesises the game's four sounds from fixed recipes, so the AIFF files can be
// rebuilt at any time and come out the same. Every sound is mono at 44.1 kHz and
// peaks at `peak` or below: a stone click and an end-of-game sound often play at
// once, and together they must still stay below full scale.
class SoundSynth {
public:
    static constexpr double rate = 44100.0;
    // -7 dBFS: two sounds summed reach at most about -1 dBFS.
    static constexpr double peak = 0.4467;

    struct Sound {
        std::string fileName;
        std::vector<double> samples;
    };

    static std::vector<Sound> all();

    static std::vector<double> pchin();  // a stone set down on a wooden board
    static std::vector<double> boo();    // a low buzz for a refused move
    static std::vector<double> pinpon(); // a two-tone chime: the player has won
    static std::vector<double> wea();    // a comic falling "wee-ah": the computer has won

private:
    static void normalize(std::vector<double>& samples, double target);
    static void fadeEdges(std::vector<double>& samples, double fadeInSeconds, double fadeOutSeconds);
};
