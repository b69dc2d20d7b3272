#include "Fixtures.h"

#include "gui/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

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

// Image data that does not inflate, in a chunk whose checksum matches it: nothing short
// of decoding the file tells it from a sound one.
void spoilImageData(QByteArray& data) {
    const auto [at, length] = firstImageData(data);
    data.replace(at, length, QByteArray(length, '\x55'));
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(data.constData() + at - 4), static_cast<uInt>(length + 4)));
    qToBigEndian(crc, data.data() + at + length);
}

void write(const std::filesystem::path& file, const QByteArray& data) {
    std::ofstream(file, std::ios::binary).write(data.constData(), data.size());
}

// The board's background is an opaque picture of this size, which is relabelled as
// premultiplied rather than converted; what it shows must not depend on that.
TEST(Picture, ALargePictureShowsItsOwnPixelsOpaqueOrNot) {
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

// A picture whose file does not decode is nil at its request, whatever its size, and
// the report names the file and why.
TEST(Picture, AFileThatDoesNotDecodeIsNilAtItsRequestAndReported) {
    struct Case {
        const char* what;
        int side;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"cut in half", 400, [](QByteArray& d) { d.truncate(d.size() / 2); }},
        {"cut before its closing chunk", 400, [](QByteArray& d) { d.chop(12); }},
        {"image data that does not inflate, checksums intact", 400, spoilImageData},
        {"small, image data that does not inflate", 20, spoilImageData},
        {"no picture at all", 400, [](QByteArray& d) { d = "GIF89a and then some bytes of no consequence"; }},
    };
    for (const Case& c : cases) {
        TempResources res;
        QByteArray data = png(pattern(c.side, c.side * 3 / 4, true));
        c.damage(data);
        write(res.path("Big.png"), data);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(gui::Picture::OpenFromApp("Big.png")) << c.what;
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("cannot load " + res.path("Big.png").string() + ": "), std::string::npos)
            << c.what << ": " << report;
        EXPECT_GT(report.find('\n') - report.rfind(": ", report.find('\n')), 3U)
            << c.what << ", no reason: " << report;
    }
}

} // namespace
