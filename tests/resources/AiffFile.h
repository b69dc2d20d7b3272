#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A minimal reader of uncompressed AIFF, independent of the generator's writer, so
// the tests check the files against the format rather than against our own code.
struct AiffFile {
    int channels = 0;
    int bitsPerSample = 0;
    double sampleRate = 0.0;
    std::uint32_t frames = 0;
    std::vector<std::int16_t> samples; // interleaved; filled only for 16-bit files

    static std::optional<AiffFile> read(const QString& path);
    double seconds() const { return sampleRate > 0.0 ? frames / sampleRate : 0.0; }
    // The largest magnitude as a fraction of full scale.
    double peak() const;
};
