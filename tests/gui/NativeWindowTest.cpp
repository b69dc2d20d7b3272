/*
 * Exercises the native-window layer in two ways. A recording platform, installed with
 * SetNativePlatform, logs each message as a receiver, a selector string and its numeric arguments.
 * The messages go to a window handle, to a class looked up by name, or to the shared application.
 * The Qt platform, reached through QtAccess, is then checked for what the same messages do to a
 * real widget: window flags, opacity, an animated move from bottom-left to top-left coordinates,
 * hiding off-screen, and the About and help windows. The Qt fixture builds and shows a window
 * before each of its tests.
 */
#include "Fixtures.h"

#include "gui/Application.h"
#include "gui/NativePlatform.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"
#include "gui/qt/QtNativePlatform.h"
#include "tests/support/RecordingNativePlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Message = gui::RecordingNativePlatform::Message;

// Class lookups are logged with a null receiver and the class name folded into the selector. A
// failed lookup is still logged and returns nullptr. Booleans are recorded as 1 or 0, so the
// animated frame call logs its four rectangle values followed by 1, 1.
TEST(RecordingNativePlatform, RecordsEveryMessageInOrderWithItsArguments) {
    gui::RecordingNativePlatform rec;
    gui::SetNativePlatform(&rec);
    gui::Window window;
    gui::NativeWindow& handle = window.Handle();

    handle.setStyleMask(4);
    handle.setAlphaValue(0.2);
    handle.miniaturize();
    handle.setFrameDisplayAnimate({162.5, -340, 325, 340}, true, true);
    const auto color = gui::NSClassFromString("NSColor")->colorWithCalibratedWhite(1.0, 0.0);
    handle.setBackgroundColor(color);
    handle.setOpaque(false);
    handle.invalidateShadow();
    gui::NSApplication* shared = gui::NSClassFromString("NSApplication")->sharedApplication();
    shared->orderFrontStandardAboutPanel();
    shared->showHelp();
    EXPECT_EQ(gui::NSClassFromString("NSNothing"), nullptr);
    // The recorder is uninstalled once every message has been sent; its log in rec stays readable
    // for the checks below.
    gui::SetNativePlatform(nullptr);

    const void* w = &handle;
    const std::vector<std::pair<const void*, std::string>> heads{
        {w, "setStyleMask:"},
        {w, "setAlphaValue:"},
        {w, "miniaturize:"},
        {w, "setFrame:display:animate:"},
        {nullptr, "NSClassFromString:NSColor"},
        {rec.classNamed("NSColor"), "colorWithCalibratedWhite:alpha:"},
        {w, "setBackgroundColor:"},
        {w, "setOpaque:"},
        {w, "invalidateShadow"},
        {nullptr, "NSClassFromString:NSApplication"},
        {rec.classNamed("NSApplication"), "sharedApplication"},
        {shared, "orderFrontStandardAboutPanel:"},
        {shared, "showHelp:"},
        {nullptr, "NSClassFromString:NSNothing"},
    };
    // The log may hold more entries than listed, so only its head is compared by receiver and
    // selector.
    ASSERT_GE(rec.messages.size(), heads.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_EQ(rec.messages[i].receiver, heads[i].first) << i;
        EXPECT_EQ(rec.messages[i].selector, heads[i].second) << i;
    }
    EXPECT_EQ(rec.messages[0].args, (std::vector<double>{4}));
    EXPECT_EQ(rec.messages[1].args, (std::vector<double>{0.2}));
    EXPECT_EQ(rec.messages[3].args, (std::vector<double>{162.5, -340, 325, 340, 1, 1}));
    EXPECT_EQ(rec.messages[5].args, (std::vector<double>{1.0, 0.0}));
    // The background colour call is expected to carry the same white and alpha values as the
    // colour created at entry 5.
    EXPECT_EQ(rec.messages[6].args, (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(rec.messages[7].args, (std::vector<double>{0}));
}

// Before each test the Probe is placed at (100, 100), sized 200 by 160, constructed, and waited on
// until Qt reports it exposed. Geometry and input checks therefore act on a window that is really
// shown.
class QtNativeWindowTest : public ::testing::Test {
protected:
    // Counts the mouse-downs that reach the window's own handler and reports each one as handled.
    class Probe : public gui::Window {
    public:
        int presses = 0;
        bool Event_MouseDown(std::int64_t, std::int64_t) override {
            ++presses;
            return true;
        }
    };

    void SetUp() override {
        window.setLeft(100);
        window.setTop(100);
        window.setWidth(200);
        window.setHeight(160);
        window.Constructor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(window)));
    }

    Probe window;
};

// The mask is expected to give a frameless widget with a minimize button and a fixed size, where
// the minimum equals the maximum. A close request through Qt must be refused, so the widget stays
// visible after close().
TEST_F(QtNativeWindowTest, StyleMaskWithoutTitleGivesAFramelessFixedSizeWindowThatCanMinimize) {
    window.Handle().setStyleMask(4);
    const Qt::WindowFlags flags = gui::QtAccess::widget(window)->windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(gui::QtAccess::widget(window)->isVisible()) << "a shown window stays shown";
    EXPECT_EQ(gui::QtAccess::widget(window)->minimumSize(), gui::QtAccess::widget(window)->maximumSize());
    gui::QtAccess::widget(window)->close();
    EXPECT_TRUE(gui::QtAccess::widget(window)->isVisible()) << "without Closable the desktop cannot close it";
}

TEST_F(QtNativeWindowTest, AlphaValueSetsTheWindowOpacity) {
    for (double alpha : {0.2, 0.6, 1.0}) {
        window.Handle().setAlphaValue(alpha);
        EXPECT_NEAR(gui::QtAccess::widget(window)->windowOpacity(), alpha, 0.01);
    }
}

// AppKit's rectangle has its origin at the bottom-left of the primary screen.
TEST_F(QtNativeWindowTest, AnimatedFrameChangeConvertsCoordinatesBlocksInputAndReturnsAtTheEnd) {
    // Worked example: the AppKit frame has y = screenHeight - 300 and height 80, so its top edge
    // is at screenHeight - 220. Measured from the top-left, that edge is at 220, which gives
    // QRect(150, 220, 100, 80).
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    int pressesSent = 0;
    bool sentDuringAnimation = false;
    // The timer fires a third of the way into the animation, while setFrameDisplayAnimate has not
    // yet returned, so the event loop must run during that call. The press it sends is expected to
    // be swallowed. sentDuringAnimation records that the widget had not yet reached its target.
    QTimer::singleShot(gui::QtNativePlatform::kFrameAnimationMs / 3, [&] {
        QWidget* widget = gui::QtAccess::widget(window);
        sentDuringAnimation = widget->geometry() != QRect(150, 220, 100, 80);
        QTest::mousePress(widget->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(widget->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        ++pressesSent;
    });
    QElapsedTimer elapsed;
    elapsed.start();
    window.Handle().setFrameDisplayAnimate({150.0, screenHeight - 300.0, 100.0, 80.0}, true, true);
    // The call blocks for the whole animation, with 20 ms of slack below its length.
    EXPECT_GE(elapsed.elapsed(), gui::QtNativePlatform::kFrameAnimationMs - 20);
    EXPECT_EQ(gui::QtAccess::widget(window)->geometry(), QRect(150, 220, 100, 80));
    // The window's own Left and Top follow the new frame in top-left coordinates.
    EXPECT_EQ(window.Left(), 150);
    EXPECT_EQ(window.Top(), 220);
    ASSERT_EQ(pressesSent, 1) << "the press was not sent while the animation ran";
    EXPECT_TRUE(sentDuringAnimation) << "the press was sent once the window had reached its frame";
    EXPECT_EQ(window.presses, 0) << "a press during the animation is not delivered";
    EXPECT_TRUE(gui::QtAccess::widget(window)->isVisible());
}

TEST_F(QtNativeWindowTest, AFrameBelowTheScreenHidesTheWindow) {
    // With y = -80 and height 80, the top edge is at AppKit y 0, so the whole frame lies below the
    // primary screen and the window is expected to be hidden.
    window.Handle().setFrameDisplayAnimate({150.0, -80.0, 100.0, 80.0}, true, true);
    EXPECT_FALSE(gui::QtAccess::widget(window)->isVisible());
}

// Writes Help/index.html with the title "Book" and registers an Application with version 1.0.0 for
// the About panel to show. Asking for the panel twice must still leave only one visible box, and
// neither window may be modal.
TEST(QtNativeApplication, AboutPanelAndHelpViewerAreSingleNonModalWindows) {
    TempResources res;
    std::filesystem::create_directories(res.path("Help"));
    std::ofstream(res.path("Help") / "index.html")
        << "<html><head><title>Book</title></head><body>Hi</body></html>";
    auto app = std::make_shared<gui::Application>();
    app->SetVersionData(1, 0, 0, 0, 0, "", "", "");
    gui::RuntimeRegisterAppObject(app);

    gui::NSApplication* shared = gui::NSClassFromString("NSApplication")->sharedApplication();
    ASSERT_NE(shared, nullptr);
    shared->orderFrontStandardAboutPanel();
    shared->orderFrontStandardAboutPanel();
    shared->showHelp();

    std::vector<QMessageBox*> abouts;
    std::vector<QTextBrowser*> helps;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            abouts.push_back(box);
        }
        if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible()) {
            helps.push_back(browser);
        }
    }
    ASSERT_EQ(abouts.size(), 1u);
    EXPECT_FALSE(abouts[0]->isModal());
    // The text is expected to name the application, and the informative text to carry the version
    // set above.
    EXPECT_TRUE(abouts[0]->text().contains("Quorvel"));
    EXPECT_TRUE(abouts[0]->informativeText().contains("1.0.0"));
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0]->documentTitle(), "Book");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Esc closes either window, as it closes the About panel.
    QTest::keyClick(helps[0], Qt::Key_Escape);
    EXPECT_FALSE(helps[0]->isVisible()) << "Esc leaves the help viewer open";
    QTest::keyClick(abouts[0], Qt::Key_Escape);
    EXPECT_FALSE(abouts[0]->isVisible());

    // Closes the About and help windows through the Qt platform and unregisters the app object.
    dynamic_cast<gui::QtNativePlatform&>(gui::CurrentNativePlatform()).closeAuxiliaryWindows();
    gui::RuntimeRegisterAppObject(nullptr);
}

} // namespace
