/*
 * Builds a mono 16-bit AIFF file in memory and writes it to disk. The FORM header comes first,
 * then a COMM chunk and then an SSND chunk, with every number written big-endian by the small put
 * helpers. The sample rate in COMM is the 80-bit extended float that extended produces. write only
 * encodes and dumps the bytes, so a file on disk matches what encode returns.
 */
#include "AiffWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// Writes the low 16 bits of v, high byte first. putU32 is built from two of these calls.
void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v >> 16);
    putU16(out, v & 0xFFFF);
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

} // namespace

// For a value at or below zero this returns ten zero bytes. Example: 44100 lies between 2^15 and
// 2^16, so frexp gives an exponent of 16 and a fraction of about 0.673. The biased exponent is
// then 15 + 16383 = 16398 (0x400E), and the mantissa's top bit is the explicit leading 1.
std::array<std::uint8_t, 10> AiffWriter::extended(double value) {
    std::array<std::uint8_t, 10> bytes{};
    if (value <= 0.0) {
        return bytes;
    }
    int exponent = 0;
    const double fraction =
        std::frexp(value, &exponent); // value = fraction * 2^exponent, 0.5 <= fraction < 1
    // The extended format keeps an explicit leading 1 bit: mantissa = fraction * 2^64, exponent biased by
    // 16383.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const auto biased = static_cast<std::uint16_t>(exponent - 1 + 16383);
    bytes[0] = static_cast<std::uint8_t>(biased >> 8);
    bytes[1] = static_cast<std::uint8_t>(biased);
    for (int i = 0; i < 8; ++i) {
        bytes[2 + i] = static_cast<std::uint8_t>(mantissa >> (56 - 8 * i));
    }
    return bytes;
}

std::vector<std::uint8_t> AiffWriter::encode(std::span<const double> samples) {
    const auto frames = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t commSize = 18;
    // The SSND body holds 8 bytes of offset and block size, then 2 bytes per mono frame. The FORM
    // size counts the 4-byte "AIFF" tag plus each chunk with its 8-byte header.
    const std::uint32_t ssndSize = 8 + frames * 2;
    std::vector<std::uint8_t> out;
    out.reserve(12 + 8 + commSize + 8 + ssndSize);

    putTag(out, "FORM");
    putU32(out, 4 + (8 + commSize) + (8 + ssndSize));
    putTag(out, "AIFF");

    putTag(out, "COMM");
    putU32(out, commSize);
    putU16(out, 1); // channels
    putU32(out, frames);
    putU16(out, 16); // bits per sample
    const auto rate = extended(sampleRate);
    for (const std::uint8_t b : rate) {
        out.push_back(b);
    }

    putTag(out, "SSND");
    putU32(out, ssndSize);
    putU32(out, 0); // offset
    putU32(out, 0); // block size
    for (const double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        // Samples are clamped before scaling, so out-of-range input saturates. Scaling by 32767
        // maps -1.0 to -32767, never to -32768.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        putU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool AiffWriter::write(const std::string& path, std::span<const double> samples) {
    const auto bytes = encode(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Returns the stream's state after the write. A path that could not be opened leaves the
    // stream failed, so this returns false.
    return static_cast<bool>(file);
}
