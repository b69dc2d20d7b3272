#pragma once

#include "gui/MenuBar.h"
#include "gui/Ref.h"

// The program's only menu bar: File, Edit and Help, with Japanese texts. It is
// built once, on first use, and never changed afterwards. Three items carry the
// program's own commands, bound by item Name on the application object:
// "FileQuit", "QuorvelHelp" and "About". The Edit menu has nothing to act on.
//
// The help item's "Cmd+?" is Ctrl+? here, typed as Ctrl+Shift+/ on most layouts.
class MainMenuBar : public gui::MenuBar {
public:
    // Builds the File, Edit and Help menus, in this order.
    MainMenuBar();

    // The single instance, built at the first call.
    static gui::Ref<MainMenuBar> Instance();

    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Help
};
