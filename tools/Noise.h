#pragma once

#include <cstdint>

// Smooth 2-D value noise from a hash of the lattice point, so a picture drawn with
// the same seed is the same on every machine (no library random engines involved).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    // A smooth value in 0 .. 1, one lattice cell per unit of x and y.
    double value(double x, double y) const;
    // Octaves of value() at doubling frequency and halving weight, still in 0 .. 1.
    double fbm(double x, double y, int octaves) const;
    // A fixed pseudo-random number in 0 .. 1 for an integer pair: for scattering details.
    double hash(std::int64_t ix, std::int64_t iy) const;

private:
    std::uint32_t m_seed;
};
