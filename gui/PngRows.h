#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace gui {

// Decodes a square PNG picture a band of rows at a time into 32-bit words, 0xAARRGGBB
// in the machine's byte order and not premultiplied, the form X11's window icons take.
// A large picture that is only passed on is so never held whole: the 512-pixel icon
// would otherwise cost a megabyte for a moment.
//
// Returns true once every row has been handed to `band`, in order, in bands of
// `bandRows` rows (the last may be shorter). The first band is preceded by `lead`
// words left for the caller to fill (a header that goes out with the first rows),
// and the span handed over includes them. Returns false when the file can't be read,
// is no PNG picture of `side` × `side` pixels, or turns out damaged part way; the
// bands already handed over then stand for a picture that could not be finished. An
// interlaced file is decoded whole before its first band, since its rows only come
// out complete at its last pass.
//
// @code
//   gui::ReadPngArgbRows(file, 512, 64, 2, [&](std::span<std::uint32_t> words) { send(words); });
// @endcode
bool ReadPngArgbRows(const std::filesystem::path& file, int side, int bandRows, std::size_t lead,
                     const std::function<void(std::span<std::uint32_t>)>& band);

} // namespace gui
