#pragma once

#include "engine/BoardView.h"
#include "engine/GameEngine.h"
#include "gui/CellGrid.h"
#include "gui/ControlArray.h"
#include "gui/Label.h"
#include "gui/Timer.h"
#include "gui/Window.h"
#include "window/BoardCursor.h"
#include "window/ButtonCanvas.h"
#include "window/CustomSulider.h"
#include "window/StoneCV.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The board window: a 650 × 680 window without a title bar holding the board picture,
// the 225 cells, the status label, four picture buttons, the opacity slider and the
// timer of the puff of smoke. It is also the game's home: it hosts the engine, whose
// state and methods are the window's own, and shows the engine's effects on its cells.
//
// @code
//   MW& board = MW::Instance(); // built, opened and shown on the first request
//   board.Stone(112)->value;    // 1: the computer's first stone
// @endcode
class MW : public gui::Window, private BoardView, public GameEngine {
public:
    MW();

    // The single board window: built and shown by the first request; later requests,
    // including those made while it is being built, return the same window.
    static MW& Instance();

    std::int64_t poofCount = 0; // the next frame of the puff of smoke
    std::int64_t downX = 0;     // the last press on the background, window coordinates
    std::int64_t downY = 0;
    double doubleClick = 0.0; // Ticks at the last press on the background

    gui::ControlArray<gui::Label> Lavels{"Lavels"};
    gui::ControlArray<StoneCV> Stone{"Stone"};
    gui::Timer* poofTimer = nullptr;
    gui::ControlArray<ButtonCanvas> BCanvas{"BCanvas"};
    CustomSulider* CustomSulider1 = nullptr;

    // The cells.
    bool Stone_MouseDown(StoneCV& cell, std::int64_t x, std::int64_t y);
    void Stone_MouseDrag(StoneCV& cell, std::int64_t x, std::int64_t y);
    void Stone_MouseUp(StoneCV& cell, std::int64_t x, std::int64_t y);
    void Stone_Paint(StoneCV& cell, gui::Graphics& g, const std::vector<gui::Rect>& areas);
    void Stone_Open(StoneCV& cell);

    void poofTimer_Action(gui::Timer& timer);

    // The picture buttons: 0 close, 1 minimise, 2 inert, 3 new game.
    void BCanvas_Open(ButtonCanvas& button);
    bool BCanvas_MouseDown(ButtonCanvas& button, std::int64_t x, std::int64_t y);
    void BCanvas_MouseUp(ButtonCanvas& button, std::int64_t x, std::int64_t y);
    void BCanvas_MouseEnter(ButtonCanvas& button);
    void BCanvas_MouseExit(ButtonCanvas& button);

    void CustomSulider1_Open(CustomSulider& slider);
    void CustomSulider1_ValueChange(CustomSulider& slider);

    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override;
    void Event_MouseUp(std::int64_t x, std::int64_t y) override;
    void Event_Paint(gui::Graphics& g, const std::vector<gui::Rect>& areas) override;

    // Playing by keyboard (MWKeys.cpp). The board's cursor and its keys; a focused
    // button is pushed with Space or Return; the slider moves with the arrows, Home and
    // End; Ctrl+N starts a new game as the reset button does.
    const BoardCursor& Cursor() const { return m_cursor; }
    bool Board_KeyDown(const gui::KeyPress& key);
    bool BCanvas_KeyDown(ButtonCanvas& button, const gui::KeyPress& key);
    bool CustomSulider1_KeyDown(CustomSulider& slider, const gui::KeyPress& key);
    bool Event_KeyDown(const gui::KeyPress& key) override;
    // What a screen reader reads for a cell: its coordinate (columns A to O from the
    // left, rows 1 to 15 from the bottom) and what lies on it, e.g. "H8 黒".
    std::string CellName(CellIndex cell) const;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void setUpKeyboard();
    void pushButton(ButtonCanvas& button);
    void showCursor();
    // Has a screen reader say what the last turn or new game changed: the pressed
    // cell, the computer's stone and the new status text.
    void speakChanges(std::optional<CellIndex> pressed);

    BoardCursor m_cursor;
    std::unique_ptr<gui::CellGrid> m_grid;
    std::optional<CellIndex> m_lastStone;      // the last stone placed, for the cursor
    std::optional<CellIndex> m_computerStone;  // black's stone since the last speech
    std::optional<std::string> m_statusChange; // the status text since the last speech

    void createCell(std::int64_t i);
    void createButton(std::int64_t index, std::int64_t left, std::int64_t top, std::int64_t width,
                      std::int64_t height, gui::Ref<gui::Picture> picture);
    static void applyLabelSettings(gui::Label& label);

    // The engine's view of the board: the cells, the status label and the sounds.
    std::int64_t cellValue(CellIndex cell) const override;
    void setCellValue(CellIndex cell, std::int64_t value) override;
    void setCellBackdrop(CellIndex cell, CellPicture picture) override;
    void refreshCell(CellIndex cell) override;
    void setStatusText(std::string_view text) override;
    void playSound(SoundName sound) override;
    void showPoofAnimation(std::int64_t x, std::int64_t y) override;
    std::int64_t windowWidth() const override;
    std::int64_t windowHeight() const override;
};
