/*
 * Names the eight texts the status label can show, as string_views over literals; All gathers them
 * in declaration order.
 */
#pragma once

#include <array>
#include <string_view>

// The status label's texts, exactly as the player sees them.
namespace StatusText {
inline constexpr std::string_view GameStart = "黒が先手です";
inline constexpr std::string_view BlackToMove = "黒番！！";
inline constexpr std::string_view DoubleThree = "33ですよ！！";
inline constexpr std::string_view UserWins = "あなたの勝ちです！！";
inline constexpr std::string_view MacWinsByOverline = "マックの勝ちです。参ったか！！";
inline constexpr std::string_view MacWinsByFive = "マックの勝ちです、参ったか！！";
inline constexpr std::string_view WhiteToMoveAfterDefence = "白番ですよ1！！";
inline constexpr std::string_view WhiteToMove = "白番ですよ！！";

// A new text must be added here as well, with the array's size raised to match.
inline constexpr std::array<std::string_view, 8> All = {
    GameStart, BlackToMove, DoubleThree, UserWins, MacWinsByOverline, MacWinsByFive, WhiteToMoveAfterDefence,
    WhiteToMove};
} // namespace StatusText
