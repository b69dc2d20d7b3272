#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Writes mono 16-bit PCM AIFF files: the one sample format SDL2_mixer decodes
// from AIFF that every desktop plays back without resampling surprises.
class AiffWriter {
public:
    static constexpr std::uint32_t sampleRate = 44100;

    // Samples are in -1.0 .. 1.0; values beyond that are clamped, not wrapped.
    static std::vector<std::uint8_t> encode(std::span<const double> samples);
    static bool write(const std::string& path, std::span<const double> samples);

    // AIFF stores its sample rate as an 80-bit IEEE 754 extended float, big-endian.
    static std::array<std::uint8_t, 10> extended(double value);
};
