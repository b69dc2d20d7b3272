/*
 * Carries out the three menu commands on the application object. About and help go to the native
 * shared application and do nothing when it is missing. Quit runs the board window's shrink-away
 * animation before gui::Quit(0).
 */
#include "app/App.h"

#include "app/ZaveruModule.h"
#include "gui/Runtime.h"
#include "gui/RuntimeException.h"

namespace {

// A missing class or shared application is nil, and a message to nil does nothing.
gui::NSApplication* sharedApplication() {
    gui::NativeClass* applicationClass = ZaveruModule::NSClassFromString("NSApplication");
    return applicationClass ? applicationClass->sharedApplication() : nullptr;
}

} // namespace

// Throws instead of returning a reference when no object is registered or the registered one is
// not an App.
App& App::Instance() {
    auto* app = dynamic_cast<App*>(gui::GetAppObject());
    if (!app) {
        throw gui::NilObjectException();
    }
    return *app;
}

bool App::About_Action() {
    if (gui::NSApplication* application = sharedApplication()) {
        application->orderFrontStandardAboutPanel();
    }
    return true;
}

bool App::QuorvelHelp_Action() {
    if (gui::NSApplication* application = sharedApplication()) {
        application->showHelp();
    }
    return true;
}

bool App::FileQuit_Action() {
    ZaveruModule::SetFrameDisplayAnimate();
    gui::Quit(0);
    return true;
}
