#pragma once

#include "Noise.h"

#include <QColor>
#include <QImage>
#include <QRect>

// Procedural wood with straight, close grain (the quarter-sawn look prized for
// game boards): fine dark late-wood lines running down the picture, wandering a
// little, over a warm ground with soft fibres and broad colour drift.
class WoodGrain {
public:
    struct Palette {
        QColor early;       // the light ground between the grain lines
        QColor late;        // the darker grain lines
        double lineSpacing; // average distance of the grain lines, in pixels
        double contrast;    // 0 .. 1: how strongly the lines and fibres show
    };

    static Palette kaya();  // the board: pale golden yellow
    static Palette honey(); // the wooden button: a little deeper and warmer

    WoodGrain(std::uint32_t seed, Palette palette);

    QColor colorAt(double x, double y) const;
    // Fills the rectangle of the image; (x, y) of the wood start at origin, so two
    // pictures can show different parts of the same plank. At a scale of 2 each pixel
    // is half as wide: the same plank, its grain drawn at twice the resolution.
    void fill(QImage& image, const QRect& area, QPointF origin = {}, double scale = 1.0) const;

private:
    Noise m_noise;
    Palette m_palette;
};
