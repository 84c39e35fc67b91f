/*
 * Draws numbers from one shared table of uniform values, which each Randomor walks with its own
 * cursor, _seed. The table is filled on first use from the source then installed, so a later
 * source leaves it unchanged until reset() drops it. The int constructor fixes the starting place,
 * while the float one mixes in randomSeed().
 */
#include "base/random/Randomor.hpp"

#include <algorithm>
#include <random>

#include "base/math/Rounding.hpp"

namespace brv {
namespace {

int64_t absolute(int64_t v) { return v < 0 ? -v : v; }

float defaultUniform();
std::optional<int> noCareer() { return std::nullopt; }

struct Shared {
    std::vector<float> table;
    // Until the engine installs the platform generator: a fixed seed, so runs repeat.
    std::mt19937 fallback{0x5eed};
    Randomor::UniformSource uniform = defaultUniform;
    Randomor::StateSource state = noCareer;
};

Shared& shared() {
    static Shared s;
    return s;
}

float defaultUniform() {
    // 24 random bits over 2^24 - 1 make both 0 and 1 possible.
    return static_cast<float>(static_cast<double>(shared().fallback() >> 8) / 16777215.0);
}

// The 32-bit sum wraps as the seed arithmetic always has; its absolute value needs 64 bits.
int64_t absoluteOfSum(int a, int b) {
    auto sum = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    return absolute(sum);
}

}  // namespace

int Randomor::startValue = 0;

Randomor::Randomor(float seed) : _seed(absoluteOfSum(roundHalfEven(seed), randomSeed())) {}

// The sign is dropped, so -5 and 5 start the same sequence.
Randomor::Randomor(int seed) : _seed(absolute(seed)) {}

float Randomor::random() {
    const std::vector<float>& table = randomValues();
    const int64_t n = kTableSize;
    // A seed of n + 5 reads entry 5 first, and then the cursor restarts at 0, since n + 6 lies
    // beyond the table.
    int64_t index = std::clamp<int64_t>(_seed % n, 0, n - 1);
    // The cursor walks on from where it stood, not from the wrapped index.
    _seed = _seed + 1 < n ? _seed + 1 : 0;
    return table[static_cast<size_t>(index)];
}

float Randomor::Range(float min, float max) { return (max - min) * random() + min; }

int Randomor::Range(int min, int max) {
    // Drawn before the range check, so that an empty range also moves the cursor one step.
    float r = random();
    if (max <= min) return min;
    float span = static_cast<float>(static_cast<int64_t>(max) - min);
    int64_t result = static_cast<int64_t>(min) + truncToInt(r * span);
    // max is excluded: Range(0, 10) with a draw of 1 reaches 10 and is pulled back to 9.
    return result < max ? static_cast<int>(result) : max - 1;
}

const std::vector<float>& Randomor::randomValues() {
    Shared& s = shared();
    if (s.table.empty()) {
        s.table.reserve(kTableSize);
        for (int i = 0; i < kTableSize; ++i) s.table.push_back(s.uniform());
    }
    return s.table;
}

int Randomor::randomSeed() {
    Shared& s = shared();
    std::optional<int> state = s.state();
    // A uniform draw of exactly 1 would give kTableSize, one past the last entry.
    if (!state) return std::min(kTableSize - 1, truncToInt(s.uniform() * kTableSize));
    int64_t sum = static_cast<int64_t>(*state) + startValue;
    // A negative sum leaves a negative or zero remainder, which the clamp turns into 0.
    return static_cast<int>(std::clamp<int64_t>(sum % kTableSize, 0, kTableSize - 1));
}

void Randomor::setUniformSource(UniformSource source) {
    shared().uniform = source ? std::move(source) : UniformSource(defaultUniform);
}

void Randomor::setStateSource(StateSource source) {
    shared().state = source ? std::move(source) : StateSource(noCareer);
}

void Randomor::reset() {
    // Also restarts the fallback generator at its fixed seed and puts the default sources back.
    shared() = Shared{};
    startValue = 0;
}

}  // namespace brv
