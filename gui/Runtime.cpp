#include "gui/Runtime.h"

#include "gui/Application.h"
#include "gui/AudioDevice.h"
#include "gui/BundleInfo.h"
#include "gui/EventDispatch.h"
#include "gui/NativePlatform.h"
#include "gui/PlatformChoice.h"
#include "gui/RuntimeException.h"
#include "gui/SessionBus.h"
#include "gui/ToolkitOptions.h"
#include "gui/Window.h"
#include "gui/qt/FontWarmup.h"
#include "gui/qt/QtAccess.h"
#include "gui/qt/QtNativePlatform.h"
#include "gui/qt/WindowIcon.h"

#include <QApplication>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace gui {
namespace {

constexpr std::int64_t kTicksPerSecond = 60;

struct RuntimeState {
    std::function<std::int64_t()> tickSource;
    ExceptionHelper exceptionHelper;
    std::shared_ptr<Application> app;
    std::unique_ptr<QApplication> qtApp;
    int exitStatus = 0;
    bool quitRequested = false;
};

// Never destroyed: when the X connection dies, Qt ends the process with exit(),
// which runs the destructors of statics while every window still exists. The
// QApplication must not go down then, just as one on main()'s stack would not;
// a normal end releases it in RuntimeExit.
RuntimeState& state() {
    static auto* s = new RuntimeState;
    return *s;
}

constexpr int kNoDisplayStatus = 1;

// QApplication keeps references to these for its whole life.
int g_defaultArgc = 1;
char g_programName[] = "quorvel";
char* g_defaultArgv[] = {g_programName, nullptr};
int* g_argc = &g_defaultArgc;
char** g_argv = g_defaultArgv;

std::span<const char* const> arguments() {
    return {g_argv, static_cast<std::size_t>(*g_argc)};
}

// Puts the platform the game runs on into QT_QPA_PLATFORM, where Qt reads it, and
// answers whether that platform opens an X display.
bool choosePlatform() {
    const PlatformChoice choice =
        ChoosePlatform(ToolkitOptionValue(arguments(), "platform"), qgetenv("QT_QPA_PLATFORM").toStdString());
    if (choice.environment) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*choice.environment));
    }
    return choice.needsXDisplay;
}

// Qt aborts the process when its X11 platform finds no display. The game asks the
// display first (the one -display names, else DISPLAY), so that a start without one
// ends with a plain message and status 1; so does a start on a Wayland desktop that
// runs no XWayland, since the game cannot place its windows on Wayland. Other
// platforms were chosen by the user, who gets Qt's own handling.
bool displayUsable() {
    if (!choosePlatform()) {
        return true;
    }
    QByteArray display = qgetenv("DISPLAY");
    if (const auto option = ToolkitOptionValue(arguments(), "display")) {
        display = QByteArray(option->data(), static_cast<qsizetype>(option->size()));
    }
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool usable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!usable) {
        const QByteArray name = display.isEmpty() ? QByteArray("(DISPLAY is not set)") : '"' + display + '"';
        std::fprintf(stderr,
                     "%s: cannot open the X11 display %s; Quorvel needs an X11 display "
                     "(XWayland on a Wayland desktop)\n",
                     BundleInfo::ExecutableName, name.constData());
        std::fflush(stderr);
    }
    return usable;
}

// A bus daemon answers a new connection within microseconds; one that has not within
// this long is taken for hung, and the run goes on without a session bus.
constexpr std::chrono::milliseconds kBusAnswerLimit{500};

// The session bus is asked on a thread of its own while the display is, so that a
// healthy one costs start-up nothing.
std::future<BusAnswer> askSessionBusAside() {
    const std::string address = SessionBusAddress();
    try {
        return std::async(std::launch::async, [address] { return AskSessionBus(address, kBusAnswerLimit); });
    } catch (const std::system_error&) {
        std::promise<BusAnswer> now;
        now.set_value(AskSessionBus(address, kBusAnswerLimit));
        return now.get_future();
    }
}

} // namespace

std::int64_t Ticks() {
    if (state().tickSource) {
        return state().tickSource();
    }
    // Counted from the system's start (Linux's monotonic clock), not the program's: a
    // program just started has no "previous press" 0 ticks ago, so a first press on
    // the board's background within half a second of start-up does not minimise it.
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * kTicksPerSecond / 1000;
}

void SetTickSource(std::function<std::int64_t()> source) {
    state().tickSource = std::move(source);
}

void Quit(int status) {
    state().exitStatus = status;
    state().quitRequested = true;
    if (QCoreApplication::instance()) {
        QCoreApplication::exit(status);
    }
}

bool QuitRequested() {
    return state().quitRequested;
}

void SetArguments(int& argc, char** argv) {
    g_argc = &argc;
    g_argv = argv;
}

void RuntimeInit() {}

void RuntimePerformInitializers() {
    state().quitRequested = false;
    state().exitStatus = 0;
}

std::exception_ptr CallFunctionWithExceptionHandling(const std::function<void()>& function) {
    try {
        function();
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void SetExceptionHelper(ExceptionHelper helper) {
    state().exceptionHelper = std::move(helper);
}

std::exception_ptr CallThroughExceptionHelper(const std::function<void()>& handler) {
    if (state().exceptionHelper) {
        return state().exceptionHelper(handler);
    }
    return CallFunctionWithExceptionHandling(handler);
}

void RuntimeInitExternalClasses() {}

void InitPluginEntrypoints() {}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app) {
    state().app = std::move(app);
}

Application* GetAppObject() {
    return state().app.get();
}

void RunFrameworkInitialization(const std::function<void()>& lateStartup) {
    // Joined when start-up is over, whatever way it ends.
    std::optional<FontWarmup> fonts;
    if (!QCoreApplication::instance()) {
        std::future<BusAnswer> bus = askSessionBusAside();
        if (!displayUsable()) {
            state().exitStatus = kNoDisplayStatus;
            state().quitRequested = true;
            return;
        }
        // Before any other thread starts, since it changes the environment.
        if (bus.get() == BusAnswer::Silent) {
            DisableSessionBus();
        }
        // Once the display has answered: started beside the check, the thread's start
        // and its first reading of fontconfig's files slowed the check by milliseconds.
        fonts.emplace();
        state().qtApp = std::make_unique<QApplication>(*g_argc, g_argv);
        QCoreApplication::setApplicationName(QString::fromLatin1(BundleInfo::Name));
        SetWindowIconsFromTheme();
        fonts->ToolkitReady();
    }
    if (lateStartup) {
        lateStartup();
    }
}

void RuntimeRun() {
    if (state().quitRequested || !QCoreApplication::instance()) {
        return;
    }
    QCoreApplication::exec();
}

void UnhandledException(std::exception_ptr error) {
    if (error) {
        ReportUnhandled({}, error);
    }
}

void RuntimePerformFinalizers() {
    AudioDevice::instance().close();
}

int RuntimeExit() {
    if (state().qtApp) {
        // Windows live until the process ends, so their Qt side goes now, while
        // the toolkit that owns it still exists.
        for (Window* window : AllWindows()) {
            QtAccess::releaseNative(*window);
        }
        if (auto* qt = dynamic_cast<QtNativePlatform*>(&CurrentNativePlatform())) {
            qt->closeAuxiliaryWindows();
        }
        state().qtApp.reset();
    }
    return state().exitStatus;
}

} // namespace gui
