// The background music: an upbeat 24-second loop at 120 beats a minute, twelve bars of the
// chords C, G, Am, F three times over. The drums and bass run throughout; the second pass adds
// the tune, the third an arpeggio. Notes that ring past the end wrap around to the start, so
// the loop has no seam.
#include <cmath>

#include "Recipes.hpp"

namespace soundgen {
namespace {

using K = Biquad::Kind;

constexpr double kBeat = 0.5;        // seconds
constexpr double kStep = kBeat / 4;  // a sixteenth
constexpr double kBar = kBeat * 4;
constexpr int kBars = 12;

struct Chord {
    double bass;                // MIDI note of the root, low
    std::vector<double> notes;  // the pad's voicing
};
const Chord kChords[4] = {
    {36, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {45, {57, 60, 64}},  // Am
    {41, {57, 60, 65}},  // F
};

struct Note {
    int step;    // sixteenth within the four bars
    int length;  // in sixteenths
    double midi;
};
// The tune over the four chords.
const Note kTune[] = {
    {0, 2, 76},  {2, 2, 79},  {4, 3, 84},  {7, 1, 79},  {8, 2, 76},  {10, 2, 74}, {12, 4, 76},
    {16, 2, 74}, {18, 2, 79}, {20, 3, 83}, {23, 1, 81}, {24, 2, 79}, {26, 2, 74}, {28, 4, 79},
    {32, 2, 84}, {34, 2, 83}, {36, 3, 81}, {39, 1, 79}, {40, 2, 76}, {42, 2, 79}, {44, 4, 81},
    {48, 2, 81}, {50, 2, 79}, {52, 2, 77}, {54, 2, 76}, {56, 2, 74}, {58, 2, 76}, {60, 4, 79},
};

void kick(Clip& c, double at) {
    c.tone(at, 0.3, Wave::Sine, glide(130, 45, 0.08), perc(0.002, 0.09), 0.9);
}

void clap(Clip& c, double at) {
    for (double echo : {0.0, 0.012, 0.024})  // a clap is a few hands, not one
        c.noiseBand(
            at + echo, 0.2, [](double) { return 1500.0; }, 1.2, perc(0.001, 0.04), 0.35);
    c.tone(at, 0.1, Wave::Triangle, glide(220, 160, 0.05), perc(0.001, 0.03), 0.25);
}

void hat(Clip& c, double at, double gain) {
    c.noiseFiltered(at, 0.06, Biquad(K::HighPass, 7000, 0.7), perc(0.0005, 0.012), gain);
}

void drums(Clip& c) {
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const double at = beat * kBeat;
        kick(c, at);
        if (beat % 2 == 1) clap(c, at);
        hat(c, at + 2 * kStep, 0.22);  // the off-beat drives it
        hat(c, at + kStep, 0.07);
        hat(c, at + 3 * kStep, 0.07);
    }
}

void bass(Clip& c) {
    const int pattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};  // eighths, from the root
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar % 4];
        for (int i = 0; i < 8; ++i) {
            const double at = bar * kBar + i * 2 * kStep;
            const double f = hz(chord.bass + pattern[i]);
            c.add(at, 0.3,
                  [osc = Osc(Wave::Saw), lp = Biquad(K::LowPass, 500, 1.2), env = perc(0.004, 0.12),
                   f](double t) mutable { return 0.32 * env(t) * lp.run(osc.next(f)); });
        }
    }
}

// Held chords that duck under each kick, the pulse of dance music.
void pad(Clip& c) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (double n : kChords[bar % 4].notes) {
            for (double detune : {-0.06, 0.06}) {
                c.add(bar * kBar, kBar + 0.3,
                      [osc = Osc(Wave::Saw), lp = Biquad(K::LowPass, 1400, 0.8),
                       env = gate(0.15, kBar + 0.3, 0.35), f = hz(n + detune)](double t) mutable {
                          const double sinceKick = std::fmod(t, kBeat);
                          const double duck = 1.0 - 0.6 * std::exp(-sinceKick / 0.1);
                          return 0.05 * env(t) * duck * lp.run(osc.next(f));
                      });
            }
        }
    }
}

void lead(Clip& c, double from, double octave) {
    for (const Note& n : kTune) {
        const double at = from + n.step * kStep;
        const double dur = n.length * kStep;
        const double f = hz(n.midi + octave);
        c.add(at, dur,
              [sq = Osc(Wave::Square), sine = Osc(Wave::Sine), lp = Biquad(K::LowPass, 3200, 0.7),
               env = gate(0.005, dur, 0.06), f](double t) mutable {
                  const double vibrato = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t);
                  return 0.16 * env(t) *
                         lp.run(0.5 * sq.next(f * vibrato) + sine.next(f * vibrato));
              });
    }
}

void arpeggio(Clip& c, double from) {
    for (int bar = 0; bar < 4; ++bar) {
        const auto& notes = kChords[bar].notes;
        for (int i = 0; i < 16; ++i) {
            const double n = notes[static_cast<size_t>(i) % notes.size()] + 12 * ((i / 3) % 2);
            c.struck(from + bar * kBar + i * kStep, 0.4, hz(n + 12),
                     {{1, 1, 0.1}, {2, 0.3, 0.05}, {3, 0.1, 0.03}}, 0.09);
        }
    }
}

// A simple echo that wraps around the loop: three-sixteenths apart, twice.
void echo(Clip& c, std::vector<double> dry) {
    auto& s = c.samples();
    const size_t n = s.size();
    const size_t gap = static_cast<size_t>(std::lround(3 * kStep * kRate));
    for (size_t i = 0; i < n; ++i)
        s[i] += 0.3 * dry[(i + n - gap) % n] + 0.12 * dry[(i + 2 * n - 2 * gap) % n];
}

void compose(Clip& c) {
    c.setWrap(true);
    drums(c);
    bass(c);
    pad(c);
    std::vector<double> before = c.samples();
    lead(c, 4 * kBar, 0);
    lead(c, 8 * kBar, 0);
    arpeggio(c, 8 * kBar);
    std::vector<double> melodic(c.samples().size());
    for (size_t i = 0; i < melodic.size(); ++i) melodic[i] = c.samples()[i] - before[i];
    echo(c, melodic);  // the tune and arpeggio echo; the drums stay dry
}

}  // namespace

Recipe musicRecipe() { return {"music/bg", kBars * kBar, compose, 0.7, true}; }

}  // namespace soundgen
