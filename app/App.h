#pragma once

#include "gui/Application.h"

// The application object: it carries the three menu commands of the program's own.
class App : public gui::Application {
public:
    // The registered application object.
    static App& Instance();

    // The standard About panel: name, version 1.0.0 and icon.
    bool About_Action();
    // The help book in the help viewer.
    bool QuorvelHelp_Action();
    // The quit animation, then the end of the program, as the close button does.
    bool FileQuit_Action();
};
