#include "WoodGrain.h"

#include <algorithm>
#include <cmath>

WoodGrain::Palette WoodGrain::kaya() {
    return {QColor(240, 196, 118), QColor(200, 136, 62), 7.5, 0.8};
}

WoodGrain::Palette WoodGrain::honey() {
    return {QColor(232, 180, 106), QColor(184, 116, 52), 5.0, 0.7};
}

WoodGrain::WoodGrain(std::uint32_t seed, Palette palette) : m_noise(seed), m_palette(palette) {}

QColor WoodGrain::colorAt(double x, double y) const {
    const Palette& p = m_palette;
    // The grain wanders slowly sideways as it runs down the board.
    const double meander = (m_noise.fbm(x * 0.004, y * 0.0011, 3) - 0.5) * 70.0;
    const double u = x + meander;
    // Growth rings: uneven spacing, so the lines bunch and spread like real wood.
    const double ring = u / p.lineSpacing + 2.2 * m_noise.fbm(u * 0.018, 5.0 + y * 0.0008, 3);
    const double f = ring - std::floor(ring);
    const double dist = std::min(std::abs(f - 0.8), 1.0 - std::abs(f - 0.8));
    // A narrow dark core with a soft shoulder on the side where the ring closes.
    const double core = std::exp(-std::pow(dist / 0.07, 2.0));
    const double shoulder = f < 0.8 ? std::exp(-std::pow((0.8 - f) / 0.3, 2.0)) * 0.35 : 0.0;
    const double strength = 0.45 + 0.55 * m_noise.value(std::floor(ring) * 0.37, y * 0.004);
    const double late = std::clamp((core + shoulder) * strength * p.contrast, 0.0, 1.0);

    // Fibres: fine streaks along the grain.
    const double fibre = (m_noise.fbm(x * 0.8, y * 0.025, 2) - 0.5) * 2.0;
    // Broad drift of colour across the plank.
    const double drift = (m_noise.fbm(x * 0.005 + 40.0, y * 0.004, 4) - 0.5) * 2.0;

    const auto mix = [&](double a, double b) { return a + (b - a) * late; };
    const double shade = 1.0 + 0.045 * drift + 0.03 * fibre * p.contrast;
    const double r = mix(p.early.redF(), p.late.redF()) * shade;
    const double g = mix(p.early.greenF(), p.late.greenF()) * shade;
    const double b = mix(p.early.blueF(), p.late.blueF()) * (shade - 0.01 * drift);
    return QColor::fromRgbF(static_cast<float>(std::clamp(r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(b, 0.0, 1.0)));
}

void WoodGrain::fill(QImage& image, const QRect& area, QPointF origin, double scale) const {
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Two samples per pixel across the grain soften the thin lines without blurring them.
            const double wx = origin.x() + x / scale;
            const double wy = origin.y() + (y + 0.5) / scale;
            const QColor a = colorAt(wx + 0.25 / scale, wy);
            const QColor b = colorAt(wx + 0.75 / scale, wy);
            line[x] = qRgba((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                            (a.blue() + b.blue() + 1) / 2, 255);
        }
    }
}
