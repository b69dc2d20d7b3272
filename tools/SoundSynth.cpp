#include "SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

std::size_t frames(double seconds) {
    return static_cast<std::size_t>(seconds * SoundSynth::rate);
}

// SplitMix64: a fixed, portable sequence, unlike the standard distributions whose
// output differs between library implementations.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : m_state(seed) {}

    double next() {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    std::uint64_t m_state;
};

struct Mode {
    double frequency;
    double decaySeconds;
    double amplitude;
};

// A resonance curve used to shape the harmonics of a voice: the gain of a
// formant of centre f0 and bandwidth bw at frequency f.
double formantGain(double f, double f0, double bw) {
    const double d = (f - f0) / bw;
    return 1.0 / (1.0 + d * d);
}

// Harmonics of a gliding pitch cross the band limit one by one; fading them out
// over the last kilohertz keeps each crossing from ticking.
constexpr double bandLimit = 6000.0;
double bandEdge(double f) {
    return std::clamp((bandLimit - f) / 1000.0, 0.0, 1.0);
}

} // namespace

void SoundSynth::normalize(std::vector<double>& samples, double target) {
    double maxAbs = 0.0;
    for (const double s : samples) {
        maxAbs = std::max(maxAbs, std::abs(s));
    }
    if (maxAbs <= 0.0) {
        return;
    }
    const double gain = target / maxAbs;
    for (double& s : samples) {
        s *= gain;
    }
}

void SoundSynth::fadeEdges(std::vector<double>& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t in = std::min(samples.size(), frames(fadeInSeconds));
    const std::size_t out = std::min(samples.size(), frames(fadeOutSeconds));
    // Raised-cosine ramps: neither end starts or stops with a click.
    const auto ramp = [](std::size_t i, std::size_t n) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    };
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= ramp(i, in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[samples.size() - 1 - i] *= ramp(i, out);
    }
}

std::vector<double> SoundSynth::pchin() {
    // A hard stone striking hard wood: a very short bright crack, a few inharmonic
    // modes of the board ringing out quickly, and a small low knock of the board's body.
    constexpr std::array<Mode, 7> modes{{
        {196.0, 0.030, 0.45},
        {905.0, 0.050, 0.80},
        {1530.0, 0.032, 0.70},
        {2410.0, 0.024, 0.60},
        {3370.0, 0.016, 0.45},
        {4630.0, 0.010, 0.35},
        {6250.0, 0.006, 0.30},
    }};
    std::vector<double> out(frames(0.26));
    NoiseSource noise(0x5EED0001);
    double highPassed = 0.0;
    double previousNoise = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0.0;
        for (const Mode& m : modes) {
            v += m.amplitude * std::exp(-t / m.decaySeconds) * std::sin(twoPi * m.frequency * t);
        }
        // The crack: white noise through a one-pole high-pass, gone within a few milliseconds.
        const double n = noise.next();
        highPassed = 0.6 * (highPassed + n - previousNoise);
        previousNoise = n;
        v += 1.1 * highPassed * std::exp(-t / 0.0022);
        out[i] = v;
    }
    fadeEdges(out, 0.0004, 0.03);
    normalize(out, peak);
    return out;
}

std::vector<double> SoundSynth::boo() {
    // A low buzzer: a band-limited square-ish wave whose pitch sags a little,
    // with a soft onset and release so it grumbles rather than snaps.
    std::vector<double> out(frames(0.46));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 146.0 - 16.0 * (t / 0.46) + 1.5 * std::sin(twoPi * 9.0 * t);
        phase += twoPi * f / rate;
        double v = 0.0;
        for (int k = 1; k * f < bandLimit; k += 2) {
            v += bandEdge(k * f) * std::sin(k * phase) / std::pow(k, 1.35);
        }
        v += 0.35 * std::sin(0.5 * phase); // a sub-octave for weight
        out[i] = v;
    }
    fadeEdges(out, 0.015, 0.09);
    // A steady buzz is much denser than a click or a chime: a lower peak keeps it
    // from sounding louder than the others.
    normalize(out, peak * 0.6);
    return out;
}

std::vector<double> SoundSynth::pinpon() {
    // A door chime, high then low a major third apart (A5, F5): each strike is a
    // sine with a quickly fading bright overtone, like a struck metal bar.
    struct Strike {
        double start;
        double frequency;
        double decaySeconds;
    };
    constexpr std::array<Strike, 2> strikes{{{0.0, 880.0, 0.28}, {0.27, 698.46, 0.34}}};
    std::vector<double> out(frames(0.95));
    for (const Strike& s : strikes) {
        for (std::size_t i = frames(s.start); i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate - s.start;
            const double attack = std::min(1.0, t / 0.004);
            const double body = std::exp(-t / s.decaySeconds);
            double v = std::sin(twoPi * s.frequency * t);
            v += 0.30 * std::exp(-t / 0.05) * std::sin(twoPi * s.frequency * 3.93 * t);
            v += 0.12 * std::exp(-t / 0.12) * std::sin(twoPi * s.frequency * 2.0 * t);
            out[i] += attack * body * v;
        }
    }
    fadeEdges(out, 0.0, 0.12);
    normalize(out, peak);
    return out;
}

std::vector<double> SoundSynth::wea() {
    // A voice-like "wee-ah": a buzzy source whose harmonics are weighted by three
    // formants that glide from the vowel "i" to the vowel "a" while the pitch
    // falls, with a vibrato that grows as the voice gives up.
    constexpr double length = 0.82;
    struct Vowel {
        std::array<double, 3> formants;
    };
    constexpr Vowel ee{{300.0, 2300.0, 3000.0}};
    constexpr Vowel ah{{760.0, 1220.0, 2600.0}};
    constexpr std::array<double, 3> bandwidths{90.0, 140.0, 220.0};
    constexpr std::array<double, 3> formantLevels{1.0, 0.65, 0.3};

    std::vector<double> out(frames(length));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = t / length;
        // Vowel morph: "ee" held briefly, then a quick slide into a long "ah".
        const double morph = std::clamp((x - 0.12) / 0.25, 0.0, 1.0);
        const double smooth = morph * morph * (3.0 - 2.0 * morph);
        // Pitch: from about 560 Hz down to 190 Hz, falling fastest in the middle.
        const double fall = 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(1.0, x * 1.15));
        const double vibrato = 1.0 + (0.008 + 0.035 * x) * std::sin(twoPi * 6.5 * t);
        const double f = (560.0 - 370.0 * fall) * vibrato;
        phase += twoPi * f / rate;

        std::array<double, 3> formants{};
        for (std::size_t k = 0; k < formants.size(); ++k) {
            formants[k] = ee.formants[k] + (ah.formants[k] - ee.formants[k]) * smooth;
        }
        double v = 0.0;
        double energy = 0.0;
        for (int h = 1; h * f < bandLimit; ++h) {
            const double fh = h * f;
            double gain = 0.0;
            for (std::size_t k = 0; k < formants.size(); ++k) {
                gain += formantLevels[k] * formantGain(fh, formants[k], bandwidths[k]);
            }
            const double a = bandEdge(fh) * gain / h;
            v += a * std::sin(h * phase);
            energy += a * a;
        }
        // A formant sweeping across a harmonic would make the level jump; dividing by
        // the harmonics' total power keeps the loudness on a planned arc instead: a
        // bright "wee", the loudest point where it breaks into "ah", then dying away.
        const double arc =
            0.8 + 0.2 * std::sin(std::numbers::pi * std::min(1.0, x / 0.6)) - 0.35 * std::max(0.0, x - 0.6);
        out[i] = energy > 0.0 ? arc * v / std::sqrt(energy) : 0.0;
    }
    fadeEdges(out, 0.025, 0.2);
    // A dense, steady voice: a little below the common peak to sound as loud as the chime.
    normalize(out, peak * 0.8);
    return out;
}

std::vector<SoundSynth::Sound> SoundSynth::all() {
    return {
        {"Pchin.aiff", pchin()},
        {"Boo.aiff", boo()},
        {"Pinpon.aiff", pinpon()},
        {"Wea.aiff", wea()},
    };
}
