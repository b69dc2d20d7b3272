/*
 * Turns integer lattice points into fixed numbers in 0 .. 1, blends the four around any point into
 * smooth value noise, and sums octaves of that into fractal noise. Every result depends only on
 * the seed and the coordinates.
 */
#include "Noise.h"

#include <cmath>

double Noise::hash(std::int64_t ix, std::int64_t iy) const {
    auto h = static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ULL ^
             static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4FULL ^
             static_cast<std::uint64_t>(m_seed) * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    h *= 0x94D049BB133111EBULL;
    h ^= h >> 29;
    // The top 53 bits divided by 2^53 give a double in [0, 1), and a double holds that value
    // exactly.
    return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

double Noise::value(double x, double y) const {
    // floor rather than a cast, so x = -0.25 lands in cell -1 with tx = 0.75, and negative
    // coordinates blend as smoothly as positive ones.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    // Quintic fade: no visible creases along the lattice lines.
    const double sx = tx * tx * tx * (tx * (tx * 6.0 - 15.0) + 10.0);
    const double sy = ty * ty * ty * (ty * (ty * 6.0 - 15.0) + 10.0);
    const double a = hash(ix, iy);
    const double b = hash(ix + 1, iy);
    const double c = hash(ix, iy + 1);
    const double d = hash(ix + 1, iy + 1);
    const double top = a + (b - a) * sx;
    const double bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

double Noise::fbm(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattice points of the octaves never line up.
        sum += weight * value(x + 31.7 * i, y - 17.3 * i);
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the result in 0 .. 1: three octaves weigh 0.5 + 0.25 +
    // 0.125 = 0.875, and the sum is scaled back by that.
    return sum / total;
}
