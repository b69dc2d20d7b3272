/*
 * Writes small picture, sound and junk files into a temporary folder, and points the library's
 * bundle resources at that folder from construction to destruction. The AIFF is built byte by byte
 * through two helpers: one writes big-endian integers, the other the format's 80-bit extended
 * sample rate.
 */
#include "Fixtures.h"

#include "gui/FolderItem.h"

#include <QImage>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Appends the low bytes of value, most significant first: 18 over 4 bytes gives 00 00 00 12 in
// hex.
void putBigEndian(std::vector<char>& out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The sample rate as AIFF stores it: an 80-bit IEEE extended number.
void putExtended(std::vector<char>& out, double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent); // value = mantissa * 2^exponent, 0.5 <= m < 1
    // The exponent is biased by 16383 and is one less than frexp's, because the stored mantissa is
    // read as 1.x. For example, 22050 is 0.673 × 2^15, so it is stored as 16397.
    putBigEndian(out, static_cast<std::uint64_t>(exponent - 1 + 16383), 2);
    // A mantissa of at least 0.5 times 2^64 sets the top bit, which is the format's explicit
    // integer bit, and stays below 2^64.
    putBigEndian(out, static_cast<std::uint64_t>(std::ldexp(mantissa, 64)), 8);
}

} // namespace

TempResources::TempResources() {
    gui::SetApplicationBundleResources(folder());
}

TempResources::~TempResources() {
    gui::SetApplicationBundleResources(std::nullopt);
}

std::filesystem::path TempResources::folder() const {
    return std::filesystem::path(m_dir.path().toStdString());
}

std::filesystem::path TempResources::path(const std::string& name) const {
    return folder() / name;
}

void TempResources::writePicture(const std::string& name, int width, int height) const {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 200));
    image.save(QString::fromStdString(path(name).string()), "PNG");
}

void TempResources::writeAiff(const std::string& name, int samples) const {
    constexpr int kRate = 22050;
    std::vector<char> sound;
    for (int i = 0; i < samples; ++i) {
        const auto sample = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / kRate));
        // The unsigned cast keeps a negative sample's two's-complement bits.
        putBigEndian(sound, static_cast<std::uint16_t>(sample), 2);
    }
    std::vector<char> file;
    file.insert(file.end(), {'F', 'O', 'R', 'M'});
    // Counts everything after this field: the form type, COMM's header and 18-byte body, SSND's
    // header, its offset and block size, and the samples.
    putBigEndian(file, 4 + 8 + 18 + 8 + 8 + sound.size(), 4);
    file.insert(file.end(), {'A', 'I', 'F', 'F', 'C', 'O', 'M', 'M'});
    putBigEndian(file, 18, 4);
    putBigEndian(file, 1, 2);       // channels
    putBigEndian(file, samples, 4); // sample frames
    putBigEndian(file, 16, 2);      // bits per sample
    putExtended(file, kRate);
    file.insert(file.end(), {'S', 'S', 'N', 'D'});
    putBigEndian(file, 8 + sound.size(), 4);
    putBigEndian(file, 0, 4); // offset
    putBigEndian(file, 0, 4); // block size
    file.insert(file.end(), sound.begin(), sound.end());
    std::ofstream(path(name), std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
}

void TempResources::writeGarbage(const std::string& name) const {
    std::ofstream(path(name), std::ios::binary) << "not a picture, not a sound";
}

void TempResources::remove(const std::string& name) const {
    std::filesystem::remove(path(name));
}
