/*
 * Checks a PNG file's structure from its bytes alone. StartsAsPng compares the opening signature,
 * and PngChunksIntact then walks the chunks in order, checking that each lies inside the buffer
 * and that its CRC matches, and stops at IEND.
 */
#include "gui/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace gui {
namespace {

// Reads the first four bytes as a big-endian number; for example, 00 00 00 0D gives 13. The caller
// must supply at least four bytes.
std::uint32_t bigEndian(std::span<const char> bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.first(4)) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

// Length, type and checksum around each chunk's data.
constexpr std::size_t kChunkFrame = 12;

} // namespace

bool StartsAsPng(std::span<const char> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool PngChunksIntact(std::span<const char> bytes) {
    if (!StartsAsPng(bytes)) {
        return false;
    }
    bool imageData = false;
    // A 13-byte chunk at offset 8 has its checksum at offset 29, and the next chunk starts at 33.
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian(bytes.subspan(at));
        // Comparing against the bytes that remain means a huge length cannot overflow the sum.
        if (length > bytes.size() - at - kChunkFrame) {
            return false;
        }
        const auto typeAndData = bytes.subspan(at + 4, 4 + std::size_t{length});
        // PNG's chunk checksum is zlib's CRC-32, over the chunk's type and data.
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
        if (crc != bigEndian(bytes.subspan(at + 8 + length))) {
            return false;
        }
        const std::string_view type(typeAndData.data(), 4);
        if (type == "IDAT") {
            imageData = true;
        } else if (type == "IEND") {
            // The walk ends at IEND, and the file passes only if an IDAT chunk came before it.
            return imageData;
        }
        at += kChunkFrame + length;
    }
    return false;
}

} // namespace gui
