#include "engine/core/Random.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {
constexpr uint64_t kDefaultSeed = 20261228;
std::mt19937_64 g_gen{kDefaultSeed};
// A fresh process state draws the same sequence whatever an earlier run seeded.
const bool g_registered = GlobalState::add("Random", [] { g_gen.seed(kDefaultSeed); });
}  // namespace

void Random::seed(uint64_t seed) { g_gen.seed(seed); }

std::mt19937_64& Random::generator() { return g_gen; }

float Random::value() {
    // 24 random bits over 2^24 - 1 gives 0 and 1 both as possible results.
    uint64_t bits = g_gen() >> 40;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(g_gen);
}

}  // namespace brv
