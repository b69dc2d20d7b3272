#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace gui {

class Application;

// The tick counter: 60 ticks a second since the system started.
std::int64_t Ticks();
// Tests replace the clock; an empty function restores the real one.
void SetTickSource(std::function<std::int64_t()> source);

// Ends the event loop; RuntimeRun returns and RuntimeExit gives `status`.
// Called before the loop runs, the loop does not start.
void Quit(int status = 0);
// Whether Quit has been called since start-up.
bool QuitRequested();

// The runtime routines of the start-up sequence, called in this order by main():
// RuntimeInit, RuntimePerformInitializers, then the start-up driver (exception
// helper, early start-up, RunFrameworkInitialization, RuntimeRun), then
// RuntimePerformFinalizers and RuntimeExit.
void RuntimeInit();
void RuntimePerformInitializers();

// Calls the function; an exception of the runtime's own (a RuntimeException) is
// caught and returned; a normal end returns null; any other exception passes on.
using ExceptionHelper = std::function<std::exception_ptr(const std::function<void()>&)>;
std::exception_ptr CallFunctionWithExceptionHandling(const std::function<void()>& function);
// Every handler the library calls goes through the installed helper.
void SetExceptionHelper(ExceptionHelper helper);

void RuntimeInitExternalClasses();
void InitPluginEntrypoints();

void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
// The registered application object; null before registration.
Application* GetAppObject();

// The command line the toolkit reads its own options from (-display, -platform, ...).
// Both must live until the program ends; without it the toolkit sees the program's
// name alone.
void SetArguments(int& argc, char** argv);

// Creates the Qt application (preferring X11 unless the user chose a platform in
// QT_QPA_PLATFORM, since the game positions its own windows), then calls lateStartup.
void RunFrameworkInitialization(const std::function<void()>& lateStartup);
// Runs the event loop until Quit.
void RuntimeRun();
// Reports an exception that escaped start-up or the event loop on stderr.
void UnhandledException(std::exception_ptr error);
void RuntimePerformFinalizers();
// Shuts the toolkit and the audio down; the status passed to Quit (0 if none).
int RuntimeExit();

} // namespace gui
