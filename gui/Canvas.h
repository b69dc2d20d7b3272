#pragma once

#include "gui/Graphics.h"
#include "gui/Picture.h"
#include "gui/RectControl.h"
#include "gui/Surface.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gui {

// A picture control: shows its Backdrop at its top-left corner, transparent around
// it (the window or control beneath shows through), and raises the mouse events.
//
// Only the primary button raises mouse events. When MouseDown answers true the
// canvas receives that press's MouseDrag and MouseUp wherever the pointer goes;
// false lets the press go. A press on a canvas never reaches the window beneath.
class Canvas : public RectControl, public Surface {
public:
    const Ref<Picture>& Backdrop() const override { return m_backdrop; }
    // Shown at once; nil shows no picture.
    void setBackdrop(Ref<Picture> picture);

    std::function<bool(Canvas&, std::int64_t x, std::int64_t y)> MouseDown;
    std::function<void(Canvas&, std::int64_t x, std::int64_t y)> MouseDrag;
    std::function<void(Canvas&, std::int64_t x, std::int64_t y)> MouseUp;
    std::function<void(Canvas&, gui::Graphics& g, const std::vector<Rect>& areas)> Paint;

protected:
    // A subclass handling its own events overrides these; by default they raise the
    // owner's handlers above.
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override;
    void Event_MouseUp(std::int64_t x, std::int64_t y) override;
    void Event_Paint(gui::Graphics& g, const std::vector<Rect>& areas) override;

private:
    friend class CanvasWidget;

    QWidget* createWidget(QWidget* parent) override;

    Ref<Picture> m_backdrop;
};

} // namespace gui
