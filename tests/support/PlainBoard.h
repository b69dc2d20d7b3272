#pragma once

#include "engine/BoardView.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A board without a window: it holds the cell codes and pictures and records every
// effect the engine has, in order, so tests can compare sounds and texts exactly.
class PlainBoard : public BoardView {
public:
    struct Poof {
        std::int64_t x;
        std::int64_t y;
        bool operator==(const Poof&) const = default;
    };

    std::array<std::int64_t, kCellCount> values{};
    std::array<CellPicture, kCellCount> pictures{};
    std::vector<std::string> texts;
    std::vector<SoundName> sounds;
    std::vector<Poof> poofs;
    std::vector<CellIndex> refreshes;
    std::int64_t width = 650;
    std::int64_t height = 680;
    // Sounds that "failed to load": playing one throws, as the real window does.
    std::vector<SoundName> missingSounds;

    // A board from 15 rows of '.', 'X' (black) and 'O' (white); blanks are ignored.
    static PlainBoard fromPicture(std::string_view picture);

    std::int64_t cellValue(CellIndex cell) const override { return values.at(static_cast<std::size_t>(cell)); }
    void setCellValue(CellIndex cell, std::int64_t value) override { values.at(static_cast<std::size_t>(cell)) = value; }
    void setCellBackdrop(CellIndex cell, CellPicture picture) override {
        pictures.at(static_cast<std::size_t>(cell)) = picture;
    }
    void refreshCell(CellIndex cell) override { refreshes.push_back(cell); }
    void setStatusText(std::string_view text) override { texts.emplace_back(text); }
    void playSound(SoundName sound) override;
    void showPoofAnimation(std::int64_t x, std::int64_t y) override { poofs.push_back({x, y}); }
    std::int64_t windowWidth() const override { return width; }
    std::int64_t windowHeight() const override { return height; }

    void clearRecords();
    // The 225 cell codes as digits, cell 0 first.
    std::string digits() const;
    int count(std::int64_t value) const;
};

struct MissingSound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view soundName(SoundName s);
