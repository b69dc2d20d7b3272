/*
 * Builds the opacity slider's children and moves its knob. Layout sizes the 100 × 27 container,
 * and CreateControls adds a 100-pixel track, a 20-pixel knob inside the track and a scale caption
 * below, then wires the knob's press and drag. A press records where on the knob it landed. Each
 * drag step shifts the knob by how far the pointer moved from that point, clamps it to the track,
 * and stores the offset in Value before raising ValueChange. MoveKnobTo applies the same clamping
 * and notification to an offset it is given.
 */
#include "window/CustomSulider.h"

#include "gui/AttachHandler.h"
#include "window/Resources.h"

void CustomSulider::Layout() {
    setLeft(0);
    setTop(0);
    setWidth(100);
    setHeight(27);
    LockLeft = LockTop = LockRight = LockBottom = false;
    TabIndex = 0;
    TabPanelIndex = 0;
    AutoDeactivate = true;
    setEnabled(true);
    setVisible(true);
    UseFocusRing = false;
    AcceptFocus = false;
    AcceptTabs = true;
    HasBackColor = false;
    BackColor = gui::RGB(0xFE, 0xFE, 0xFF, 0x00);
    EraseBackground = true;
    Transparent = false;
    DoubleBuffer = false;
}

void CustomSulider::CreateControls() {
    SliderLineCV = &NewControl<gui::Canvas>("SliderLineCV");
    SliderLineCV->setBackdrop(SliderLine());
    SliderLineCV->setLeft(0);
    SliderLineCV->setTop(0);
    SliderLineCV->setWidth(100);
    SliderLineCV->setHeight(20);
    SliderLineCV->LockLeft = SliderLineCV->LockTop = true;
    SliderLineCV->TabIndex = 1;
    SliderLineCV->UseFocusRing = true;
    SliderLineCV->DoubleBuffer = true;
    gui::AttachHandler(*SliderLineCV, &gui::Canvas::MouseDown, this, &CustomSulider::SliderLineCV_MouseDown);

    // The knob lies inside the track; both start at the container's corner.
    SliderHeadCV = &NewControl<gui::Canvas>("SliderHeadCV");
    SliderHeadCV->setBackdrop(SliderHead());
    SliderHeadCV->setLeft(0);
    SliderHeadCV->setTop(0);
    SliderHeadCV->setWidth(20);
    SliderHeadCV->setHeight(20);
    SliderHeadCV->LockLeft = SliderHeadCV->LockTop = true;
    SliderHeadCV->TabIndex = 0;
    SliderHeadCV->UseFocusRing = true;
    SliderHeadCV->InitialParent = "SliderLineCV";
    gui::AttachHandler(*SliderHeadCV, &gui::Canvas::MouseDown, this, &CustomSulider::SliderHeadCV_MouseDown);
    gui::AttachHandler(*SliderHeadCV, &gui::Canvas::MouseDrag, this, &CustomSulider::SliderHeadCV_MouseDrag);

    Label1 = &NewControl<gui::Label>("Label1");
    Label1->setLeft(0);
    Label1->setTop(17);
    Label1->setWidth(100);
    Label1->setHeight(10);
    Label1->LockLeft = Label1->LockTop = true;
    Label1->TabIndex = 2;
    Label1->Transparent = false;
    Label1->setText("   0    2    4    8    10");
    Label1->setTextColor(gui::RGB(0x99, 0x99, 0x99, 0x00));
    Label1->setTextFont("System");
    Label1->setTextSize(10.0);
}

bool CustomSulider::SliderHeadCV_MouseDown(gui::Canvas& /*knob*/, std::int64_t x, std::int64_t /*y*/) {
    // Answering true keeps the press for the knob, whose drag steps then measure their moves from
    // SliderX.
    SliderX = x;
    return true;
}

bool CustomSulider::SliderLineCV_MouseDown(gui::Canvas& /*track*/, std::int64_t /*x*/, std::int64_t /*y*/) {
    // Answering false means the track does not keep the press, so a press on the bare track leaves
    // the knob where it is.
    return false;
}

void CustomSulider::SliderHeadCV_MouseDrag(gui::Canvas& knob, std::int64_t x, std::int64_t /*y*/) {
    gui::Canvas& track = *SliderLineCV;
    // Example: with the track's left at 0, track width 100 and knob width 20, a knob at 70 dragged
    // 15 pixels past its press point lands at 85 and is clamped back to 80.
    knob.setLeft(knob.Left() + (x - SliderX));
    if (knob.Left() < track.Left()) {
        knob.setLeft(track.Left());
    } else if (track.Left() + track.Width() - knob.Width() < knob.Left()) {
        knob.setLeft(track.Left() + track.Width() - knob.Width());
    }
    Value = knob.Left() - track.Left();
    if (ValueChange) {
        ValueChange(*this);
    }
}

std::int64_t CustomSulider::KnobOffset() const {
    return SliderHeadCV->Left() - SliderLineCV->Left();
}

void CustomSulider::MoveKnobTo(std::int64_t offset) {
    gui::Canvas& knob = *SliderHeadCV;
    gui::Canvas& track = *SliderLineCV;
    // With these widths, last is 100 - 20 = 80, so an offset of -5 lands at 0 and an offset of 95
    // lands at 80.
    const std::int64_t last = track.Width() - knob.Width();
    knob.setLeft(track.Left() + (offset < 0 ? 0 : offset > last ? last : offset));
    Value = knob.Left() - track.Left();
    if (ValueChange) {
        ValueChange(*this);
    }
}
