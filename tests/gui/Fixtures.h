#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

// Small picture and sound files written into a temporary Resources folder, which the
// library is pointed at for the life of the fixture.
class TempResources {
public:
    TempResources();
    ~TempResources();

    std::filesystem::path folder() const;
    std::filesystem::path path(const std::string& name) const;

    // A PNG of that size, whatever the name's extension (or none).
    void writePicture(const std::string& name, int width = 4, int height = 4) const;
    // A 16-bit mono AIFF of that many samples at 22050 Hz.
    void writeAiff(const std::string& name, int samples = 2205) const;
    void writeGarbage(const std::string& name) const;
    void remove(const std::string& name) const;

private:
    QTemporaryDir m_dir;
};
