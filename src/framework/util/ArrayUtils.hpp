#pragma once
// Small helpers on vectors. An index outside the vector raises std::out_of_range.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Random.hpp"

namespace brv {

class ArrayUtils {
public:
    // The position of the first equal element, -1 when none.
    template <class T>
    static int IndexOf(const std::vector<T>& array, const T& value) {
        auto it = std::ranges::find(array, value);
        return it == array.end() ? -1 : static_cast<int>(it - array.begin());
    }
    // An element at a uniform random position (the platform's generator).
    template <class T>
    static const T& GetRandom(const std::vector<T>& instance) {
        if (instance.empty()) throw std::out_of_range("no element to pick");
        std::uniform_int_distribution<size_t> pick(0, instance.size() - 1);
        return instance.at(pick(Random::generator()));
    }
    // A copy without the element at index.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& instance, int index) {
        std::vector<T> out = instance;
        RemoveAtInPlace(out, index);
        return out;
    }
    // Removes the element at index from the caller's vector. (A name of its own: an overload
    // on constness would pick this for any non-const vector.)
    template <class T>
    static void RemoveAtInPlace(std::vector<T>& array, int index) {
        array.at(static_cast<size_t>(index));
        array.erase(array.begin() + index);
    }
    // Shuffles in place with the platform's generator and returns the same vector.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& instance) {
        return shuffleWith(instance, Random::generator());
    }
    // The same seed gives the same order.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& instance, uint32_t randomSeed) {
        std::mt19937 generator(randomSeed);
        return shuffleWith(instance, generator);
    }
    // The elements from startIndex to endIndex, both included.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& instance, int startIndex, int endIndex) {
        if (startIndex < 0 || endIndex < startIndex - 1 ||
            endIndex >= static_cast<int>(instance.size()))
            throw std::out_of_range("sub-array outside the array");
        return std::vector<T>(instance.begin() + startIndex, instance.begin() + endIndex + 1);
    }

private:
    // Each position swaps with a uniform one at or after it.
    template <class T, class Generator>
    static std::vector<T>& shuffleWith(std::vector<T>& items, Generator& generator) {
        for (size_t i = 0; i < items.size(); ++i) {
            std::uniform_int_distribution<size_t> pick(i, items.size() - 1);
            std::swap(items[i], items[pick(generator)]);
        }
        return items;
    }
};

}  // namespace brv
