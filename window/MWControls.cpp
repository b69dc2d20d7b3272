// The board window's handlers of its cells, buttons, slider and animation timer.

#include "app/PoofWindow.h"
#include "app/ZaveruModule.h"
#include "gui/MouseCursor.h"
#include "gui/Runtime.h"
#include "window/MW.h"
#include "window/Resources.h"

#include <array>

namespace {

// The picture buttons by their index in BCanvas. A scoped enumeration: inside the
// board window's methods, Minimize would name the window's own method.
enum class Button : std::int64_t { Close = 0, Minimize = 1, Inert = 2, NewGame = 3 };

constexpr std::int64_t indexOf(Button button) {
    return static_cast<std::int64_t>(button);
}

// The buttons that show another picture while the pointer is over them.
struct HoverPictures {
    Button button;
    gui::Ref<gui::Picture> (*over)();
    gui::Ref<gui::Picture> (*away)();
};
constexpr std::array<HoverPictures, 2> kHoverPictures{
    {{Button::Close, rButtonX, rButton}, {Button::Minimize, yButtonD, yButton}}};

const HoverPictures* hoverPicturesOf(const ButtonCanvas& button) {
    for (const auto& pictures : kHoverPictures) {
        if (indexOf(pictures.button) == button.Index()) {
            return &pictures;
        }
    }
    return nullptr;
}

// The frames of the puff of smoke, in the order they are shown.
constexpr std::array<gui::Ref<gui::Picture> (*)(), 5> kPoofFrames{poof0, poof1, poof2, poof3, poof4};

} // namespace

// A press on a cell is a whole turn; the engine decides everything.
bool MW::Stone_MouseDown(StoneCV& cell, std::int64_t x, std::int64_t y) {
    const bool kept = GameEngine::Stone_MouseDown(cell.Index(), x, y);
    speakChanges(cell.Index());
    return kept;
}

void MW::Stone_MouseDrag(StoneCV& /*cell*/, std::int64_t /*x*/, std::int64_t /*y*/) {}

void MW::Stone_MouseUp(StoneCV& /*cell*/, std::int64_t /*x*/, std::int64_t /*y*/) {}

void MW::Stone_Paint(StoneCV& /*cell*/, gui::Graphics& /*g*/, const std::vector<gui::Rect>& /*areas*/) {}

void MW::Stone_Open(StoneCV& cell) { cell.setMouseCursor(gui::MouseCursor::FingerPointer); }

void MW::BCanvas_Open(ButtonCanvas& button) { button.setMouseCursor(gui::MouseCursor::FingerPointer); }

void MW::BCanvas_MouseEnter(ButtonCanvas& button) {
    if (const HoverPictures* pictures = hoverPicturesOf(button)) {
        button.setBackdrop(pictures->over());
    }
}

void MW::BCanvas_MouseExit(ButtonCanvas& button) {
    if (const HoverPictures* pictures = hoverPicturesOf(button)) {
        button.setBackdrop(pictures->away());
    }
}

// Every button keeps its press, so the new-game button gets the release wherever it happens.
bool MW::BCanvas_MouseDown(ButtonCanvas& button, std::int64_t /*x*/, std::int64_t /*y*/) {
    switch (button.Index()) {
    case indexOf(Button::Close):
        ZaveruModule::SetFrameDisplayAnimate();
        gui::Quit(0);
        break;
    case indexOf(Button::Minimize):
        ZaveruModule::WindowToDock();
        break;
    case indexOf(Button::NewGame):
        button.setBackdrop(WoodButton1());
        break;
    default:
        break;
    }
    return true;
}

void MW::BCanvas_MouseUp(ButtonCanvas& button, std::int64_t /*x*/, std::int64_t /*y*/) {
    if (button.Index() != indexOf(Button::NewGame)) {
        return;
    }
    NewGame();
    button.setBackdrop(WoodButton0());
    speakChanges(std::nullopt);
}

void MW::CustomSulider1_Open(CustomSulider& slider) {
    slider.Value = 100;
    ZaveruModule::SetAlphaValue(Handle(), static_cast<double>(slider.Value) / 100.0);
    slider.SliderHeadCV->setLeft(slider.Value - 20);
}

// The knob's offset 0..80 maps to an opacity of 0.2..1.0: the window never vanishes.
void MW::CustomSulider1_ValueChange(CustomSulider& slider) {
    ZaveruModule::SetAlphaValue(Handle(), static_cast<double>(slider.Value + 20) / 100.0);
}

// One frame of the puff of smoke per tick: shown at the first, emptied and hidden
// after the fifth frame; the counter goes up only after a frame was shown.
void MW::poofTimer_Action(gui::Timer& timer) {
    PoofWindow& poof = PoofWindow::Instance();
    if (poofCount < 0 || poofCount >= static_cast<std::int64_t>(kPoofFrames.size())) {
        poofCount = 0;
        timer.setMode(gui::Timer::ModeOff);
        poof.setBackdrop(nullptr);
        poof.Hide();
        return;
    }
    if (poofCount == 0) {
        poof.Show();
    }
    poof.setBackdrop(kPoofFrames[static_cast<std::size_t>(poofCount)]());
    ++poofCount;
}
