// Recipes of the effects: ball contacts, crowd, whistle and the interface's chimes and clicks.
#include <cmath>

#include "Recipes.hpp"

namespace soundgen {
namespace {

using K = Biquad::Kind;

// ---- shared gestures

// A body struck low: a sine whose pitch drops fast, as a ball or a drum is hit.
void thump(Clip& c, double at, double from, double to, double decay, double gain) {
    // Everything scales with the decay: at 0.06 the tone lasts 0.54 s and its pitch has finished
    // falling after 0.09 s, while the sound is still loud.
    c.tone(at, decay * 9, Wave::Sine, glide(from, to, decay * 1.5), perc(0.002, decay), gain);
}

// A few milliseconds of bright noise: the slap of a surface.
void click(Clip& c, double at, double brightness, double decay, double gain) {
    // Lasts six decays, so 0.004 gives a burst of 24 ms. The high-pass frequency sets the
    // brightness: a higher one leaves a thinner, sharper tick.
    c.noiseFiltered(at, decay * 6, Biquad(K::HighPass, brightness, 0.7), perc(0.0005, decay), gain);
}

// The pitch is a note number that may have a fraction, which newRecord uses for detuning. It is
// converted to a frequency once, outside the sample function. The last envelope time follows the
// length: 0.04 s for a note of 0.1 s.
void beep(Clip& c, double at, double dur, double midi, Wave wave, double gain) {
    c.tone(
        at, dur, wave, [f = hz(midi)](double) { return f; }, gate(0.004, dur, dur * 0.4), gain);
}

// Notes one after another, each a soft bell that rings on under the next.
void arpeggio(Clip& c, double at, std::vector<double> notes, double step, double ring,
              double gain) {
    // A note lasts five times its ring while the next starts after one step. With a step of 0.07
    // and a ring of 0.25, four notes start at 0, 0.07, 0.14 and 0.21 and each sounds for 1.25 s,
    // so they pile up into a chord.
    for (size_t i = 0; i < notes.size(); ++i)
        c.struck(at + static_cast<double>(i) * step, ring * 5, hz(notes[i]),
                 {{1, 1, ring}, {2, 0.35, ring * 0.5}, {3, 0.12, ring * 0.3}}, gain);
}

// Glassy partials of a small bell or chime.
std::vector<Partial> chime(double ring) {
    // Each entry is a frequency ratio, a strength and a ring time. The ratios are not whole
    // numbers, which makes it sound like glass or metal rather than a string, and the upper
    // partials die sooner: a ring of 0.35 leaves 0.16 s and 0.09 s for them.
    return {{1, 1, ring}, {2.76, 0.4, ring * 0.45}, {5.4, 0.2, ring * 0.25}};
}

// A referee's pea whistle: a shrill tone the rattling pea chops and bends, with breath.
void whistle(Clip& c, double at, double dur, double gain) {
    // Drawn from the clip's own noise source, so the blasts within one clip differ a little. The
    // draw also moves that source on, so adding or reordering calls changes the noise that
    // follows.
    const double rate = 31.0 + c.noise().range(-3.0, 3.0);
    Osc tone(Wave::Sine), overtone(Wave::Sine);
    Biquad breathBand(K::BandPass, 2900, 6);
    const Fn env = gate(0.015, dur, 0.05);
    // The function captures the oscillators, the filter and the envelope by reference. They live
    // in this call, so the samples must be made before add() returns.
    c.add(at, dur, [&](double t) {
        const double pea = std::sin(2.0 * kPi * rate * t);
        // One pea value drives pitch and loudness together: the tone bends between 2764.5 and
        // 2935.5 Hz while chop moves between 0.4 and 1. The breath is added outside chop, so it
        // goes on steadily through the rattle.
        const double f = 2850.0 * (1.0 + 0.03 * pea);
        const double chop = 0.7 + 0.3 * pea;
        const double breath = breathBand.run(c.noise().next()) * 0.5;
        return gain * env(t) * (chop * (tone.next(f) + 0.15 * overtone.next(2 * f)) + breath);
    });
}

// The crowd's vowels: "ah" for joy, "oh" for dismay.
const std::vector<double> kAh = {750, 1200, 2600};
// The resonances lie lower than those of kAh, which darkens the vowel.
const std::vector<double> kOh = {480, 850, 2400};

// ---- the effects

void btnClickSound(Clip& c) {
    click(c, 0, 2500, 0.004, 0.8);
    c.tone(0, 0.03, Wave::Sine, glide(1900, 1300, 0.02), perc(0.0005, 0.008), 0.7);
}

void kickBallSound(Clip& c) {
    click(c, 0, 1800, 0.003, 0.7);  // the leather's slap
    thump(c, 0, 160, 55, 0.06, 1.0);
    c.noiseFiltered(0, 0.1, Biquad(K::LowPass, 600, 0.7), perc(0.001, 0.02), 0.6);
}

void bodyHitBallSound(Clip& c) {
    thump(c, 0, 130, 70, 0.035, 1.0);
    c.noiseFiltered(0, 0.12, Biquad(K::LowPass, 900, 0.7), perc(0.001, 0.025), 0.7);
}

void barHitBallSound(Clip& c) {
    click(c, 0, 3000, 0.002, 0.6);
    thump(c, 0, 140, 70, 0.03, 0.5);
    // The second partial sits just beside the first, at 615.7 against 612 Hz. The two beat nearly
    // four times a second, the slow shimmer of a ringing metal bar. The second also rings longest,
    // so the tail settles on it.
    c.struck(0, 2.0, 612,
             {{1, 1, 0.55},
              {1.006, 0.5, 0.7},
              {2.76, 0.55, 0.4},
              {5.4, 0.35, 0.25},
              {8.93, 0.2, 0.15},
              {13.3, 0.08, 0.08}},
             0.7);
}

void keeperHitBallSound(Clip& c) {
    c.noiseBand(
        0, 0.12, [](double) { return 1300.0; }, 1.2, perc(0.001, 0.018), 0.9);
    thump(c, 0, 110, 60, 0.04, 0.8);
}

void modelHitBallSound(Clip& c) {  // a training figure: hollow plastic
    click(c, 0, 2000, 0.002, 0.5);
    // The rings are 50 ms and less, so the body knocks rather than sings.
    c.struck(0, 0.3, 390, {{1, 1, 0.05}, {2.3, 0.6, 0.03}, {3.9, 0.3, 0.02}}, 0.9);
    thump(c, 0, 120, 80, 0.03, 0.4);
}

void groundHitBallSound(Clip& c) {
    thump(c, 0, 95, 55, 0.04, 1.0);
    c.noiseFiltered(0, 0.1, Biquad(K::LowPass, 400, 0.7), perc(0.002, 0.02), 0.5);
}

void netHitBallSound(Clip& c) {  // a soft swish of the net
    // The band of noise sinks from 2200 to 900 Hz as the net gives way; the quieter high layer
    // comes in 20 ms later.
    c.noiseBand(0, 0.6, glide(2200, 900, 0.45), 0.9, perc(0.03, 0.12), 0.8);
    c.noiseFiltered(0.02, 0.4, Biquad(K::HighPass, 4000, 0.7), perc(0.02, 0.06), 0.25);
}

void cheerSound(Clip& c) {  // the crowd swells into a roar
    // The rise is squared, so it starts slowly: a quarter of full strength at 0.45 s, all of it at
    // 0.9 s. It holds until 2.6 s and then fades, down to about 0.05 at 3.8 s, where the clip ends
    // without a cut.
    auto swell = [](double t) {
        const double rise = std::min(1.0, t / 0.9);
        return rise * rise * (t < 2.6 ? 1.0 : std::exp(-(t - 2.6) / 0.4));
    };
    c.crowd(0, 3.8, glide(230, 290, 1.2), kAh, swell, 1.0, 48, 1.0);
    for (int i = 0; i < 4; ++i) {  // a few whistles from the stands
        // The latest start is 2.2 s and a whistle lasts 0.6 s, so each is over by 2.8 s, under the
        // roar.
        const double at = c.noise().range(0.6, 2.2);
        const double f = c.noise().range(2000, 3000);
        c.tone(at, 0.6, Wave::Sine, glide(f, f * 1.25, 0.2), gate(0.05, 0.5, 0.2), 0.06);
    }
}

void disappointSound(Clip& c) {  // "ohh": the crowd's groan falls away
    // Full after 0.2 s and held until 0.4 s. The inner maximum keeps the exponent at zero until
    // then; without it the groan would begin louder than full. At 2.6 s about 0.04 is left.
    auto groan = [](double t) {
        const double rise = std::min(1.0, t / 0.2);
        return rise * std::exp(-std::max(0.0, t - 0.4) / 0.7);
    };
    c.crowd(0, 2.6, glide(300, 160, 1.6), kOh, groan, 1.0, 40, 0.35);
}

void hitBullEye(Clip& c) {
    thump(c, 0, 200, 90, 0.03, 0.6);
    // The second chime enters 60 ms later and a fifth higher, 2349 to 1568 being about 3 to 2.
    c.struck(0.01, 0.9, 1568, chime(0.35), 0.6);
    c.struck(0.07, 0.9, 2349, chime(0.3), 0.4);
}

void perfect(Clip& c) {
    arpeggio(c, 0, {72, 76, 79, 84}, 0.07, 0.25, 0.5);
    // Starts at 0.28, one step after the last note at 0.21, so it continues the rhythm of the run.
    c.struck(0.28, 0.7, hz(88), chime(0.3), 0.25);  // shimmer on top
}

void star(Clip& c) { arpeggio(c, 0, {84, 88, 91, 96}, 0.05, 0.12, 0.45); }

void getBall(Clip& c) {
    c.tone(0, 0.16, Wave::Triangle, glide(420, 880, 0.12), gate(0.005, 0.16, 0.06), 0.8);
}

void newRecord(Clip& c) {  // a short brass fanfare
    const double notes[] = {67, 72, 76};
    // Every note is played by two saw waves 0.08 of a semitone apart; their slow beating thickens
    // the tone into something like brass.
    for (int i = 0; i < 3; ++i)
        for (double detune : {0.0, 0.08})
            beep(c, i * 0.14, 0.13, notes[i] + detune, Wave::Saw, 0.22);
    // The held chord enters at 0.42, which is 3 * 0.14, the beat after the third short note. A
    // change of that spacing has to move the chord and the bell below too.
    for (double n : {72.0, 76.0, 79.0, 84.0})
        c.tone(
            0.42, 1.1, Wave::Saw, [f = hz(n)](double) { return f; }, gate(0.02, 1.1, 0.5), 0.14);
    c.struck(0.42, 1.1, hz(96), chime(0.4), 0.15);
}

void selectSomething(Clip& c) {
    // The second note starts at 0.06, the moment the first one ends.
    beep(c, 0, 0.06, 76, Wave::Triangle, 0.7);
    beep(c, 0.06, 0.09, 81, Wave::Triangle, 0.7);
}

void slide(Clip& c) {
    c.noiseBand(0, 0.3, glide(600, 3200, 0.25), 1.5, gate(0.06, 0.3, 0.15), 0.8);
}

void clickBall(Clip& c) {
    c.struck(0, 0.08, 820, {{1, 1, 0.012}, {2.1, 0.4, 0.008}}, 0.9);
    click(c, 0, 3000, 0.002, 0.3);
}

void matchStartSound(Clip& c) { whistle(c, 0.02, 1.0, 0.8); }

void firstHalfEndSound(Clip& c) {
    whistle(c, 0.02, 0.35, 0.8);
    whistle(c, 0.55, 0.9, 0.8);
}

void secondHalfEndSound(Clip& c) {
    // The start times leave pauses between the blasts: the first ends at 0.32 and the second
    // starts at 0.5. The last ends at 2.08, inside the 2.1 s given in the table.
    whistle(c, 0.02, 0.3, 0.8);
    whistle(c, 0.5, 0.3, 0.8);
    whistle(c, 0.98, 1.1, 0.8);
}

void addPointSound(Clip& c) {
    click(c, 0, 3000, 0.002, 0.3);
    c.struck(0, 0.2, 1320, chime(0.05), 0.8);
}

void academyGoalSound(Clip& c) {
    arpeggio(c, 0, {67, 72, 76, 79}, 0.09, 0.3, 0.5);
    // Enters at 0.36, the fifth beat of the run's steps of 0.09.
    beep(c, 0.36, 0.5, 84, Wave::Triangle, 0.3);
}

void academyLoseSound(Clip& c) {  // two falling notes, the second drooping
    beep(c, 0, 0.22, 67, Wave::Square, 0.3);
    c.tone(0.25, 0.55, Wave::Square, glide(hz(63), hz(61), 0.5), gate(0.01, 0.55, 0.3), 0.3);
}

void matchRender(Clip& c) {  // the match runs by: a drum roll under rising ticks
    // Tension comes from two ramps: the drum's gain climbs from 0.3 to 0.74 and the tick from 900
    // to 1560 Hz. The closing thump at 1.08 falls on the beat that a thirteenth pass would have
    // had.
    for (int i = 0; i < 12; ++i) {
        const double at = i * 0.09;
        c.noiseFiltered(at, 0.08, Biquad(K::BandPass, 1800, 2), perc(0.001, 0.015), 0.3 + 0.04 * i);
        c.struck(at, 0.1, 900 + 60 * i, {{1, 1, 0.02}}, 0.25);
    }
    thump(c, 1.08, 150, 60, 0.08, 0.9);
}

void levelUp(Clip& c) {  // a rising arpeggio over a held chord
    arpeggio(c, 0, {60, 64, 67, 72, 76, 79, 84}, 0.06, 0.25, 0.4);
    // The chord begins at 0.36, together with the seventh and last note of the run.
    for (double n : {72.0, 76.0, 79.0})
        c.tone(
            0.36, 0.8, Wave::Triangle, [f = hz(n)](double) { return f; }, gate(0.03, 0.8, 0.5),
            0.15);
}

void loading(Clip& c) {
    // The pitch stays the same; the gain grows from 0.4 to 0.6 to 0.8.
    for (int i = 0; i < 3; ++i) beep(c, i * 0.18, 0.1, 79, Wave::Sine, 0.4 + 0.2 * i);
}

void dribble(Clip& c) {
    thump(c, 0, 170, 90, 0.02, 0.8);
    c.noiseFiltered(0, 0.05, Biquad(K::LowPass, 1200, 0.7), perc(0.001, 0.01), 0.4);
}

void goalAttemptFly(Clip& c) {  // something rushes past
    // Pitch and loudness follow the same half sine over 0.7 s. Both peak at 0.35 s with the band
    // at 3300 Hz, and the loudness is zero at either end, so the sound comes and goes without a
    // click.
    c.noiseBand(
        0, 0.7, [](double t) { return 700 + 2600 * std::sin(kPi * t / 0.7); }, 2.0,
        [](double t) { return std::sin(kPi * t / 0.7); }, 0.8);
}

void goalAttemptActive(Clip& c) {  // charging up
    // The oscillator and the filter are owned by the function and change with every sample, hence
    // mutable. The pitch climbs two octaves evenly to the ear: 220 Hz at the start, 440 at 0.3 s
    // and 880 at 0.6 s, with a slight wobble nine times a second.
    c.add(0, 0.6, [osc = Osc(Wave::Saw), lp = Biquad(K::LowPass, 1200, 1.5)](double t) mutable {
        const double f = 220 * std::pow(4.0, t / 0.6) * (1 + 0.02 * std::sin(2 * kPi * 9 * t));
        return 0.5 * std::min(1.0, t / 0.05) * lp.run(osc.next(f));
    });
    // Climbs the same two octaves, one octave above the saw wave.
    c.tone(0, 0.6, Wave::Sine, glide(440, 1760, 0.6), gate(0.05, 0.6, 0.1), 0.3);
}

void goalAttemptUse(Clip& c) {  // released: a zap and a sparkle
    c.tone(0, 0.3, Wave::Square, glide(1600, 200, 0.25), perc(0.002, 0.08), 0.35);
    c.struck(0.05, 0.35, 2093, chime(0.12), 0.35);
    click(c, 0, 2500, 0.004, 0.4);
}

void coin(Clip& c) {  // a bright ding of two notes
    beep(c, 0, 0.07, 83, Wave::Square, 0.25);
    c.tone(
        0.07, 0.35, Wave::Square, [](double) { return hz(88); }, perc(0.002, 0.12), 0.25);
    c.struck(0.07, 0.35, hz(88), {{1, 1, 0.15}, {3, 0.3, 0.05}}, 0.35);
}

void equip(Clip& c) {  // a buckle clicks shut
    click(c, 0, 4000, 0.003, 0.6);
    c.struck(0, 0.25, 1850, {{1, 1, 0.05}, {1.53, 0.7, 0.04}, {2.9, 0.4, 0.03}}, 0.6);
    click(c, 0.07, 3000, 0.003, 0.5);
}

void screenShot(Clip& c) {  // a shutter opening and closing
    click(c, 0, 1500, 0.006, 0.9);
    c.noiseBand(
        0.01, 0.05, [](double) { return 3500.0; }, 2, perc(0.001, 0.01), 0.5);
    click(c, 0.09, 1200, 0.01, 0.8);
}

void energy(Clip& c) {  // an electric swell upwards
    c.add(0, 0.5, [osc = Osc(Wave::Saw), band = Biquad(K::BandPass, 800, 3)](double t) mutable {
        const double f = 160 * std::pow(5.0, t / 0.5);
        // The filter is retuned for each sample to three times the current pitch, from 480 up to
        // 2400 Hz, so the same overtone stays in front throughout. The 800 it was made with is
        // replaced before the first sample passes.
        band.set(f * 3, 3);
        const double tremolo = 0.6 + 0.4 * std::sin(2 * kPi * 24 * t);
        return 1.2 * tremolo * std::sin(kPi * t / 0.5) * band.run(osc.next(f));
    });
}

void tab(Clip& c) {
    c.tone(0, 0.04, Wave::Sine, glide(1100, 800, 0.03), perc(0.0005, 0.01), 0.8);
    click(c, 0, 2000, 0.002, 0.3);
}

void error(Clip& c) {  // a low buzz, twice
    for (int i = 0; i < 2; ++i) {
        // Each pass makes its own oscillator and filter, so both buzzes start from the same state.
        // They last 0.14 s and start 0.17 s apart, which leaves a gap of 30 ms.
        c.add(i * 0.17, 0.14,
              [osc = Osc(Wave::Square), lp = Biquad(K::LowPass, 900, 0.7),
               env = gate(0.005, 0.14, 0.03)](double t) mutable {
                  return 0.5 * env(t) * lp.run(osc.next(110));
              });
    }
}

void right(Clip& c) {
    beep(c, 0, 0.1, 84, Wave::Sine, 0.6);
    c.struck(0.1, 0.3, hz(91), chime(0.12), 0.6);
}

void btnLight(Clip& c) {
    click(c, 0, 5000, 0.002, 0.6);
    c.tone(
        0, 0.02, Wave::Sine, [](double) { return 3100.0; }, perc(0.0003, 0.004), 0.5);
}

void di(Clip& c) { beep(c, 0, 0.1, 84, Wave::Sine, 0.8); }

void dong(Clip& c) {  // a round bell: hum, strike note, minor third, fifth, octave
    // The partial at half the frequency, 165 Hz, rings longest, so the bell's hum outlasts the
    // strike.
    c.struck(0, 2.2, 330,
             {{0.5, 0.5, 0.7},
              {1, 1, 0.5},
              {1.19, 0.45, 0.4},
              {1.5, 0.3, 0.3},
              {2, 0.35, 0.25},
              {2.52, 0.15, 0.2}},
             0.7);
}

void newsPaper(Clip& c) {  // paper rustled and unfolded
    Biquad band(K::BandPass, 3000, 0.8);
    c.add(0, 0.5, [&](double t) {
        // The sixth power leaves just the largest samples standing: 0.5 becomes 0.016, but 0.9
        // becomes 0.53. The noise below is then multiplied by about 0.2 or by 1.74, a faint rustle
        // with sudden crackles.
        const double crackle = std::pow(std::abs(c.noise().next()), 6);  // sparse spikes
        const double env = std::sin(kPi * t / 0.5);
        return 2.5 * env * band.run(c.noise().next() * (0.15 + crackle * 3));
    });
}

void woong(Clip& c) {  // a deep swoop downwards
    c.add(0, 0.6,
          [osc = Osc(Wave::Saw), lp = Biquad(K::LowPass, 700, 1.2),
           f = glide(260, 70, 0.5)](double t) mutable {
              // The time is capped at the end of the arc, so the sine cannot go below zero and
              // bring the sound back inverted.
              return 0.8 * std::sin(kPi * std::min(1.0, t / 0.6)) * lp.run(osc.next(f(t)));
          });
    c.tone(0, 0.6, Wave::Sine, glide(130, 40, 0.5), perc(0.02, 0.2), 0.5);
}

void assignSkill(Clip& c) {
    arpeggio(c, 0, {79, 84, 88, 91, 96}, 0.05, 0.2, 0.35);
    c.noiseFiltered(0, 0.6, Biquad(K::HighPass, 6000, 0.7), perc(0.05, 0.15), 0.08);
}

void dida(Clip& c) {
    beep(c, 0, 0.09, 84, Wave::Triangle, 0.7);
    beep(c, 0.11, 0.12, 79, Wave::Triangle, 0.7);
}

void pruchaseSuccess(Clip& c) {  // the till: a drawer's clack and its bell
    click(c, 0, 1500, 0.008, 0.7);
    thump(c, 0, 180, 90, 0.03, 0.4);
    c.struck(0.08, 0.8, 2637, {{1, 1, 0.35}, {2.4, 0.4, 0.2}, {4.1, 0.2, 0.1}}, 0.5);
    c.struck(0.08, 0.8, 3136, {{1, 1, 0.3}}, 0.3);
}

void shake(Clip& c) {  // a rattle, shaken back and forth
    // Six bursts of 0.08 s follow each other directly. The attack is slower than in click(), so
    // they are heard as grains and not as ticks.
    for (int i = 0; i < 6; ++i)
        c.noiseFiltered(i * 0.08, 0.08, Biquad(K::BandPass, 4200, 1.5), perc(0.004, 0.015), 1.0);
}

void openAward(Clip& c) {  // a lid thuds open and the prize sparkles
    thump(c, 0, 120, 60, 0.05, 0.8);
    c.noiseFiltered(0, 0.2, Biquad(K::LowPass, 800, 0.7), perc(0.002, 0.04), 0.4);
    // The run and the airy noise below both wait until 0.15 s, after the weight of the thud.
    arpeggio(c, 0.15, {84, 88, 91, 96, 100}, 0.06, 0.3, 0.3);
    c.noiseFiltered(0.15, 1.0, Biquad(K::HighPass, 6500, 0.7), perc(0.2, 0.3), 0.1);
}

void enemeyMiss(Clip& c) {  // the rival's shot goes wide: a whiff and a falling tone
    c.noiseBand(0, 0.4, glide(2500, 500, 0.35), 1.5, perc(0.02, 0.1), 0.6);
    c.tone(0.05, 0.45, Wave::Triangle, glide(hz(74), hz(62), 0.4), gate(0.01, 0.45, 0.2), 0.4);
}

void superPowerEffect(Clip& c) {  // a boom with a blazing rise
    thump(c, 0, 90, 35, 0.25, 1.0);
    c.add(0, 1.2,
          [osc = Osc(Wave::Saw), osc2 = Osc(Wave::Saw),
           lp = Biquad(K::LowPass, 2000, 1.0)](double t) mutable {
              // Rises three octaves from 110 to 880 Hz in 0.9 s and then holds. Meanwhile the
              // low-pass opens from 600 to 5400 Hz, so the sound keeps getting brighter after the
              // pitch has stopped. The second saw runs 1 % higher to roughen the tone.
              const double f = 110 * std::pow(8.0, std::min(1.0, t / 0.9));
              lp.set(600 + 4000 * t, 1.0);
              return 0.4 * std::sin(kPi * t / 1.2) * lp.run(osc.next(f) + osc2.next(f * 1.01));
          });
    c.noiseFiltered(0, 1.2, Biquad(K::HighPass, 3000, 0.7), perc(0.4, 0.3), 0.15);
}

}  // namespace

// The table that makes the recipes reachable from outside: the functions above are local to this
// file, and a new effect needs its line here.
std::vector<Recipe> effectRecipes() {
// One word serves as both function and sound name: star gives "sounds/star". Renaming a function,
// or changing its spelling, therefore changes the name of the sound it makes. The number is the
// length in seconds and has to leave room for the last start time plus the tail.
#define BRV_FX(name, seconds) \
    Recipe { "sounds/" #name, seconds, name }
    return {
        BRV_FX(btnClickSound, 0.06),
        BRV_FX(kickBallSound, 0.4),
        BRV_FX(bodyHitBallSound, 0.25),
        BRV_FX(barHitBallSound, 2.0),
        BRV_FX(keeperHitBallSound, 0.3),
        BRV_FX(modelHitBallSound, 0.3),
        BRV_FX(groundHitBallSound, 0.25),
        BRV_FX(netHitBallSound, 0.6),
        BRV_FX(cheerSound, 3.8),
        BRV_FX(disappointSound, 2.6),
        BRV_FX(hitBullEye, 0.9),
        BRV_FX(perfect, 1.0),
        BRV_FX(star, 0.7),
        BRV_FX(getBall, 0.18),
        BRV_FX(newRecord, 1.6),
        BRV_FX(selectSomething, 0.16),
        BRV_FX(slide, 0.3),
        BRV_FX(clickBall, 0.08),
        BRV_FX(matchStartSound, 1.1),
        BRV_FX(firstHalfEndSound, 1.5),
        BRV_FX(secondHalfEndSound, 2.1),
        BRV_FX(addPointSound, 0.2),
        BRV_FX(academyGoalSound, 0.9),
        BRV_FX(academyLoseSound, 0.85),
        BRV_FX(matchRender, 1.4),
        BRV_FX(levelUp, 1.2),
        BRV_FX(loading, 0.5),
        BRV_FX(dribble, 0.12),
        BRV_FX(goalAttemptFly, 0.7),
        BRV_FX(goalAttemptActive, 0.6),
        BRV_FX(goalAttemptUse, 0.4),
        BRV_FX(coin, 0.5),
        BRV_FX(equip, 0.25),
        BRV_FX(screenShot, 0.2),
        BRV_FX(energy, 0.5),
        BRV_FX(tab, 0.05),
        BRV_FX(error, 0.35),
        BRV_FX(right, 0.4),
        BRV_FX(btnLight, 0.03),
        BRV_FX(di, 0.1),
        BRV_FX(dong, 2.2),
        BRV_FX(newsPaper, 0.5),
        BRV_FX(woong, 0.6),
        BRV_FX(assignSkill, 0.6),
        BRV_FX(dida, 0.25),
        BRV_FX(pruchaseSuccess, 0.9),
        BRV_FX(shake, 0.5),
        BRV_FX(openAward, 1.3),
        BRV_FX(enemeyMiss, 0.5),
        BRV_FX(superPowerEffect, 1.2),
    };
#undef BRV_FX
}

}  // namespace soundgen
