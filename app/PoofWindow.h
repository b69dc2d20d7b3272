#pragma once

#include "gui/Window.h"

#include <vector>

// The small see-through window that shows the puff of smoke over the board when the
// computer wins. It has no controls: its only content is its backdrop picture.
class PoofWindow : public gui::Window {
public:
    // Made on the first request, then only hidden between animations and reused.
    static PoofWindow& Instance();

    void Event_Open() override;
    void Event_Paint(gui::Graphics& g, const std::vector<gui::Rect>& areas) override;

protected:
    void Layout() override;
};
