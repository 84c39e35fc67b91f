#pragma once
// Draws, weighted draws and hexadecimal text. The forms without a generator use the platform's.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Random.hpp"

namespace brv {

class MathUtil {
public:
    // 1 for value >= 0, else -1.
    static int sign(double value) { return value >= 0 ? 1 : -1; }
    // min..max, both included.
    static int random(int min, int max);
    // min..max + 0.0001, both ends possible.
    static float random(float min, float max);
    // min + a draw in [0, 1) scaled to max - min.
    template <std::uniform_random_bit_generator G>
    static float random(float min, float max, G& generator) {
        double unit = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
        return static_cast<float>(min + unit * (max - min));
    }

    // An index in min..max drawn with the weights of that part of the table; min when they
    // are all 0.
    template <std::uniform_random_bit_generator G>
    static int randomWithProbabilityTable(G& generator, int min, int max,
                                          std::span<const int> probabilityTable) {
        int64_t total = 0;
        for (int i = min; i <= max; ++i) total += probabilityTable[static_cast<size_t>(i)];
        if (total <= 0) return min;
        int64_t drawn = std::uniform_int_distribution<int64_t>(0, total - 1)(generator);
        int64_t running = 0;
        for (int i = min; i <= max; ++i) {
            running += probabilityTable[static_cast<size_t>(i)];
            if (running > drawn) return i;
        }
        return max;
    }
    template <std::uniform_random_bit_generator G>
    static int randomWithProbabilityTable(G& generator, std::span<const int> probabilityTable) {
        if (probabilityTable.empty()) return 0;
        return randomWithProbabilityTable(
            generator, 0, static_cast<int>(probabilityTable.size()) - 1, probabilityTable);
    }
    static int randomWithProbabilityTable(std::span<const int> probabilityTable) {
        return randomWithProbabilityTable(Random::generator(), probabilityTable);
    }

    // Upper-case digits without leading zeros.
    static std::string IntToHex(uint32_t crc);
    // Digits only, no prefix or spaces; FrameworkError otherwise.
    static uint32_t HexToInt(std::string_view crc);
};

}  // namespace brv
