/*
 * Reads an uncompressed AIFF file into an AiffFile: it checks the FORM/AIFF header, then walks the
 * chunks in order, taking channels, frames, sample size and rate from COMM and, for 16-bit sound
 * only, the samples from SSND. An SSND chunk counts only if COMM came before it. A chunk running
 * past the file's end, samples running past their chunk, a missing COMM or a 16-bit file without
 * SSND all make read return nothing.
 */
#include "AiffFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// AIFF numbers are big-endian: bytes 00 00 01 02 give 258.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// The 80-bit IEEE 754 extended float of the COMM chunk.
double extended(const unsigned char* p) {
    // The top bit of p[0] is the sign; the exponent is biased by 16383, so bytes 0x40 0x0E give
    // 15.
    const int exponent = ((p[0] & 0x7F) << 8 | p[1]) - 16383;
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i) {
        mantissa = (mantissa << 8) | p[2 + i];
    }
    // The mantissa keeps its leading 1 at bit 63, hence the shift by 63 below the exponent.
    const double value = std::ldexp(static_cast<double>(mantissa), exponent - 63);
    return (p[0] & 0x80) ? -value : value;
}

} // namespace

std::optional<AiffFile> AiffFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    if (size < 12 || bytes.left(4) != "FORM" || bytes.mid(8, 4) != "AIFF") {
        return std::nullopt;
    }
    AiffFile aiff;
    bool haveComm = false;
    bool haveSound = false;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const QByteArray id = bytes.mid(static_cast<qsizetype>(at), 4);
        const std::uint32_t length = be32(data + at + 4);
        const std::size_t body = at + 8;
        if (body + length > size) {
            return std::nullopt;
        }
        if (id == "COMM" && length >= 18) {
            aiff.channels = be16(data + body);
            aiff.frames = be32(data + body + 2);
            aiff.bitsPerSample = be16(data + body + 6);
            aiff.sampleRate = extended(data + body + 8);
            haveComm = true;
        } else if (id == "SSND" && length >= 8 && haveComm && aiff.bitsPerSample == 16) {
            // The first SSND word is the offset to the first sample frame; the second, the block
            // size, is skipped.
            const std::size_t start = body + 8 + be32(data + body);
            const std::size_t count = std::size_t{aiff.frames} * static_cast<std::size_t>(aiff.channels);
            if (start + count * 2 > body + length) {
                return std::nullopt;
            }
            aiff.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                aiff.samples[i] = static_cast<std::int16_t>(be16(data + start + 2 * i));
            }
            haveSound = true;
        }
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    // A file with another sample size is accepted with no samples, so peak gives 0 for it.
    if (!haveComm || (aiff.bitsPerSample == 16 && !haveSound)) {
        return std::nullopt;
    }
    return aiff;
}

double AiffFile::peak() const {
    int largest = 0;
    for (const std::int16_t s : samples) {
        // Widening to int first keeps abs(-32768) from overflowing, so full negative scale gives
        // exactly 1.0.
        largest = std::max(largest, std::abs(static_cast<int>(s)));
    }
    return largest / 32768.0;
}
