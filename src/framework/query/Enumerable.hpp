#pragma once
// Queries over sequences as functions on std::ranges. None is lazy: every query that yields a
// sequence walks its input at once and returns a new std::vector that the caller owns, and no
// input is changed.
//
// Where an operation reads a count or items by position (First, Last, SingleOrDefault and their
// OrDefault forms without a predicate, Count without one, and the second operand of Concat,
// Union, Except and Intersect) it takes a list: a sized random-access range; anything else does
// not compile. The predicate forms filter the whole input first, so they take any sequence and
// call the predicate on every item. Orderings need keys that compare with <; they are not
// stable. Misuse at run time (an empty list for First, a negative count) raises FrameworkError.

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

#include "framework/util/FrameworkError.hpp"

namespace brv::QueryTools::Enumerable {

template <class R>
concept Sequence = std::ranges::input_range<R>;
template <class R>
concept List = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <Sequence R>
using ItemOf = std::remove_cvref_t<std::ranges::range_reference_t<R>>;

inline constexpr const char* kNoElements = "No elements satisfying the predicate!";

// ---- building

template <Sequence R>
std::vector<ItemOf<R>> ToList(R&& source) {
    std::vector<ItemOf<R>> out;
    for (auto&& item : source) out.push_back(item);
    return out;
}
template <Sequence R>
std::vector<ItemOf<R>> ToArray(R&& source) {
    return ToList(source);
}

template <Sequence R, class Predicate>
std::vector<ItemOf<R>> Where(R&& source, Predicate predicate) {
    std::vector<ItemOf<R>> out;
    for (auto&& item : source)
        if (std::invoke(predicate, item)) out.push_back(item);
    return out;
}

template <Sequence R, class Selector>
auto Select(R&& source, Selector selector) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Selector&, ItemOf<R>&>>;
    std::vector<Result> out;
    for (auto&& item : source) out.push_back(std::invoke(selector, item));
    return out;
}

// For every item, all items of the sequence the selector gives for it.
template <Sequence R, class Selector>
auto SelectMany(R&& source, Selector selector) {
    using Inner = std::remove_cvref_t<std::invoke_result_t<Selector&, ItemOf<R>&>>;
    std::vector<ItemOf<Inner>> out;
    for (auto&& item : source)
        for (auto&& inner : std::invoke(selector, item)) out.push_back(inner);
    return out;
}

// Every held value as a T; an empty value is a null pointer for pointer types. A value of
// another type raises std::bad_any_cast.
template <class T, Sequence R>
std::vector<T> Cast(R&& source) {
    std::vector<T> out;
    for (const std::any& item : source) {
        if constexpr (std::is_pointer_v<T>)
            if (!item.has_value()) {
                out.push_back(nullptr);
                continue;
            }
        out.push_back(std::any_cast<T>(item));
    }
    return out;
}

// Only the values that hold a T; empty values are dropped.
template <class T, Sequence R>
std::vector<T> OfType(R&& source) {
    std::vector<T> out;
    for (const std::any& item : source)
        if (const T* value = std::any_cast<T>(&item)) out.push_back(*value);
    return out;
}

template <Sequence R, List L>
std::vector<ItemOf<R>> Concat(R&& first, const L& second) {
    auto out = ToList(first);
    out.insert(out.end(), std::ranges::begin(second), std::ranges::end(second));
    return out;
}

// All of first, duplicates kept, then each item of second not yet in the result.
template <Sequence R, List L>
std::vector<ItemOf<R>> Union(R&& first, const L& second) {
    auto out = ToList(first);
    for (auto&& item : second)
        if (std::ranges::find(out, item) == out.end()) out.push_back(item);
    return out;
}

// The items of first equal to no item of second, duplicates kept.
template <Sequence R, List L>
std::vector<ItemOf<R>> Except(R&& first, const L& second) {
    return Where(first, [&](const auto& item) {
        return std::ranges::find(second, item) == std::ranges::end(second);
    });
}

// The items of first equal to some item of second, duplicates kept.
template <Sequence R, List L>
std::vector<ItemOf<R>> Intersect(R&& first, const L& second) {
    return Where(first, [&](const auto& item) {
        return std::ranges::find(second, item) != std::ranges::end(second);
    });
}

// A copy from position count on; a count of 0 or less keeps everything.
template <Sequence R>
std::vector<ItemOf<R>> Skip(R&& source, int count) {
    auto all = ToList(source);
    if (count <= 0) return all;
    if (static_cast<size_t>(count) >= all.size()) return {};
    return std::vector<ItemOf<R>>(all.begin() + count, all.end());
}

template <class T>
std::vector<T> Repeat(const T& element, int count) {
    if (count < 0) throw FrameworkError("Count < 0");
    return std::vector<T>(static_cast<size_t>(count), element);
}

// A key selector whose keys compare with <.
template <class KeySelector, class Item>
concept OrderKey = std::totally_ordered<std::invoke_result_t<KeySelector&, const Item&>>;

// Sorted copies by key; the key is asked for afresh at every comparison.
template <Sequence R, OrderKey<ItemOf<R>> KeySelector>
std::vector<ItemOf<R>> OrderBy(R&& source, KeySelector key, bool descending = false) {
    auto out = ToList(source);
    std::ranges::sort(out, [&](const auto& x, const auto& y) {
        return descending ? key(y) < key(x) : key(x) < key(y);
    });
    return out;
}
template <Sequence R, OrderKey<ItemOf<R>> KeySelector>
std::vector<ItemOf<R>> OrderByDescending(R&& source, KeySelector key) {
    return OrderBy(source, key, true);
}

// ---- picking

template <List L>
ItemOf<L> First(const L& source) {
    if (std::ranges::empty(source)) throw FrameworkError(kNoElements);
    return source[0];
}
template <Sequence R, class Predicate>
ItemOf<R> First(R&& source, Predicate predicate) {
    return First(Where(source, predicate));
}
template <List L>
ItemOf<L> FirstOrDefault(const L& source) {
    return std::ranges::empty(source) ? ItemOf<L>{} : source[0];
}
template <Sequence R, class Predicate>
ItemOf<R> FirstOrDefault(R&& source, Predicate predicate) {
    return FirstOrDefault(Where(source, predicate));
}
template <List L>
ItemOf<L> Last(const L& source) {
    if (std::ranges::empty(source)) throw FrameworkError(kNoElements);
    return source[std::ranges::size(source) - 1];
}
template <Sequence R, class Predicate>
ItemOf<R> Last(R&& source, Predicate predicate) {
    return Last(Where(source, predicate));
}
template <List L>
ItemOf<L> LastOrDefault(const L& source) {
    return std::ranges::empty(source) ? ItemOf<L>{} : source[std::ranges::size(source) - 1];
}
template <Sequence R, class Predicate>
ItemOf<R> LastOrDefault(R&& source, Predicate predicate) {
    return LastOrDefault(Where(source, predicate));
}
// The only item, the default value for none, FrameworkError for more.
template <List L>
ItemOf<L> SingleOrDefault(const L& source) {
    if (std::ranges::size(source) > 1) throw FrameworkError("IList count > 1");
    return FirstOrDefault(source);
}
template <Sequence R, class Predicate>
ItemOf<R> SingleOrDefault(R&& source, Predicate predicate) {
    return SingleOrDefault(Where(source, predicate));
}
// Walks to the position; FrameworkError when the sequence ends first (or index < 0).
template <Sequence R>
ItemOf<R> ElementAt(R&& source, int index) {
    int at = 0;
    for (auto&& item : source)
        if (at++ == index) return item;
    throw FrameworkError("No such element!");
}

// ---- testing (each stops at the first item that settles it)

template <Sequence R>
bool Any(R&& source) {
    return std::ranges::begin(source) != std::ranges::end(source);
}
template <Sequence R, class Predicate>
bool Any(R&& source, Predicate predicate) {
    return std::ranges::any_of(source, predicate);
}
template <Sequence R, class Predicate>
bool All(R&& source, Predicate predicate) {
    return std::ranges::all_of(source, predicate);
}
template <Sequence R, class T>
bool Contains(R&& source, const T& element) {
    return std::ranges::find(source, element) != std::ranges::end(source);
}
template <Sequence R, class T>
int IndexOf(R&& source, const T& element) {
    int at = 0;
    for (auto&& item : source) {
        if (item == element) return at;
        ++at;
    }
    return -1;
}

// ---- counting and aggregating

template <List L>
int Count(const L& source) {
    return static_cast<int>(std::ranges::size(source));
}
template <Sequence R, class Predicate>
int Count(R&& source, Predicate predicate) {
    return Count(Where(source, predicate));
}

// Integer sums wrap around on overflow; float sums add in single precision.
template <Sequence R, class Selector>
auto Sum(R&& source, Selector selector) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Selector&, ItemOf<R>&>>;
    static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, float>);
    if constexpr (std::is_same_v<Value, int>) {
        uint32_t sum = 0;
        for (auto&& item : source) sum += static_cast<uint32_t>(std::invoke(selector, item));
        return static_cast<int>(sum);
    } else {
        float sum = 0.0f;
        for (auto&& item : source) sum += std::invoke(selector, item);
        return sum;
    }
}

// NaN for an empty sequence.
template <Sequence R, class Selector>
float Average(R&& source, Selector selector) {
    auto copy = ToList(source);
    return Sum(copy, selector) / static_cast<float>(copy.size());
}

// The smallest value; an empty sequence gives the largest int or positive infinity. A NaN
// never replaces the running value.
template <Sequence R, class Selector>
auto Min(R&& source, Selector selector) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Selector&, ItemOf<R>&>>;
    Value best = std::numeric_limits<Value>::has_infinity ? std::numeric_limits<Value>::infinity()
                                                          : std::numeric_limits<Value>::max();
    for (auto&& item : source)
        if (Value v = std::invoke(selector, item); v < best) best = v;
    return best;
}
// The largest value; an empty sequence gives the lowest int or the lowest finite float.
template <Sequence R, class Selector>
auto Max(R&& source, Selector selector) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Selector&, ItemOf<R>&>>;
    Value best = std::numeric_limits<Value>::lowest();
    for (auto&& item : source)
        if (Value v = std::invoke(selector, item); v > best) best = v;
    return best;
}
template <Sequence R>
auto Min(R&& source) {
    return Min(source, std::identity{});
}
template <Sequence R>
auto Max(R&& source) {
    return Max(source, std::identity{});
}

// Folds from the seed (the default value without one), not from the first item.
template <Sequence R, class TResult, class Aggregator>
TResult Aggregate(R&& source, TResult seed, Aggregator aggregator) {
    for (auto&& item : source) seed = std::invoke(aggregator, seed, item);
    return seed;
}
template <class TResult = void, Sequence R, class Aggregator>
auto Aggregate(R&& source, Aggregator aggregator) {
    using Start = std::conditional_t<std::is_void_v<TResult>, ItemOf<R>, TResult>;
    return Aggregate(source, Start{}, aggregator);
}

}  // namespace brv::QueryTools::Enumerable
