#include "Fixtures.h"

#include "gui/Color.h"
#include "gui/Picture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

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

TEST(Picture, NewPictureIsEmptyWithAnAlphaChannel) {
    const auto picture = gui::Picture::Create(40, 30);
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 30);
    EXPECT_TRUE(picture->image().hasAlphaChannel());
    EXPECT_EQ(picture->image().pixelColor(39, 29).alpha(), 0);
    picture->Graphics().ForeColor = gui::RGB(255, 255, 255, 0);
    EXPECT_EQ(picture->image().pixelColor(0, 0).alpha(), 0) << "setting a colour draws nothing";
}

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
