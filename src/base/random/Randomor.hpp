#pragma once
// A reproducible sequence for the kick scene: a cursor into one table of 500 uniform values
// drawn once per run. The start index mixes the caller's seed with a number derived from the
// game state, so the same situation within a run repeats its values and a new one does not.
//
// The table values, the fallback seed and the game state come from sources the engine (or a
// test) sets, because this layer sees neither the platform generator nor the career.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

class Randomor {
public:
    static constexpr int kTableSize = 500;

    // Starts at |round-half-to-even(seed) + randomSeed|.
    explicit Randomor(float seed);
    // Starts at |seed|, without the state-derived number (pass randomSeed() to use it alone).
    explicit Randomor(int seed);
    Randomor(double) = delete;  // say which of the two starts is meant

    // The next table value, 0..1 with both ends possible.
    float random();
    // (max - min) * random + min in single precision; both ends can occur.
    float Range(float min, float max);
    // min + trunc(random * (max - min)), kept below max; an empty or reversed range gives min.
    int Range(int min, int max);

    // The shared table, filled on first use.
    static const std::vector<float>& randomValues();
    // The state-derived number in 0..499: the game state's sum plus startValue, modulo 500 and
    // clamped; a fresh draw from the uniform source while no career is loaded.
    static int randomSeed();

    // Added to every state-derived number; the kick scene's restart key raises it by 1.
    static int startValue;

    // A uniform float in 0..1 with both ends possible (the platform generator).
    using UniformSource = std::function<float()>;
    static void setUniformSource(UniformSource source);
    // The sum of the career's state numbers, or nothing while no career is loaded.
    using StateSource = std::function<std::optional<int>()>;
    static void setStateSource(StateSource source);
    // Empties the table, zeroes startValue and restores the default sources.
    static void reset();

    // The index of the next table value, before wrapping (64 bits: |INT_MIN| must fit).
    int64_t cursor() const { return _seed; }

private:
    int64_t _seed;
};

}  // namespace brv
