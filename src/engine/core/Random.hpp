#pragma once
// The platform's uniform generator. Seeded once at start (--seed), so a run repeats.
// Integer draws return a..b-1; float draws return a..b with both ends possible.

#include <cstdint>
#include <random>

namespace brv {

class Random {
public:
    static void seed(uint64_t seed);
    // A float in 0..1, both ends possible.
    static float value();
    static float range(float a, float b);
    static int range(int a, int b);
    // A whole number from a to b, both ends possible: range(a, b + 1).
    static int between(int a, int b) { return range(a, b + 1); }
    static bool chance(float probability) { return value() < probability; }
    static std::mt19937_64& generator();
};

}  // namespace brv
