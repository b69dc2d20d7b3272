/*
 * Checks the resource accessors from window/Resources.h. Each picture accessor asks for one exact
 * file name, gives nil until that file loads, and then keeps returning the same object. Sounds are
 * loaded once and shared, and a sound missing at its first request stays nil. The last test drives
 * a real window to show that a NilObjectException thrown by a control's MouseDown handler is
 * reported and does not stop later events.
 */
#include "Fixtures.h"

#include "gui/Canvas.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"
#include "window/Resources.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace {

using PictureAccessor = gui::Ref<gui::Picture> (*)();
using SoundAccessor = gui::Ref<gui::Sound> (*)();

// Pairs each accessor with the exact file name it must ask for. SliderHead and SliderLine have no
// extension.
struct PictureCase {
    PictureAccessor accessor;
    const char* file;
};

const PictureCase kPictures[] = {
    {Black, "Black.png"},
    {White, "White.png"},
    {Backpicture, "Backpicture.png"},
    {WoodButton0, "WoodButton0.png"},
    {WoodButton1, "WoodButton1.png"},
    {gButton, "gButton.png"},
    {rButton, "rButton.png"},
    {rButtonX, "rButtonX.png"},
    {yButton, "yButton.png"},
    {yButtonD, "yButtonD.png"},
    {poof0, "poof0.png"},
    {poof1, "poof1.png"},
    {poof2, "poof2.png"},
    {poof3, "poof3.png"},
    {poof4, "poof4.png"},
    {SliderHead, "SliderHead"},
    {SliderLine, "SliderLine"},
};
// The table must hold exactly 17 entries, so adding or dropping one fails the build until this
// count changes.
static_assert(std::size(kPictures) == 17);

// Every picture is asked for under its exact name, is retried while missing, and
// once loaded is one shared object.
TEST(ResourceCatalogue, PicturesAreRetriedUntilPresentThenShared) {
    TempResources res;
    for (const auto& c : kPictures) {
        // Writes the name plus ".png", such as "SliderHead.png" or "Black.png.png". An accessor
        // that matched a near name would then wrongly succeed.
        res.writePicture(std::string(c.file) + ".png"); // a near miss must not count
        // Asked twice, so that a failed lookup is shown not to be kept as nil.
        EXPECT_FALSE(c.accessor()) << c.file;
        EXPECT_FALSE(c.accessor()) << c.file;
        res.writePicture(c.file);
        const auto first = c.accessor();
        ASSERT_TRUE(first) << c.file;
        // With the file removed, the accessor must still return the object it loaded.
        res.remove(c.file);
        EXPECT_EQ(c.accessor(), first) << c.file << " is kept once loaded";
    }
}

// Pinpon, Boo and Pchin are used here only; Wea only in the next test.
TEST(ResourceCatalogue, SoundsLoadOnceAndAreShared) {
    TempResources res;
    const std::pair<SoundAccessor, const char*> sounds[] = {
        {Pinpon, "Pinpon.aiff"}, {Boo, "Boo.aiff"}, {Pchin, "Pchin.aiff"}};
    for (const auto& [accessor, file] : sounds) {
        res.writeAiff(file);
    }
    // Removing each file after its first load shows that the sound is kept and not read again.
    for (const auto& [accessor, file] : sounds) {
        const auto sound = accessor();
        ASSERT_TRUE(sound) << file;
        res.remove(file);
        EXPECT_EQ(accessor(), sound) << file;
    }
}

// Wea is first asked for with no file present, so it stays nil even once the file exists. Play
// through that nil Ref throws NilObjectException.
TEST(ResourceCatalogue, AMissingSoundStaysNilEvenAfterItsFileAppears) {
    TempResources res;
    EXPECT_FALSE(Wea());
    res.writeAiff("Wea.aiff");
    EXPECT_FALSE(Wea());
    EXPECT_THROW(Wea()->Play(), gui::NilObjectException);
}

// A nil sound played from a handler ends that handler with a report, and the next
// event is handled as usual.
TEST(EventDispatch, NilSoundRaisesAndTheProgramGoesOn) {
    // The first click is aimed at the canvas, whose handler plays through a nil Ref and throws
    // before counting. The second click is aimed at the window background and must reach
    // Event_MouseDown, so pressesDone ends at 1.
    class W : public gui::Window {
    public:
        gui::Canvas* cell = nullptr;
        int pressesDone = 0;
        void CreateControls() override {
            cell = &NewControl<gui::Canvas>("cell");
            cell->MouseDown = [this](gui::Canvas&, std::int64_t, std::int64_t) {
                gui::Ref<gui::Sound>()->Play();
                ++pressesDone; // never reached
                return true;
            };
        }
        bool Event_MouseDown(std::int64_t, std::int64_t) override {
            ++pressesDone;
            return false;
        }
    } w;
    w.Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(w)));
    // stderr is captured across both clicks so that the report from the first one can be checked.
    testing::internal::CaptureStderr();
    QTest::mouseClick(gui::QtAccess::widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(gui::QtAccess::widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(150, 150));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("Unhandled NilObjectException in MouseDown"), std::string::npos) << report;
    EXPECT_EQ(w.pressesDone, 1) << "the background press after the failure was handled";
}

} // namespace
