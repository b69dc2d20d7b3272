#include "Fixtures.h"

#include "gui/Picture.h"
#include "gui/PngFile.h"
#include "gui/PngRows.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

std::span<const char> bytesOf(const QByteArray& data) {
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

// A picture with no two rows alike, so its image data is more than a few bytes.
QImage pattern(int width, int height, bool opaque) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           qRgba(x * 7 % 256, y * 3 % 256, (x ^ y) % 256, opaque ? 255 : 40 + (x + y) % 200));
        }
    }
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Where the first image data chunk's own bytes begin, and how many there are.
std::pair<qsizetype, qsizetype> firstImageData(const QByteArray& data) {
    const qsizetype type = data.indexOf("IDAT");
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(data.constData() + type - 4));
    return {type + 4, length};
}

void rewriteChecksum(QByteArray& data) {
    const auto [at, length] = firstImageData(data);
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(data.constData() + at - 4), static_cast<uInt>(length + 4)));
    qToBigEndian(crc, data.data() + at + length);
}

void write(const std::filesystem::path& file, const QByteArray& data) {
    std::ofstream(file, std::ios::binary).write(data.constData(), data.size());
}

TEST(PngFile, OnlyAWholeFileWithMatchingChecksumsIsIntact) {
    const QByteArray whole = png(pattern(60, 40, false));
    ASSERT_TRUE(gui::StartsAsPng(bytesOf(whole)));
    ASSERT_TRUE(gui::PngChunksIntact(bytesOf(whole)));
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"empty", [](QByteArray& d) { d.clear(); }},
        {"the signature alone", [](QByteArray& d) { d.truncate(8); }},
        {"cut inside the image data", [](QByteArray& d) { d.truncate(firstImageData(d).first + 10); }},
        {"no closing chunk", [](QByteArray& d) { d.chop(12); }},
        {"a byte of image data changed", [](QByteArray& d) { d[firstImageData(d).first + 5] ^= 0x20; }},
        {"a checksum changed",
         [](QByteArray& d) {
             const auto [at, length] = firstImageData(d);
             d[at + length] ^= 0x01;
         }},
        {"a length past the end", [](QByteArray& d) { d[firstImageData(d).first - 8] = '\x7f'; }},
        {"no image data chunk",
         [](QByteArray& d) {
             const auto [at, length] = firstImageData(d);
             d.remove(at - 8, length + 12);
         }},
        {"another format", [](QByteArray& d) { d = "GIF89a and then some bytes of no consequence"; }},
    };
    for (const auto& c : cases) {
        QByteArray damaged = whole;
        c.damage(damaged);
        EXPECT_FALSE(gui::PngChunksIntact(bytesOf(damaged))) << c.what;
    }
}

// The board's background is large enough to be decoded on a thread of its own; what
// it shows must not depend on that.
TEST(Picture, ALargePictureDecodedAsideShowsTheSamePixels) {
    for (const bool opaque : {true, false}) {
        TempResources res;
        const QImage source = pattern(400, 300, opaque);
        write(res.path("Big.png"), png(source));
        const auto picture = gui::Picture::OpenFromApp("Big.png");
        ASSERT_TRUE(picture) << opaque;
        EXPECT_EQ(picture->Width(), 400);
        EXPECT_EQ(picture->Height(), 300);
        EXPECT_EQ(picture->image(), source.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << opaque;
    }
}

TEST(Picture, ADamagedLargePictureIsNilAndReportedAsAnyUnreadableOne) {
    const QByteArray whole = png(pattern(400, 300, true));
    for (const qsizetype keep : {whole.size() / 2, whole.size() - 12}) {
        TempResources res;
        write(res.path("Big.png"), whole.left(keep));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(gui::Picture::OpenFromApp("Big.png")) << keep;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Big.png"), std::string::npos) << keep;
    }
}

// Image data that does not decode although every checksum matches: the picture was
// already handed out, so it shows nothing, at its size, and the failure is reported
// when its pixels are first asked for.
TEST(Picture, ALargePictureThatFailsToDecodeAsideShowsNothing) {
    TempResources res;
    QByteArray data = png(pattern(400, 300, true));
    const auto [at, length] = firstImageData(data);
    data.replace(at, length, QByteArray(length, '\x55'));
    rewriteChecksum(data);
    ASSERT_TRUE(gui::PngChunksIntact(bytesOf(data)));
    write(res.path("Big.png"), data);
    const auto picture = gui::Picture::OpenFromApp("Big.png");
    ASSERT_TRUE(picture);
    testing::internal::CaptureStderr();
    const QImage& pixels = picture->image();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Big.png"), std::string::npos);
    EXPECT_EQ(pixels.size(), QSize(400, 300));
    EXPECT_EQ(pixels.pixelColor(200, 150).alpha(), 0);
}

// What ReadPngArgbRows handed over: the bands' sizes in words, and all pixel words in
// order; the lead words of the first band are checked to be there and left out.
struct Rows {
    bool whole = false;
    std::vector<std::size_t> bands;
    std::vector<std::uint32_t> words;
};

Rows readRows(const std::filesystem::path& file, int side, int bandRows = 16, std::size_t lead = 0) {
    Rows rows;
    rows.whole = gui::ReadPngArgbRows(file, side, bandRows, lead, [&](std::span<std::uint32_t> band) {
        const std::size_t skip = rows.bands.empty() ? lead : 0;
        rows.bands.push_back(band.size());
        std::fill_n(band.begin(), skip, 0xdeadbeef); // the caller may write its header there
        rows.words.insert(rows.words.end(), band.begin() + static_cast<std::ptrdiff_t>(skip), band.end());
    });
    return rows;
}

// The words a window icon wants: the picture's own colours, not premultiplied.
std::vector<std::uint32_t> argbWords(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> words;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            words.push_back(argb.pixel(x, y));
        }
    }
    return words;
}

// Each of the colour types and depths a PNG may have comes out as the same words.
TEST(PngRows, EveryKindOfPngComesOutAsArgbWordsInBands) {
    const QImage source = pattern(40, 40, false);
    QImage palette = pattern(40, 40, false).convertToFormat(QImage::Format_Indexed8);
    const QImage kinds[] = {
        source,
        pattern(40, 40, true).convertToFormat(QImage::Format_RGB32),
        source.convertToFormat(QImage::Format_Grayscale8),
        source.convertToFormat(QImage::Format_RGBA64),
        palette,
    };
    for (const QImage& kind : kinds) {
        TempResources res;
        write(res.path("Icon.png"), png(kind));
        const Rows rows = readRows(res.path("Icon.png"), 40);
        EXPECT_TRUE(rows.whole) << kind.format();
        EXPECT_EQ(rows.bands, (std::vector<std::size_t>{16 * 40, 16 * 40, 8 * 40})) << kind.format();
        EXPECT_EQ(rows.words, argbWords(kind)) << kind.format();
        // With room for a header in front of the first band, and the whole picture in one.
        const Rows headed = readRows(res.path("Icon.png"), 40, 40, 2);
        EXPECT_TRUE(headed.whole) << kind.format();
        EXPECT_EQ(headed.bands, (std::vector<std::size_t>{2 + 40 * 40})) << kind.format();
        EXPECT_EQ(headed.words, argbWords(kind)) << kind.format();
    }
}

TEST(PngRows, APictureOfAnotherSizeOrNoPictureGivesNoRows) {
    TempResources res;
    write(res.path("Wide.png"), png(pattern(40, 20, true)));
    write(res.path("Gif.png"), "GIF89a and then some bytes of no consequence");
    write(res.path("Empty.png"), {});
    for (const char* name : {"Wide.png", "Gif.png", "Empty.png", "Missing.png"}) {
        const Rows rows = readRows(res.path(name), 40);
        EXPECT_FALSE(rows.whole) << name;
        EXPECT_TRUE(rows.bands.empty()) << name;
    }
    EXPECT_FALSE(readRows(res.path("Wide.png"), 20).whole);
}

// Noise, which does not compress: its image data is split over many chunks.
QImage noise(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            state = state * 1664525 + 1013904223;
            image.setPixel(x, y, state);
        }
    }
    return image;
}

// A file cut short or damaged in a later chunk of its image data fails there, after
// the rows before it were handed over.
TEST(PngRows, DamageFoundPartWayFailsAfterTheRowsBeforeIt) {
    const QByteArray whole = png(noise(200));
    QByteArray changed = whole;
    const qsizetype lastData = changed.lastIndexOf("IDAT") + 8;
    changed[lastData] = static_cast<char>(changed[lastData] ^ 0x40);
    for (const QByteArray& damaged : {whole.left(whole.size() * 2 / 3), changed}) {
        TempResources res;
        write(res.path("Icon.png"), damaged);
        const Rows rows = readRows(res.path("Icon.png"), 200);
        EXPECT_FALSE(rows.whole);
        EXPECT_GE(rows.bands.size(), 4U);
        EXPECT_LT(rows.words.size(), std::size_t{200 * 200});
        const std::vector<std::uint32_t> expected = argbWords(noise(200));
        EXPECT_TRUE(std::equal(rows.words.begin(), rows.words.end(), expected.begin()));
    }
}
} // namespace
