/*
 * Checks how gui::Color converts to QColor and how gui::Picture creates and loads pictures. The
 * tests cover a new picture's size and transparency, and loading from the app's resources by
 * content rather than by extension, with nil for bad names. They also cover choosing an "@2x" file
 * on denser screens. TempResources provides the resource folder that each test writes into.
 */
#include "Fixtures.h"

#include "gui/Color.h"
#include "gui/Picture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Color's alpha runs the other way to Qt's: 0 is opaque and 255 is fully transparent, so Qt alpha
// = 255 - alpha after clamping to 0..255. For example, alpha 55 gives 200, and 999 clamps to 255,
// which gives 0. Channels of -5 and 300 clamp to 0 and 255.
TEST(Color, AlphaCountsTransparencyTheOppositeWayToQt) {
    struct Case {
        gui::Color color;
        QColor qt;
    };
    const Case cases[] = {
        {gui::RGB(255, 255, 255, 0), QColor(255, 255, 255, 255)}, // designer white: opaque
        {gui::RGB(0, 0, 0, 255), QColor(0, 0, 0, 0)},             // fully transparent black
        {gui::RGB(153, 153, 153), QColor(153, 153, 153, 255)},    // alpha left out: opaque
        {gui::RGB(1, 2, 3, 55), QColor(1, 2, 3, 200)},
        {gui::RGB(-5, 300, 7, 999), QColor(0, 255, 7, 0)}, // out of range is clamped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color.toQColor(), c.qt) << c.qt.name(QColor::HexArgb).toStdString();
    }
}

// A 40 by 30 picture starts fully transparent, even at its far corner (39, 29). Assigning
// ForeColor only sets the drawing colour.
TEST(Picture, NewPictureIsEmptyWithAnAlphaChannel) {
    const auto picture = gui::Picture::Create(40, 30);
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 30);
    EXPECT_TRUE(picture->image().hasAlphaChannel());
    EXPECT_EQ(picture->image().pixelColor(39, 29).alpha(), 0);
    picture->Graphics().ForeColor = gui::RGB(255, 255, 255, 0);
    EXPECT_EQ(picture->image().pixelColor(0, 0).alpha(), 0) << "setting a colour draws nothing";
}

// Files are recognised by content, so "NoExtension" loads as a picture. A corrupt file, a missing
// file, an empty name, and names that climb out of the folder with ".." all give nil.
TEST(Picture, OpenFromAppFindsTheFormatByContentAndAnswersNilOtherwise) {
    TempResources res;
    res.writePicture("WithExtension.png", 5, 6);
    res.writePicture("NoExtension", 20, 20);
    res.writeGarbage("Broken.png");
    EXPECT_EQ(gui::Picture::OpenFromApp("WithExtension.png")->Width(), 5);
    EXPECT_EQ(gui::Picture::OpenFromApp("NoExtension")->Height(), 20);
    for (const char* bad : {"Broken.png", "Missing.png", "", "..", "../etc/passwd"}) {
        EXPECT_FALSE(gui::Picture::OpenFromApp(bad)) << bad;
    }
}

} // namespace

namespace {

// What a load for a screen of some ratio gives: the picture keeps its size in the
// window's pixels and has as many pixels as the screen shows there, from the
// twice-size file when a good one is there and from the named file otherwise.
TEST(Picture, OpenFromAppTakesTheTwiceSizeFileOnAHighDensityScreenAndFallsBackSilently) {
    struct Case {
        const char* what;
        double ratio;
        void (*sharp)(const TempResources&); // how Pic@2x.png is left
        int pixelsWide;
        double pixelRatio;
    };
    // Exactly twice the named file's 10 by 6.
    const auto good = [](const TempResources& r) { r.writePicture("Pic@2x.png", 20, 12); };
    const Case cases[] = {
        {"ratio 1 takes the named file", 1.0, good, 10, 1.0},
        {"ratio 2 takes the twice-size file", 2.0, good, 20, 2.0},
        {"ratio 3 takes it as it is", 3.0, good, 20, 2.0},
        {"ratio 1.5 shrinks it to the screen's pixels", 1.5, good, 15, 1.5},
        {"missing", 2.0, [](const TempResources&) {}, 10, 1.0},
        {"no picture", 2.0, [](const TempResources& r) { r.writeGarbage("Pic@2x.png"); }, 10, 1.0},
        {"not twice the size", 2.0, [](const TempResources& r) { r.writePicture("Pic@2x.png", 21, 12); }, 10,
         1.0},
        {"a folder", 2.0,
         [](const TempResources& r) { std::filesystem::create_directory(r.path("Pic@2x.png")); }, 10, 1.0},
    };
    for (const Case& c : cases) {
        TempResources res;
        res.writePicture("Pic.png", 10, 6);
        c.sharp(res);
        testing::internal::CaptureStderr();
        const auto picture = gui::Picture::OpenFromApp("Pic.png", c.ratio);
        const std::string reported = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(picture) << c.what;
        EXPECT_EQ(picture->Width(), 10) << c.what;
        EXPECT_EQ(picture->Height(), 6) << c.what;
        EXPECT_EQ(picture->image().width(), c.pixelsWide) << c.what;
        EXPECT_DOUBLE_EQ(picture->PixelRatio(), c.pixelRatio) << c.what;
        EXPECT_EQ(reported, "") << c.what;
    }
}

// An @2x file cannot replace a missing named file. The load gives nil and the report names the
// file with "no such file".
TEST(Picture, ATwiceSizeFileDoesNotStandInForAMissingNamedOne) {
    TempResources res;
    res.writePicture("Gone@2x.png", 20, 12);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(gui::Picture::OpenFromApp("Gone.png", 2.0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Gone.png: no such file"), std::string::npos);
}

// "@2x" goes before the extension, or at the end when the name has none.
TEST(Picture, TheTwiceSizeNameGoesBeforeTheExtension) {
    EXPECT_EQ(gui::Picture::SharpName("Black.png"), "Black@2x.png");
    EXPECT_EQ(gui::Picture::SharpName("SliderHead"), "SliderHead@2x");
}

} // namespace
