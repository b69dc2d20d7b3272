// The whole start-up, the menu commands and the quit road, in one process: start-up
// creates singletons (the application object, the toolkit, the board window) that
// exist once per process, so this executable holds exactly one run of it.

#include "app/Startup.h"
#include "app/App.h"
#include "gui/Application.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"
#include "tests/app/LoopProbe.h"
#include "tests/support/RecordingNativePlatform.h"
#include "window/MW.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 3> kBoundItems = {"About", "QuorvelHelp", "FileQuit"};

bool allHandlersBound() {
    const gui::Application* app = gui::GetAppObject();
    if (!app) {
        return false;
    }
    for (const char* name : kBoundItems) {
        if (!app->HasMenuHandler(name)) {
            return false;
        }
    }
    return true;
}

// What held when a native message reached the board window.
struct Snapshot {
    std::size_t messageIndex = 0;
    bool handlersBound = false;
    int cellsOpened = -1; // cells that had their Open (the pointing hand) at that moment
    bool loopRuns = false;
};

// Records like the plain recording platform and, at the board window's messages,
// takes a snapshot of the program's state.
class ProbingPlatform : public gui::RecordingNativePlatform {
public:
    std::vector<std::pair<std::string, Snapshot>> snapshots;

    std::unique_ptr<gui::NativeWindow> createWindow(gui::Window& window) override;

    void snapshot(gui::Window& window, const std::string& selector) {
        auto* board = dynamic_cast<MW*>(&window);
        if (!board) {
            return;
        }
        Snapshot s;
        s.messageIndex = messages.size() - 1;
        s.handlersBound = allHandlersBound();
        s.cellsOpened = 0;
        for (int i = 0; i < 225; ++i) {
            if (board->Stone(i) && board->Stone(i)->MouseCursor() == gui::MouseCursor::FingerPointer) {
                ++s.cellsOpened;
            }
        }
        s.loopRuns = selector == "setFrame:display:animate:" && EventLoopStillRuns();
        snapshots.emplace_back(selector, s);
    }
};

class ProbingWindow : public gui::NativeWindow {
public:
    ProbingWindow(ProbingPlatform& platform, gui::Window& window, std::unique_ptr<gui::NativeWindow> inner)
        : m_platform(platform), m_window(window), m_inner(std::move(inner)) {}

    void setStyleMask(std::int64_t mask) override {
        m_inner->setStyleMask(mask);
        m_platform.snapshot(m_window, "setStyleMask:");
    }
    void setAlphaValue(double alpha) override {
        m_inner->setAlphaValue(alpha);
        m_platform.snapshot(m_window, "setAlphaValue:");
    }
    void miniaturize() override { m_inner->miniaturize(); }
    void setFrameDisplayAnimate(const gui::NSRect& frame, bool display, bool animate) override {
        m_inner->setFrameDisplayAnimate(frame, display, animate);
        m_platform.snapshot(m_window, "setFrame:display:animate:");
    }
    void setBackgroundColor(std::optional<gui::NSColor> color) override {
        m_inner->setBackgroundColor(color);
    }
    void setOpaque(bool opaque) override { m_inner->setOpaque(opaque); }
    void invalidateShadow() override { m_inner->invalidateShadow(); }

private:
    ProbingPlatform& m_platform;
    gui::Window& m_window;
    std::unique_ptr<gui::NativeWindow> m_inner;
};

std::unique_ptr<gui::NativeWindow> ProbingPlatform::createWindow(gui::Window& window) {
    return std::make_unique<ProbingWindow>(*this, window, RecordingNativePlatform::createWindow(window));
}

QAction* boardAction(const QString& text) {
    for (QAction* action : gui::QtAccess::widget(MW::Instance())->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

std::vector<std::string> selectorsFrom(const gui::RecordingNativePlatform& platform, std::size_t first) {
    std::vector<std::string> result;
    for (std::size_t i = first; i < platform.messages.size(); ++i) {
        result.push_back(platform.messages[i].selector);
    }
    return result;
}

// Runs inside the event loop, once the board window is open. Uses EXPECT only: the
// loop must reach the quit at the end whatever fails on the way.
void checkRunningProgram(ProbingPlatform& platform) {
    MW& board = MW::Instance();
    EXPECT_EQ(board.Stone(112)->value, 1) << "the computer's first stone";
    EXPECT_TRUE(board.playing);
    EXPECT_TRUE(gui::QtAccess::widget(board)->isVisible());

    App& app = App::Instance();
    EXPECT_EQ(app.VersionString(), "1.0.0");
    EXPECT_EQ(app.MajorVersion, 1);
    EXPECT_EQ(app.MinorVersion, 0);
    EXPECT_EQ(app.BugVersion, 0);
    EXPECT_EQ(app.NonReleaseVersion, 0);
    EXPECT_EQ(app.StageCode, 0);
    EXPECT_EQ(app.LongVersion, "");
    EXPECT_EQ(app.ShortVersion, "");
    EXPECT_EQ(app.PackageInfo, "");
    EXPECT_TRUE(gui::Application::SupportsHiDPI());

    // The actions themselves, twice each: every run answers True and sends its message.
    std::size_t from = platform.messages.size();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(app.About_Action());
        EXPECT_TRUE(app.QuorvelHelp_Action());
    }
    const std::vector<std::string> oneRound = {
        "NSClassFromString:NSApplication", "sharedApplication", "orderFrontStandardAboutPanel:",
        "NSClassFromString:NSApplication", "sharedApplication", "showHelp:"};
    std::vector<std::string> twoRounds = oneRound;
    twoRounds.insert(twoRounds.end(), oneRound.begin(), oneRound.end());
    EXPECT_EQ(selectorsFrom(platform, from), twoRounds);

    // The same through the bindings and through the menus the window shows.
    from = platform.messages.size();
    EXPECT_TRUE(app.HandleMenuCommand("About"));
    EXPECT_TRUE(app.HandleMenuCommand("QuorvelHelp"));
    EXPECT_EQ(selectorsFrom(platform, from), oneRound);
    from = platform.messages.size();
    QAction* about = boardAction(QStringLiteral("Quorvel について"));
    QAction* help = boardAction(QStringLiteral("Quorvel ヘルプ(HelpViewer)"));
    EXPECT_TRUE(about && about->isEnabled());
    EXPECT_TRUE(help && help->isEnabled());
    if (about && help) {
        about->trigger();
        help->trigger();
        EXPECT_EQ(selectorsFrom(platform, from), oneRound);
    }

    // Bindings go by item Name alone: near misses, other items and the Edit menu
    // run nothing of the program's own, and the program keeps running.
    from = platform.messages.size();
    for (const char* name : {"EditCut", "EditUndo", "EditSelectAll", "FileMenu", "HelpMenu", "about", "ABOUT",
                             "FileQuit ", "fileQuit", "Quit", "終了", "QuorvelHelp_Action", ""}) {
        EXPECT_FALSE(app.HandleMenuCommand(name)) << name;
    }
    for (const char* text : {"取り消す", "カット", "コピー", "貼り付け", "削除", "すべてを選択"}) {
        if (QAction* edit = boardAction(QString::fromUtf8(text))) {
            EXPECT_FALSE(edit->isEnabled()) << text;
            edit->trigger();
        } else {
            ADD_FAILURE() << "no menu action " << text;
        }
    }
    EXPECT_EQ(selectorsFrom(platform, from), std::vector<std::string>{});
    EXPECT_TRUE(EventLoopStillRuns());

    // The quit road through the File menu's item: the animation, then the quit.
    const std::int64_t left = board.Left();
    QAction* quit = boardAction(QStringLiteral("終了"));
    EXPECT_TRUE(quit && quit->isEnabled());
    EXPECT_EQ(quit ? quit->shortcut() : QKeySequence(), QKeySequence(QStringLiteral("Ctrl+Q")));
    from = platform.messages.size();
    if (quit) {
        quit->trigger();
    }
    EXPECT_EQ(selectorsFrom(platform, from), std::vector<std::string>{"setFrame:display:animate:"});
    if (platform.messages.size() > from) {
        const std::vector<double> expected = {
            static_cast<double>(left) + 162.5, -340.0, 325.0, 340.0, 1.0, 1.0};
        EXPECT_EQ(platform.messages[from].args, expected);
    }
    const bool quitRequested = !EventLoopStillRuns();
    EXPECT_TRUE(quitRequested) << "Quit did not end the event loop";
    if (!quitRequested) {
        gui::Quit(2);
    }
}

TEST(Startup, RunsInOrderAnswersTheMenusAndQuitsAfterTheAnimation) {
    ProbingPlatform platform;
    gui::SetNativePlatform(&platform);

    std::vector<std::string> steps;
    bool windowBeforeDefaultView = true;
    bool boundBeforeDefaultView = false;
    SetStartupObserver([&](std::string_view step) {
        steps.emplace_back(step);
        if (step == "MakeDefaultView") {
            windowBeforeDefaultView = gui::GetImplicitWindow<MW>() != nullptr;
            boundBeforeDefaultView = allHandlersBound();
        }
        if (step == "RuntimeRun") {
            QTimer::singleShot(0, [&] { checkRunningProgram(platform); });
        }
    });

    const int status = QuorvelMain();
    SetStartupObserver(nullptr);

    EXPECT_EQ(status, 0);
    const std::vector<std::string> expectedSteps = {
        "RuntimeInit", "EarlyStartup",    "NewAppInstance", "ApplicationAddMenuHandlers",
        "LateStartup", "MakeDefaultView", "RuntimeRun",     "RuntimePerformFinalizers",
        "RuntimeExit"};
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_FALSE(windowBeforeDefaultView) << "the board window existed before start-up asked for it";
    EXPECT_TRUE(boundBeforeDefaultView);

    // The board window's Open sends its style mask. By then every menu handler is
    // bound and every cell, and the slider, have had their own Open.
    const Snapshot* windowOpen = nullptr;
    const Snapshot* sliderOpen = nullptr;
    for (const auto& [selector, snapshot] : platform.snapshots) {
        if (selector == "setStyleMask:" && !windowOpen) {
            windowOpen = &snapshot;
        }
        if (selector == "setAlphaValue:" && !sliderOpen) {
            sliderOpen = &snapshot;
        }
    }
    ASSERT_NE(windowOpen, nullptr) << "the board window never opened";
    EXPECT_TRUE(windowOpen->handlersBound);
    EXPECT_EQ(windowOpen->cellsOpened, 225);
    ASSERT_NE(sliderOpen, nullptr) << "the slider's Open sent no opacity";
    EXPECT_LT(sliderOpen->messageIndex, windowOpen->messageIndex);
    EXPECT_EQ(platform.messages[windowOpen->messageIndex].args, std::vector<double>{4.0});

    // The animation ran while the toolkit could still run it.
    bool animated = false;
    for (const auto& [selector, snapshot] : platform.snapshots) {
        if (selector == "setFrame:display:animate:") {
            animated = true;
            EXPECT_TRUE(snapshot.loopRuns) << "the quit came before the animation";
        }
    }
    EXPECT_TRUE(animated);
    gui::SetNativePlatform(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
