#pragma once

#include <QImage>

#include <array>

// The board window's whole background and the application's icon.
//
// The window has no frame of its own, so its background picture is the window:
// a kaya board with a chamfered edge all round, the 15 x 15 grid with its five
// star points, and below the board a calm paper panel that carries the status
// text, the opacity slider with its grey scale caption and the new-game button.
class BoardPainter {
public:
    static constexpr int width = 650;
    static constexpr int height = 680;
    static constexpr int lines = 15;
    static constexpr int spacing = 40;
    // The pixel of the first grid line: cells are 40 x 40 from (25, 20), and the
    // lines run through their middles.
    static constexpr int firstLineX = 45;
    static constexpr int firstLineY = 40;

    // At `scale` times the window's size: 1, or 2 for a HiDPI screen, where every line
    // is drawn twice as wide and the wood and paper at twice the resolution.
    static QImage background(int scale);
    // The application's icon, drawn for a square of `pixels`: from 48 pixels up the
    // board of the 256-pixel icon, below that a plainer board whose few lines fall on
    // whole pixels, so the grid and the stones still read at 16.
    static QImage icon(int pixels);
    // The sizes a desktop's icon theme asks for.
    static constexpr std::array<int, 9> iconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
};
