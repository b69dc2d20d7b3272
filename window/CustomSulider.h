#pragma once

#include "gui/Canvas.h"
#include "gui/ContainerControl.h"
#include "gui/Label.h"

#include <cstdint>
#include <functional>

// The opacity slider: a knob dragged along a track, with a scale caption beneath.
// It knows nothing of windows: it keeps the knob's offset from the track's left
// edge in Value and raises ValueChange at every drag step.
class CustomSulider : public gui::ContainerControl {
public:
    std::int64_t SliderX = 0; // where the knob was pressed, in the knob's coordinates
    std::int64_t Value = 0;

    std::function<void(CustomSulider&)> ValueChange;

    gui::Canvas* SliderLineCV = nullptr; // the track
    gui::Canvas* SliderHeadCV = nullptr; // the knob
    gui::Label* Label1 = nullptr;        // the scale caption

    bool SliderHeadCV_MouseDown(gui::Canvas& knob, std::int64_t x, std::int64_t y);
    void SliderHeadCV_MouseDrag(gui::Canvas& knob, std::int64_t x, std::int64_t y);
    bool SliderLineCV_MouseDown(gui::Canvas& track, std::int64_t x, std::int64_t y);

    // The knob's offset from the track's left edge, 0 .. 80.
    std::int64_t KnobOffset() const;
    // Puts the knob at that offset, kept on the track, as a drag step that ends there
    // would: Value follows and ValueChange is raised.
    void MoveKnobTo(std::int64_t offset);

protected:
    void Layout() override;
    void CreateControls() override;
};
