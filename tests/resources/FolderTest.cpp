#include "AiffFile.h"
#include "ResourceFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QStringList pictureNames{
    "Backpicture.png", "Black.png",    "White.png",   "WoodButton0.png", "WoodButton1.png", "gButton.png",
    "rButton.png",     "rButtonX.png", "yButton.png", "yButtonD.png",    "poof0.png",       "poof1.png",
    "poof2.png",       "poof3.png",    "poof4.png",   "SliderHead",      "SliderLine",      "quorvel.png"};
const QStringList soundNames{"Pchin.aiff", "Boo.aiff", "Pinpon.aiff", "Wea.aiff"};

QImage loadFrom(const QString& folder, const QString& name) {
    QImageReader reader(folder + "/" + name);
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
TEST(Regenerated, PicturesMatchTheCommittedOnes) {
    if (ResourceFolders::regenerated.isEmpty()) {
        GTEST_SKIP() << "the generators are not built";
    }
    for (const QString& name : pictureNames) {
        const QImage committed = loadFrom(ResourceFolders::source, name);
        const QImage fresh = loadFrom(ResourceFolders::regenerated, name);
        ASSERT_FALSE(committed.isNull() || fresh.isNull()) << name.toStdString();
        ASSERT_EQ(committed.size(), fresh.size()) << name.toStdString();
        int worst = 0;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb a = committed.pixel(x, y);
                const QRgb b = fresh.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        // Rounding in a different build of the painting code may move a channel by a step or two.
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
