#pragma once

#include <functional>
#include <string_view>

// The program's start-up, in its fixed order:
//   QuorvelMain: RuntimeInit, RuntimePerformInitializers, Main, RuntimePerformFinalizers, RuntimeExit
//   Main: the exception helper, EarlyStartup, the toolkit's initialisation calling
//         LateStartup, then the event loop until Quit
//   EarlyStartup: high-resolution support, runtime classes, plug-ins, file types,
//         NewAppInstance, ApplicationAddMenuHandlers
//   LateStartup: MakeDefaultView, which opens the board window
// An exception anywhere in Main skips the rest of it and is reported; the process
// still ends through the finalisers and the runtime's exit status.

int QuorvelMain();
void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// Tests observe the order of the steps (and may make one fail by throwing).
void SetStartupObserver(std::function<void(std::string_view step)> observer);
