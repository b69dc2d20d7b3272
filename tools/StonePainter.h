#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

// Go stones: a black slate stone with a soft sheen and a white shell stone with
// faint growth lines, each lit from the top left and casting a soft shadow down
// and to the right. Used for the board's stones, the slider's knob and the icon.
class StonePainter {
public:
    enum class Color { Black, White };

    // Paints a stone with its shadow centred at `centre` into an existing picture,
    // in the picture's pixels. `scale` is how many of them make one pixel of the
    // window: 2 in a picture drawn for a HiDPI screen.
    static void paint(QImage& target, Color color, QPointF center, double radius, int scale = 1);
    // A cell's picture: the stone centred on the pixel where the grid lines cross.
    static QImage cell(Color color, int scale);

private:
    static void paintBody(QPainter& p, Color color, QPointF c, double r, int scale);
};
