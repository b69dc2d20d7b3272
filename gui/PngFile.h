#pragma once

#include <array>
#include <span>

namespace gui {

// What can be told of a PNG file from its bytes without decoding its pixels.
//
// @code
//   if (gui::StartsAsPng(head)) { /* straight to the PNG decoder */ }
//   if (gui::PngChunksIntact(wholeFile)) { /* safe to decode later */ }
// @endcode
inline constexpr std::array<char, 8> kPngSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

// The bytes begin with PNG's signature.
bool StartsAsPng(std::span<const char> bytes);

// A whole PNG file as far as its chunks tell: the signature, then chunks that each
// lie inside the file and match their checksum, at least one of image data, up to
// the closing IEND chunk. A file cut short or with a damaged byte fails this.
bool PngChunksIntact(std::span<const char> bytes);

} // namespace gui
