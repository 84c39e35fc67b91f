#pragma once
// Conversions from floating point to int as the game rules use them. A NaN or a value outside
// the int range gives INT_MIN, the processor's "integer indefinite", so a division by zero in a
// rule yields the same number on every build instead of undefined behaviour.

#include <climits>
#include <cmath>
#include <concepts>

namespace brv {

namespace detail {
template <class F>
int toIntOrIndefinite(F whole) {
    // 2^31 is exact in float and double; every whole value below it and not below -2^31 fits.
    constexpr F kLimit = static_cast<F>(2147483648.0);
    if (!(whole >= -kLimit && whole < kLimit)) return INT_MIN;
    return static_cast<int>(whole);
}
}  // namespace detail

// Nearest integer, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in the
// default rounding mode.
template <std::floating_point F>
int roundHalfEven(F v) {
    return detail::toIntOrIndefinite(std::nearbyint(v));
}

// Drops the fraction (toward zero).
template <std::floating_point F>
int truncToInt(F v) {
    return detail::toIntOrIndefinite(std::trunc(v));
}

// Rounds up.
template <std::floating_point F>
int ceilToInt(F v) {
    return detail::toIntOrIndefinite(std::ceil(v));
}

// Rounds down.
template <std::floating_point F>
int floorToInt(F v) {
    return detail::toIntOrIndefinite(std::floor(v));
}

}  // namespace brv
