// Playing the board window by keyboard and hearing it through a screen reader. A
// mouse player sees none of it: the cursor and the focus marks show only while keys
// are being typed.

#include "engine/StatusTexts.h"
#include "gui/AttachHandler.h"
#include "window/MW.h"

#include <array>
#include <string_view>

namespace {

// Prefixes the computer's stone in a spoken message; kPause is put between the message's parts.
constexpr std::string_view kComputer = "マック: ";
constexpr std::string_view kPause = "。";

// What a screen reader calls each picture button, by its index in BCanvas.
constexpr std::array<std::string_view, 4> kButtonNames{"閉じる", "しまう", "何もしない", "リセット"};
constexpr std::int64_t kInertButton = 2;
constexpr std::int64_t kNewGameButton = 3;

// The slider is read in the steps of its scale, 0 to 10: one step is 8 pixels of the
// knob's 80.
constexpr std::int64_t kSliderSteps = 10;
// Together with kSliderSteps, this gives the knob's whole range as 10 × 8 = 80 pixels, the same as
// KnobOffset's range.
constexpr std::int64_t kStepPixels = 8;

// The column letter comes from cell % kBoardSize and the row is counted from the bottom: on a
// 15-cell side, cell 112 is column 7, so H, and row 15 - 7 = 8, giving H8.
std::string coordinate(CellIndex cell) {
    std::string name = std::to_string(kBoardSize - cell / kBoardSize);
    name.insert(name.begin(), static_cast<char>('A' + cell % kBoardSize));
    return name;
}

bool isArrow(gui::Key key) {
    return key == gui::Key::Left || key == gui::Key::Right || key == gui::Key::Up || key == gui::Key::Down;
}

BoardCursor::Direction directionOf(gui::Key key) {
    switch (key) {
    case gui::Key::Left:
        return BoardCursor::Direction::Left;
    case gui::Key::Right:
        return BoardCursor::Direction::Right;
    case gui::Key::Up:
        return BoardCursor::Direction::Up;
    // Only Down reaches here, because the caller checks isArrow first.
    default:
        return BoardCursor::Direction::Down;
    }
}

bool isPush(const gui::KeyPress& key) {
    return (key.key == gui::Key::Space || key.key == gui::Key::Return) && !key.control && !key.alt;
}

} // namespace

std::string MW::CellName(CellIndex cell) const {
    // An index off the board, or one with no cell control, gets an empty name.
    if (!isCell(cell) || !Stone(cell)) {
        return {};
    }
    switch (Stone(cell)->value) {
    case code(StoneColor::BlackStone):
        return coordinate(cell) + " 黒";
    case code(StoneColor::WhiteStone):
        return coordinate(cell) + " 白";
    default:
        return coordinate(cell) + " 空き";
    }
}

// Runs once the cells exist: the grid takes cell 0's position and width as its origin and cell
// size, over a kBoardSize square.
void MW::setUpKeyboard() {
    const StoneCV& first = *Stone(0);
    m_grid = std::make_unique<gui::CellGrid>(*this, static_cast<int>(first.Left()), static_cast<int>(first.Top()),
                                             static_cast<int>(first.Width()), kBoardSize, kBoardSize);
    m_grid->Name = "盤";
    m_grid->CellName = [this](int cell) { return CellName(cell); };
    m_grid->KeyDown = [this](const gui::KeyPress& key) { return Board_KeyDown(key); };
    // When focus arrives by keyboard the cursor is shown; when it arrives by pointer, only the
    // cursor's current state is redrawn.
    m_grid->FocusIn = [this](bool byKeyboard) {
        if (byKeyboard) {
            m_cursor.Show(m_lastStone);
        }
        showCursor();
    };
    m_grid->FocusOut = [this] {
        m_cursor.FocusLeft();
        showCursor();
    };
    m_grid->PointerUsed = [this] {
        m_cursor.PointerUsed();
        showCursor();
    };

    for (std::int64_t i = 0; i < static_cast<std::int64_t>(kButtonNames.size()); ++i) {
        ButtonCanvas& button = *BCanvas(i);
        button.setFocusable(true);
        gui::AttachHandler(button, &gui::RectControl::KeyDown, this, &MW::BCanvas_KeyDown);
        gui::Accessibility description;
        description.role = gui::Accessibility::Role::PushButton;
        description.name = std::string(kButtonNames[static_cast<std::size_t>(i)]);
        // The inert button is reported as not sensitive; if it is pushed anyway, BCanvas_MouseDown
        // and BCanvas_MouseUp both do nothing for index 2.
        description.sensitive = i != kInertButton;
        description.press = [this, &button] { pushButton(button); };
        button.setAccessibility(std::move(description));
    }

    CustomSulider& slider = *CustomSulider1;
    slider.setFocusable(true);
    gui::AttachHandler(slider, &gui::RectControl::KeyDown, this, &MW::CustomSulider1_KeyDown);
    gui::Accessibility description;
    description.role = gui::Accessibility::Role::Slider;
    description.name = "不透明度";
    description.minimum = 0;
    description.maximum = kSliderSteps;
    // Rounds the offset to the nearest step: offset 44 gives (44 + 4) / 8 = 6.
    description.value = [&slider] { return (slider.KnobOffset() + kStepPixels / 2) / kStepPixels; };
    // Step 10 puts the knob at 80; MoveKnobTo clamps any step outside 0 to 10.
    description.setValue = [&slider](std::int64_t step) { slider.MoveKnobTo(step * kStepPixels); };
    slider.setAccessibility(std::move(description));

    setTabOrder({*m_grid, *BCanvas(0), *BCanvas(1), *BCanvas(2), *BCanvas(kNewGameButton), slider});
    m_grid->setFocus();
    // Drops the stone and status text set while the game was opened, so the first speech holds
    // only the first turn's changes.
    m_computerStone.reset();
    m_statusChange.reset();
}

void MW::showCursor() {
    if (m_cursor.Visible()) {
        m_grid->showCursor(static_cast<int>(m_cursor.Cell()));
    } else {
        m_grid->hideCursor();
    }
}

bool MW::Board_KeyDown(const gui::KeyPress& key) {
    if (key.control || key.alt) {
        return false;
    }
    if (isArrow(key.key)) {
        m_cursor.Move(directionOf(key.key), m_lastStone);
        showCursor();
        return true;
    }
    if (!isPush(key)) {
        return false;
    }
    // A stone is never placed where the player cannot see the cursor: the first key
    // only shows it.
    if (!m_cursor.Visible()) {
        m_cursor.Show(m_lastStone);
        showCursor();
        return true;
    }
    // Plays the cell as a mouse press at its centre would, so the turn and its speech take the
    // same path as a click.
    StoneCV& cell = *Stone(m_cursor.Cell());
    Stone_MouseDown(cell, cell.Width() / 2, cell.Height() / 2);
    return true;
}

// A click: the press, then the release that a press answered true receives.
void MW::pushButton(ButtonCanvas& button) {
    if (BCanvas_MouseDown(button, button.Width() / 2, button.Height() / 2)) {
        BCanvas_MouseUp(button, button.Width() / 2, button.Height() / 2);
    }
}

bool MW::BCanvas_KeyDown(ButtonCanvas& button, const gui::KeyPress& key) {
    if (!isPush(key)) {
        return false;
    }
    pushButton(button);
    return true;
}

bool MW::CustomSulider1_KeyDown(CustomSulider& slider, const gui::KeyPress& key) {
    if (key.control || key.alt) {
        return false;
    }
    const std::int64_t offset = slider.KnobOffset();
    switch (key.key) {
    case gui::Key::Left:
        // Snaps down to the step below: offset 44 gives 43 / 8 * 8 = 40, and 40 gives 39 / 8 * 8 =
        // 32; at 0 the knob stays put.
        slider.MoveKnobTo(offset > 0 ? (offset - 1) / kStepPixels * kStepPixels : 0);
        return true;
    case gui::Key::Right:
        // Snaps up to the next step: 44 gives (5 + 1) * 8 = 48, while 80 gives 88, which
        // MoveKnobTo clamps to 80.
        slider.MoveKnobTo((offset / kStepPixels + 1) * kStepPixels);
        return true;
    case gui::Key::Home:
        slider.MoveKnobTo(0);
        return true;
    case gui::Key::End:
        slider.MoveKnobTo(kSliderSteps * kStepPixels);
        return true;
    default:
        return false;
    }
}

bool MW::Event_KeyDown(const gui::KeyPress& key) {
    // Ctrl+N runs only the reset button's release, which starts the new game, restores the
    // button's picture and speaks the changes.
    if (key.control && !key.alt && !key.shift && key.letter == 'n') {
        BCanvas_MouseUp(*BCanvas(kNewGameButton), 0, 0);
        return true;
    }
    // Keys typed while nothing has the focus are the board's.
    if (m_grid && !m_grid->hasFocus() && !key.control && !key.alt && (isArrow(key.key) || isPush(key))) {
        m_grid->setFocus();
        return Board_KeyDown(key);
    }
    return false;
}

// Joins up to three parts with kPause, and clears both pending changes whether or not anything was
// spoken.
void MW::speakChanges(std::optional<CellIndex> pressed) {
    std::string message;
    const auto add = [&message](std::string_view part) {
        if (!message.empty()) {
            message += kPause;
        }
        message += part;
    };
    // Nothing is spoken unless a black stone was set or the status text changed since the last
    // speech; the pressed cell is never read on its own.
    if (m_statusChange || m_computerStone) {
        // A new game passes no cell, so only the computer's stone and the status are read.
        if (pressed && isCell(*pressed)) {
            add(CellName(*pressed));
        }
        if (m_computerStone) {
            add(std::string(kComputer) + coordinate(*m_computerStone));
        }
        if (m_statusChange) {
            add(*m_statusChange);
        }
    }
    m_statusChange.reset();
    m_computerStone.reset();
    if (m_grid && !message.empty()) {
        m_grid->announce(message);
    }
}
