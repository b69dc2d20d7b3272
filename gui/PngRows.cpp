#include "gui/PngRows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace gui {
namespace {

// libpng reports errors by a long jump back to the decoding function; warnings (an
// unknown chunk, a questionable profile) are no reason to stop, nor to print.
[[noreturn]] void jumpBack(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}
void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Memory the decoding fills. It is made by the caller: no object with a destructor
// may be made after setjmp, which a long jump would skip.
struct Buffers {
    std::vector<std::uint32_t> words;
    std::vector<png_bytep> rows;
};

// Red, green, blue, alpha bytes, as libpng writes them, into 0xAARRGGBB words in place.
void toArgbWords(std::uint32_t* words, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto* rgba = reinterpret_cast<const unsigned char*>(words + i);
        words[i] = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 |
                   rgba[2];
    }
}

bool decode(png_structp png, png_infop info, std::FILE* file, std::size_t side, std::size_t bandRows,
            std::size_t lead, Buffers& buffers, const std::function<void(std::span<std::uint32_t>)>& band) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != side || png_get_image_height(png, info) != side) {
        return false;
    }
    // Whatever its colour type and depth, the picture comes out as 8-bit red, green,
    // blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != side * 4) {
        return false;
    }
    // The rows lie after the caller's lead words, which go out with the first band.
    bool first = true;
    auto handOver = [&](std::uint32_t* rows, std::size_t rowCount) {
        toArgbWords(rows, rowCount * side);
        const std::size_t before = first ? lead : 0;
        band(std::span<std::uint32_t>(rows - before, before + rowCount * side));
        first = false;
    };
    if (passes > 1) {
        // Every pass fills in more of every row: only the last completes them.
        buffers.words.resize(lead + side * side);
        buffers.rows.resize(side);
        for (std::size_t y = 0; y < side; ++y) {
            buffers.rows[y] = reinterpret_cast<png_bytep>(buffers.words.data() + lead + y * side);
        }
        png_read_image(png, buffers.rows.data());
        for (std::size_t y = 0; y < side; y += bandRows) {
            handOver(buffers.words.data() + lead + y * side, std::min(bandRows, side - y));
        }
        return true;
    }
    buffers.words.resize(lead + side * bandRows);
    std::uint32_t* const rows = buffers.words.data() + lead;
    for (std::size_t y = 0; y < side; y += bandRows) {
        const std::size_t count = std::min(bandRows, side - y);
        for (std::size_t r = 0; r < count; ++r) {
            png_read_row(png, reinterpret_cast<png_bytep>(rows + r * side), nullptr);
        }
        handOver(rows, count);
    }
    return true;
}

} // namespace

bool ReadPngArgbRows(const std::filesystem::path& file, int side, int bandRows, std::size_t lead,
                     const std::function<void(std::span<std::uint32_t>)>& band) {
    if (side <= 0 || side > 16384 || bandRows <= 0 || lead > 16) {
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    Buffers buffers;
    const bool whole = info && decode(png, info, in.get(), static_cast<std::size_t>(side),
                                      static_cast<std::size_t>(bandRows), lead, buffers, band);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return whole;
}

} // namespace gui
