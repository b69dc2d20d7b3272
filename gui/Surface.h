#pragma once

#include "gui/Graphics.h"
#include "gui/Picture.h"
#include "gui/Ref.h"

#include <cstdint>
#include <vector>

namespace gui {

class SurfaceWidget;

// What a window's background and a canvas have in common: a backdrop picture drawn
// at the top-left corner, the mouse events of the primary button and Paint. One Qt
// widget class draws both and raises their events, so a window and a canvas follow
// the same press rule (see SurfaceWidget). Only that widget raises the events.
class Surface {
public:
    virtual ~Surface() = default;

    virtual const Ref<Picture>& Backdrop() const = 0;

private:
    friend class SurfaceWidget;

    virtual bool Event_MouseDown(std::int64_t x, std::int64_t y) = 0;
    virtual void Event_MouseDrag(std::int64_t x, std::int64_t y) = 0;
    virtual void Event_MouseUp(std::int64_t x, std::int64_t y) = 0;
    virtual void Event_Paint(gui::Graphics& g, const std::vector<Rect>& areas) = 0;
};

} // namespace gui
