#include "AiffFile.h"
#include "ResourceFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

const QStringList plainPictureNames{
    "Backpicture.png", "Black.png",    "White.png",   "WoodButton0.png", "WoodButton1.png", "gButton.png",
    "rButton.png",     "rButtonX.png", "yButton.png", "yButtonD.png",    "poof0.png",       "poof1.png",
    "poof2.png",       "poof3.png",    "poof4.png",   "SliderHead",      "SliderLine",      "quorvel.png"};

// Every picture, and each one drawn at twice the size for HiDPI screens.
QStringList allPictureNames() {
    QStringList names = plainPictureNames;
    for (const QString& name : plainPictureNames) {
        const qsizetype dot = name.lastIndexOf('.');
        names << QString(name).insert(dot < 0 ? name.size() : dot, QStringLiteral("@2x"));
    }
    return names;
}
const QStringList pictureNames = allPictureNames();
const QStringList soundNames{"Pchin.aiff", "Boo.aiff", "Pinpon.aiff", "Wea.aiff"};
constexpr std::array<int, 9> applicationIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

QStringList applicationIconNames() {
    QStringList names;
    for (const int pixels : applicationIconSizes) {
        names << QStringLiteral("%1x%1/apps/org.quorvel.quorvel.png").arg(pixels);
    }
    return names;
}

QImage loadFrom(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The build copies the whole folder into the game's Resources: anything else put
// there would ship with the game.
TEST(ResourceFolder, HoldsExactlyTheGamesFiles) {
    ASSERT_FALSE(ResourceFolders::source.isEmpty()) << "run with --source=<repository>/resources";
    QSet<QString> expected(pictureNames.begin(), pictureNames.end());
    for (const QString& s : soundNames) {
        expected.insert(s);
    }
    expected.insert("Help/index.html");
    QSet<QString> found;
    const QDir root(ResourceFolders::source);
    for (QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        found.insert(root.relativeFilePath(it.next()));
    }
    EXPECT_EQ(found, expected);
}

// The committed files are what the generators make now: a change to a generator
// that was not followed by regenerating the files shows up here.
// Each icon is drawn for its size; the small ones keep their grid lines one pixel wide
// and sharp, where a large icon shrunk would smear them over two or three pixels.
TEST(ApplicationIcons, EachIsItsSizeAndTheSmallOnesHaveSharpLines) {
    ASSERT_FALSE(ResourceFolders::icons.isEmpty()) << "run with --icons=<repository>/dist/icons/hicolor";
    for (const int pixels : applicationIconSizes) {
        const QString name = QStringLiteral("%1x%1/apps/org.quorvel.quorvel.png").arg(pixels);
        const QImage icon = loadFrom(ResourceFolders::icons + "/" + name);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels)) << name.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << name.toStdString();
        if (pixels > 32) {
            continue;
        }
        int sharpestRow = 0;
        for (int y = 0; y < pixels; ++y) {
            int sharp = 0;
            for (int x = 1; x + 1 < pixels; ++x) {
                const auto light = [&](int at) { return QColor(icon.pixel(at, y)).lightness(); };
                sharp += light(x) + 80 < std::min(light(x - 1), light(x + 1)) ? 1 : 0;
            }
            sharpestRow = std::max(sharpestRow, sharp);
        }
        EXPECT_GE(sharpestRow, 2) << name.toStdString();
    }
}

// The largest difference of any channel of any pixel; -1 when either is missing or the sizes differ.
int worstDifference(const QString& committedPath, const QString& freshPath) {
    const QImage committed = loadFrom(committedPath);
    const QImage fresh = loadFrom(freshPath);
    if (committed.isNull() || fresh.isNull() || committed.size() != fresh.size()) {
        return -1;
    }
    int worst = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            const QRgb a = committed.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return worst;
}

TEST(Regenerated, PicturesMatchTheCommittedOnes) {
    if (ResourceFolders::regenerated.isEmpty()) {
        GTEST_SKIP() << "the generators are not built";
    }
    for (const QString& name : pictureNames) {
        const int worst =
            worstDifference(ResourceFolders::source + "/" + name, ResourceFolders::regenerated + "/" + name);
        // Rounding in a different build of the painting code may move a channel by a step or two.
        EXPECT_GE(worst, 0) << name.toStdString() << " is missing or has another size";
        EXPECT_LE(worst, 3) << name.toStdString();
    }
}

TEST(Regenerated, ApplicationIconsMatchTheCommittedOnes) {
    if (ResourceFolders::regenerated.isEmpty()) {
        GTEST_SKIP() << "the generators are not built";
    }
    ASSERT_FALSE(ResourceFolders::icons.isEmpty()) << "run with --icons=<repository>/dist/icons/hicolor";
    for (const QString& name : applicationIconNames()) {
        const int worst = worstDifference(ResourceFolders::icons + "/" + name,
                                          ResourceFolders::regenerated + "/hicolor/" + name);
        EXPECT_GE(worst, 0) << name.toStdString() << " is missing or has another size";
        EXPECT_LE(worst, 3) << name.toStdString();
    }
}

TEST(Regenerated, SoundsMatchTheCommittedOnes) {
    if (ResourceFolders::regenerated.isEmpty()) {
        GTEST_SKIP() << "the generators are not built";
    }
    for (const QString& name : soundNames) {
        const auto committed = AiffFile::read(ResourceFolders::source + "/" + name);
        const auto fresh = AiffFile::read(ResourceFolders::regenerated + "/" + name);
        ASSERT_TRUE(committed && fresh) << name.toStdString();
        ASSERT_EQ(committed->samples.size(), fresh->samples.size()) << name.toStdString();
        int worst = 0;
        for (std::size_t i = 0; i < fresh->samples.size(); ++i) {
            worst = std::max(worst, std::abs(committed->samples[i] - fresh->samples[i]));
        }
        EXPECT_LE(worst, 2) << name.toStdString();
    }
}

} // namespace
