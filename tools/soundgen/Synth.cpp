/*
 * Turns recipe calls into audio: Clip's methods mix sounds into one buffer of samples, and wav()
 * encodes that buffer. Each sound method wraps oscillators, filters and envelopes in a function of
 * time and hands it to Clip::add, which calls it sample by sample and sums the result, so sounds
 * overlap freely. Noise-based sounds draw from the clip's single generator, seeded from its name,
 * so adding or reordering them changes the noise in those that follow. finish() belongs after the
 * last sound and before wav().
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// ---------------------------------------------------------------- noise

Noise::Noise(std::string_view name) : Noise(0) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a of the clip's name
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    state_ = h;
}

double Noise::next() {
    // splitmix64: fast, and the same sequence on every platform
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits give 0 to just under 2 after the division, so the result reaches -1 but
    // never 1.
    return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;  // 2^52
}

// ---------------------------------------------------------------- oscillator

namespace {
// Removes the step of a discontinuity spread over one sample either side.
double polyBlep(double t, double dt) {
    // t is the phase since the step and dt the phase per sample. Just after a wrap the saw is -1
    // and this returns -1; subtracting it gives 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Osc::next(double freq) {
    // Capping the advance at half a cycle lets the single subtraction below bring the phase back
    // under 1.
    const double dt = std::min(freq / kRate, 0.5);
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2.0 * kPi * phase_);
            break;
        case Wave::Triangle:
            out = 1.0 - 4.0 * std::abs(phase_ - 0.5);
            break;
        case Wave::Saw:
            out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
            break;
        case Wave::Square: {
            out = phase_ < 0.5 ? 1.0 : -1.0;
            out += polyBlep(phase_, dt);
            // The square falls at phase 0.5, so shifting by half a cycle puts that step at 0,
            // where polyBlep expects it; the sign flips because this step goes down.
            out -= polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

// ---------------------------------------------------------------- filter

void Biquad::set(double freq, double q) {
    // Stays below half the sample rate: the ceiling is 9922.5 Hz against 11025.
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    const double w = 2.0 * kPi * freq / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0 - c) / 2.0;
            b1_ = 1.0 - c;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + c) / 2.0;
            b1_ = -(1.0 + c);
            b2_ = b0_;
            break;
        case Kind::BandPass:  // peak gain 1 at the centre
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    // Dividing by a0 here spares run() the division. The stored inputs and outputs are left alone,
    // so a sweep carries on smoothly between calls.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::run(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// ---------------------------------------------------------------- envelopes

Fn perc(double attack, double decay) {
    return [=](double t) {
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

Fn gate(double attack, double length, double release) {
    return [=](double t) {
        // The attack is tested first, so it wins where it overlaps the release. With gate(0.15,
        // 2.3, 0.35) the fall starts at 1.95 s and reaches 0.5 at 2.125 s.
        if (t < attack) return t / attack;
        if (t > length) return 0.0;
        if (t > length - release) return (length - t) / release;
        return 1.0;
    };
}

Fn ramp(double a, double b, double length) {
    return [=](double t) { return t >= length ? b : a + (b - a) * t / length; };
}

Fn glide(double a, double b, double length) {
    // Equal times give equal ratios: glide(130, 45, 0.08) passes about 76.5 Hz at 0.04 s. Both
    // ends must be nonzero and of the same sign.
    return [=](double t) { return t >= length ? b : a * std::pow(b / a, t / length); };
}

// ---------------------------------------------------------------- clip

Clip::Clip(std::string name, double seconds)
    : name_(std::move(name)),
      samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0),
      noise_(name_) {}

void Clip::add(double start, double dur, const std::function<double(double)>& f) {
    const long n = static_cast<long>(samples_.size());
    const long first = std::lround(start * kRate);
    const long count = std::lround(dur * kRate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= n) {
            if (!wrap_) return;
            // In a 24-second loop of 529200 samples, position 529300 lands on 100.
            at %= n;
        }
        // Samples before the clip's start are skipped without calling f, so its oscillators and
        // filters have not advanced when sound begins, though t has.
        if (at < 0) continue;
        samples_[static_cast<size_t>(at)] += f(static_cast<double>(i) / kRate);
    }
}

void Clip::tone(double start, double dur, Wave wave, const Fn& freq, const Fn& env, double gain) {
    Osc osc(wave);
    add(start, dur, [&](double t) { return gain * env(t) * osc.next(freq(t)); });
}

void Clip::struck(double start, double dur, double freq, const std::vector<Partial>& partials,
                  double gain) {
    std::vector<Osc> oscs(partials.size(), Osc(Wave::Sine));
    add(start, dur, [&](double t) {
        const double attack = std::min(1.0, t / 0.001);
        double v = 0.0;
        for (size_t k = 0; k < partials.size(); ++k) {
            const Partial& p = partials[k];
            // A partial at 11025 Hz or above falls silent, since the capped phase then alternates
            // between 0 and 0.5, where the sine is zero.
            v += p.gain * std::exp(-t / p.decay) * oscs[k].next(freq * p.ratio);
        }
        return gain * attack * v;
    });
}

void Clip::noiseBand(double start, double dur, const Fn& centre, double q, const Fn& env,
                     double gain) {
    // A higher q passes a narrower band and so less power, hence the gain growing with its square
    // root: 2 at q 1, 4 at q 4.
    Biquad band(Biquad::Kind::BandPass, centre(0.0), q);
    // The band-pass keeps little of white noise's power: make up for it.
    const double makeUp = std::sqrt(q) * 2.0;
    add(start, dur, [&](double t) {
        band.set(centre(t), q);
        return gain * makeUp * env(t) * band.run(noise_.next());
    });
}

void Clip::noiseFiltered(double start, double dur, Biquad filter, const Fn& env, double gain) {
    add(start, dur, [&](double t) { return gain * env(t) * filter.run(noise_.next()); });
}

void Clip::crowd(double start, double dur, const Fn& pitch, std::vector<double> formants,
                 const Fn& env, double gain, int voices, double breath) {
    struct Voice {
        Osc osc{Wave::Saw};
        double detune, wobbleRate, wobblePhase, level, onset;
    };
    std::vector<Voice> crowd(static_cast<size_t>(voices));
    for (Voice& v : crowd) {
        // Random starting phases keep the voices from lining up. The order of these draws is part
        // of the result, as they share the clip's noise.
        v.osc = Osc(Wave::Saw, noise_.range(0.0, 1.0));
        v.detune = std::pow(2.0, noise_.range(-5.0, 5.0) / 12.0);  // men and women, high and low
        v.wobbleRate = noise_.range(3.0, 7.0);
        v.wobblePhase = noise_.range(0.0, 2.0 * kPi);
        v.level = noise_.range(0.3, 1.0);
        v.onset = noise_.range(0.0, 0.25);  // not all at once
    }
    std::vector<Biquad> voiced, breathed;
    for (double f : formants) {
        voiced.emplace_back(Biquad::Kind::BandPass, f, 4.0);
        breathed.emplace_back(Biquad::Kind::BandPass, f, 1.5);
    }
    // Unrelated voices add in power, not amplitude, so the square root keeps loudness roughly
    // level as voices are added. There must be at least one voice.
    const double perVoice = 1.0 / std::sqrt(static_cast<double>(voices));
    add(start, dur, [&](double t) {
        double sum = 0.0;
        for (Voice& v : crowd) {
            if (t < v.onset) continue;
            const double phase = 2.0 * kPi * v.wobbleRate * t + v.wobblePhase;
            const double wob = 1.0 + 0.02 * std::sin(phase);
            // Swings between 0.2 and 1 at 0.23 of the wobble rate, about 0.7 to 1.6 times a
            // second.
            const double shout = 0.6 + 0.4 * std::sin(phase * 0.23);  // each voice comes and goes
            sum += v.level * shout * v.osc.next(pitch(t) * v.detune * wob);
        }
        sum *= perVoice;
        const double air = noise_.next();
        double out = 0.0;
        for (size_t k = 0; k < voiced.size(); ++k) {
            // Earlier formants weigh more (1, 1/2, 1/3), so their order in the list matters.
            const double weight = 1.0 / static_cast<double>(k + 1);
            out += weight * (voiced[k].run(sum) * 1.6 + breathed[k].run(air) * 1.2 * breath);
        }
        return gain * env(t) * out;
    });
}

void Clip::finish(double peak, bool fadeEdges) {
    const size_t n = samples_.size();
    if (fadeEdges) {
        const size_t in = std::min<size_t>(n / 2, kRate / 1000);  // 1 ms
        // 10 ms, or a twentieth of the clip up to 80 ms: a ring may still sound at the end
        const size_t out =
            std::min<size_t>(n / 2, std::clamp<size_t>(n / 20, kRate / 100, kRate * 8 / 100));
        // Fades come before the peak search, so the scaling measures what remains. A one-second
        // clip fades in over 22 samples and out over 1102; capping each at n / 2 keeps them from
        // overlapping.
        for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<double>(i) / in;
        for (size_t i = 0; i < out; ++i) samples_[n - 1 - i] *= static_cast<double>(i) / out;
    }
    double top = 0.0;
    for (double s : samples_) top = std::max(top, std::abs(s));
    // A silent or empty clip stays as it is, avoiding a division by zero.
    if (top <= 0.0) return;
    for (double& s : samples_) s *= peak / top;
}

namespace {
void put16(std::string& b, uint16_t v) {
    // WAV stores the low byte first, whatever the host's order: 22050 (0x5622) becomes 22 56.
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
void put32(std::string& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v & 0xFFFF));
    put16(b, static_cast<uint16_t>(v >> 16));
}
}  // namespace

std::string Clip::wav() const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    std::string b = "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kRate);
    put32(b, kRate * 2);  // bytes per second
    put16(b, 2);          // bytes per frame
    put16(b, 16);         // bits per sample
    b += "data";
    put32(b, dataBytes);
    for (double s : samples_) {
        // Full scale maps to 32767 either way, so -32768 never occurs; a peak of 0.89 becomes
        // 29163.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return b;
}

}  // namespace soundgen
