/*
 * Runs the program's start-up steps and names each one to the optional observer just before it
 * runs. Calls without a name of their own, such as RuntimePerformInitializers, are reported under
 * the step before them. An observer that throws inside Main is caught there like any other
 * exception.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/Version.h"
#include "gui/Runtime.h"
#include "window/MW.h"

#include <exception>
#include <memory>

namespace {

// The observer is a function-local static, so it exists before any step calls it, whatever the
// order of static initialisation.
std::function<void(std::string_view)>& observer() {
    static std::function<void(std::string_view)> o;
    return o;
}

void step(std::string_view name) {
    if (observer()) {
        observer()(name);
    }
}

} // namespace

void SetStartupObserver(std::function<void(std::string_view step)> o) { observer() = std::move(o); }

int QuorvelMain() {
    step("RuntimeInit");
    gui::RuntimeInit();
    gui::RuntimePerformInitializers();
    Main();
    step("RuntimePerformFinalizers");
    gui::RuntimePerformFinalizers();
    step("RuntimeExit");
    return gui::RuntimeExit();
}

void Main() {
    try {
        gui::SetExceptionHelper(gui::CallFunctionWithExceptionHandling);
        EarlyStartup();
        gui::RunFrameworkInitialization(LateStartup);
        step("RuntimeRun");
        gui::RuntimeRun();
    } catch (...) {
        gui::UnhandledException(std::current_exception());
    }
}

void EarlyStartup() {
    step("EarlyStartup");
    gui::Application::SetSupportsHiDPI(true);
    gui::RuntimeInitExternalClasses();
    gui::InitPluginEntrypoints();
    InitFileTypes();
    // This must run before ApplicationAddMenuHandlers, whose App::Instance call throws when no App
    // is registered yet.
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

// The program opens no documents, so it registers no file types.
void InitFileTypes() {}

void NewAppInstance() {
    step("NewAppInstance");
    auto app = std::make_shared<App>();
    app->SetVersionData(AppVersion::Major, AppVersion::Minor, AppVersion::Bug, 0, 0, "", "", "");
    gui::RuntimeRegisterAppObject(app);
}

void ApplicationAddMenuHandlers() {
    step("ApplicationAddMenuHandlers");
    App& app = App::Instance();
    // Each handler looks the app up again when it runs instead of capturing the reference above.
    app.AddMenuHandler("About", [] { return App::Instance().About_Action(); });
    app.AddMenuHandler("QuorvelHelp", [] { return App::Instance().QuorvelHelp_Action(); });
    app.AddMenuHandler("FileQuit", [] { return App::Instance().FileQuit_Action(); });
}

void LateStartup() {
    step("LateStartup");
    MakeDefaultView();
}

void MakeDefaultView() {
    step("MakeDefaultView");
    MW::Instance();
}
