#pragma once

#include "engine/BoardView.h"
#include "engine/StoneColor.h"

#include <cstdint>
#include <functional>
#include <string>

// The five-in-a-row engine. It works on the board only through a BoardView, so the
// board window hosts it over its cells while tests run whole games on a plain model.
//
// @code
//   PlainBoard board;                  // any BoardView
//   GameEngine engine(board);
//   engine.OpenGame();                 // black on the centre, game on
//   engine.Stone_MouseDown(113, 0, 0); // the user's press; the computer answers at once
// @endcode
//
// Data passes between the steps as delimited text records, read back by 1-based field:
// a line string is one digit per cell; a pattern tuple is four patterns joined by ","
// (Horizontal, Diagonal, Vertical, AntiDiagonal); a line report is the four line
// strings joined by ",", then ";", then the pattern tuple.
class GameEngine {
public:
    explicit GameEngine(BoardView& view);
    virtual ~GameEngine() = default;

    // The random source of the random move: a double in [0, 1).
    std::function<double()> Rnd;

    // Game state. Names follow the board window's properties.
    bool playing = false;
    std::string lineString;      // the four line strings through the user's last stone
    std::string selectString;    // the pattern tuple of the user's last stone (white patterns)
    std::string putAbleStone;    // empty cells next to a stone, each followed by ","
    std::string noStringAll;     // cells where black would form a pattern, each followed by ";"
    std::string selectStringAll; // their pattern tuples (black patterns), each followed by ";"
    std::int64_t oldThree = 0;   // a postponed block of a white three; 0 means none

    // The start of a game when the window opens: black on the centre, game on.
    void OpenGame();
    // The engine's side of the new-game button, in the button's order of steps.
    void NewGame();

    // One press on a cell: the whole turn, the computer's answer included.
    bool Stone_MouseDown(CellIndex k, std::int64_t x, std::int64_t y);

    // Board, lines and patterns.
    std::string Caluculate(CellIndex cell, std::int64_t side) const;
    static std::int64_t ReturnPut(CellIndex cell, std::int64_t dir, std::int64_t pos);
    void StonePut(CellIndex cell, std::int64_t side);
    static std::string SearchString(std::string_view line, std::int64_t side);

    // Neighbourhood rule and candidate report.
    bool PutAble(CellIndex cell, std::int64_t mode) const;
    std::string CaluculateAll(std::int64_t side);

    // The rules and the computer's stages, in the order a turn runs them.
    bool Check33(CellIndex cell);
    bool ThinkMac0(CellIndex cell); // end of game
    bool ThinkMac1(CellIndex cell); // defence and postponed block
    bool ThinkMac2(CellIndex cell); // attack with a four
    bool ThinkMac3(CellIndex cell); // attack with a four or a three
    bool ThinkMac4(CellIndex cell); // random move

private:
    BoardView& m_view;

    void putBlack(CellIndex cell);
    bool attackScan(bool withThrees);
    CellIndex blockingCell(CellIndex cell, std::int64_t field, std::string_view pattern, std::string_view key,
                           std::int64_t offset) const;
};
