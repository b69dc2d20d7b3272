// The desktop's request to close a window (its close box, Alt+F4, the window list's
// Close), delivered as Qt's X11 platform delivers it: a close event sent to the
// window's QWindow. (QWindow::close would not do: it ignores a request made while an
// earlier one is still being handled, which the desktop's requests are not.)

#include "gui/Application.h"
#include "gui/MenuBar.h"
#include "gui/QuitMenuItem.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"
#include "gui/qt/QtNativePlatform.h"
#include "gui/qt/WindowWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::int64_t kNoCloseBox = 4; // minimisable alone, as the board window is

class Probe : public gui::Window {
public:
    int closes = 0;
    void Event_Close() override { ++closes; }
};

class CloseRequest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::RuntimePerformInitializers();
        // The quit item is found by its role, wherever it lies and whatever its name.
        auto bar = std::make_shared<gui::MenuBar>();
        auto menu = std::make_shared<gui::MenuItem>();
        menu->Name = "GameMenu";
        auto other = std::make_shared<gui::MenuItem>();
        other->Name = "Other";
        auto quit = std::make_shared<gui::QuitMenuItem>();
        quit->Name = "Leave";
        menu->Append(gui::Ref<gui::MenuItem>(other));
        menu->Append(gui::Ref<gui::MenuItem>(quit));
        bar->Append(gui::Ref<gui::MenuItem>(menu));
        m_bar = gui::Ref<gui::MenuBar>(bar);

        m_app = std::make_shared<gui::Application>();
        m_app->AddMenuHandler("Other", [this] { return ++others > 0; });
        m_app->AddMenuHandler("Leave", [this] {
            ++quits;
            if (animate) {
                window.Handle().setFrameDisplayAnimate({100.0, 100.0, 50.0, 40.0}, true, true);
            }
            gui::Quit(0);
            return true;
        });
        gui::RuntimeRegisterAppObject(m_app);
    }

    void TearDown() override {
        gui::RuntimeRegisterAppObject(nullptr);
        gui::RuntimePerformInitializers();
    }

    void open(bool withMenus, std::optional<std::int64_t> styleMask) {
        window.setLeft(100);
        window.setTop(100);
        window.setWidth(200);
        window.setHeight(160);
        if (withMenus) {
            window.setMenuBar(m_bar);
        }
        window.Constructor();
        if (styleMask) {
            window.Handle().setStyleMask(*styleMask);
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }

    QWidget* widget() { return gui::QtAccess::widget(window); }
    void requestClose() {
        QCloseEvent request;
        QCoreApplication::sendEvent(widget()->windowHandle(), &request);
    }

    Probe window;
    int quits = 0;
    int others = 0;
    bool animate = false;

private:
    gui::Ref<gui::MenuBar> m_bar;
    std::shared_ptr<gui::Application> m_app;
};

TEST_F(CloseRequest, WithoutACloseBoxRunsTheQuitItemOnceAndTheWindowStays) {
    open(true, kNoCloseBox);
    requestClose();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(gui::QuitRequested());
    requestClose();
    requestClose();
    EXPECT_EQ(quits, 1) << "a request after the quit ran the Quit item again";
    EXPECT_EQ(others, 0);
    EXPECT_EQ(window.closes, 0) << "the window's Close event is for a window that closes";
    EXPECT_TRUE(widget()->isVisible());
    EXPECT_TRUE(window.Visible());
}

// The Quit item's animation runs its own event loop, in which the desktop may ask
// again, whether the animation began with a close request or with the menus. (One
// quit per process: once Quit is called, the toolkit runs no new event loop.)
class CloseRequestDuringAnimation : public CloseRequest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseRequestDuringAnimation, ChangesNothing) {
    const bool fromMenus = GetParam();
    open(true, kNoCloseBox);
    animate = true;
    int requestsDuringAnimation = 0;
    QTimer::singleShot(gui::QtNativePlatform::kFrameAnimationMs / 3, [&] {
        requestClose();
        ++requestsDuringAnimation;
    });
    if (fromMenus) {
        gui::GetAppObject()->HandleMenuCommand("Leave");
    } else {
        requestClose();
    }
    EXPECT_EQ(requestsDuringAnimation, 1) << "the second request was not made while the animation ran";
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(widget()->geometry().size(), QSize(50, 40)) << "the animation did not run to its end";
}

INSTANTIATE_TEST_SUITE_P(QuitStartedBy, CloseRequestDuringAnimation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheMenus" : "ACloseRequest"; });

TEST_F(CloseRequest, WithoutAQuitItemTheWindowWithoutACloseBoxStays) {
    open(false, kNoCloseBox);
    requestClose();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(gui::QuitRequested());
    EXPECT_TRUE(widget()->isVisible());
}

// A window with a close box (the puff of smoke's) closes: it raises its Close event,
// is no longer visible, and shows again when the program shows it.
TEST_F(CloseRequest, AWindowWithACloseBoxClosesAndShowsAgain) {
    open(true, std::nullopt);
    requestClose();
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(widget()->isVisible());
    EXPECT_FALSE(window.Visible());
    window.Show();
    EXPECT_TRUE(widget()->isVisible());
    EXPECT_TRUE(window.Visible());
}

} // namespace
