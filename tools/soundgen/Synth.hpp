#pragma once
// Building blocks of the sound generator: a mono sample buffer, oscillators, envelopes,
// filters and seeded noise. Everything is computed in double precision from fixed seeds, so
// the same recipe gives the same bytes on every run.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;  // samples per second: enough for phone speakers, half the bytes
constexpr double kPi = 3.14159265358979323846;

using Fn = std::function<double(double)>;  // a value over time in seconds

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double hz(double midi);

// A seeded generator of white noise in [-1, 1).
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    explicit Noise(std::string_view name);
    double next();
    double range(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

private:
    uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; saw and square are smoothed at their steps (polyBLEP) so
// high notes do not alias.
class Osc {
public:
    explicit Osc(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    double next(double freq);

private:
    Wave wave_;
    double phase_;
};

// A second-order filter (the usual cookbook forms); set() may be called every sample.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double freq, double q) : kind_(kind) { set(freq, q); }
    void set(double freq, double q);
    double run(double x);

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// ---- envelopes (gain over time since the sound began)

// Rises linearly over attack seconds, then decays by e every decay seconds.
Fn perc(double attack, double decay);
// Rises over attack, holds, then falls linearly to 0 by the end of length.
Fn gate(double attack, double length, double release);
// Linear from a to b over length seconds, then b.
Fn ramp(double a, double b, double length);
// Exponential glide from a to b over length seconds, then b (for frequencies).
Fn glide(double a, double b, double length);

struct Partial {
    double ratio;  // of the fundamental
    double gain;
    double decay;  // seconds per e of decay
};

// A sound under construction: a fixed-length mono buffer and its own noise.
class Clip {
public:
    Clip(std::string name, double seconds);

    const std::string& name() const { return name_; }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    std::vector<double>& samples() { return samples_; }
    Noise& noise() { return noise_; }

    // Adds f(t) from start for dur seconds, t counted from start; samples past the end wrap
    // around when wrap is set (a seamless loop), else are dropped.
    void add(double start, double dur, const std::function<double(double)>& f);
    void setWrap(bool wrap) { wrap_ = wrap; }

    // A tone of the given wave with a frequency and a gain over time.
    void tone(double start, double dur, Wave wave, const Fn& freq, const Fn& env, double gain);
    // Struck metal, glass or wood: sine partials, each with its own decay.
    void struck(double start, double dur, double freq, const std::vector<Partial>& partials,
                double gain);
    // Noise through a band-pass whose centre moves over time; q sets the width.
    void noiseBand(double start, double dur, const Fn& centre, double q, const Fn& env,
                   double gain);
    // Noise through a low-pass (muffled thuds) or a high-pass (hiss, cymbals).
    void noiseFiltered(double start, double dur, Biquad filter, const Fn& env, double gain);
    // A crowd: many voices of slightly different pitch, with the breath of many more (breath
    // 0 is voices only, 1 an even mix of voice and breath).
    void crowd(double start, double dur, const Fn& pitch, std::vector<double> formants,
               const Fn& env, double gain, int voices, double breath);

    // Smooths the first and last milliseconds against clicks, then scales the peak to peak.
    void finish(double peak, bool fadeEdges = true);
    // 16-bit mono PCM WAV bytes.
    std::string wav() const;

private:
    std::string name_;
    std::vector<double> samples_;
    Noise noise_;
    bool wrap_ = false;
};

}  // namespace soundgen
