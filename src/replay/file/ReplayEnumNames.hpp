/*
 * Maps enumeration values to their stored names and back by position: entry i names value i, so
 * each table must keep its enumeration's order.
 */
#pragma once
// The member names under which a replay file stores its enumerations.

#include <array>
#include <optional>
#include <string_view>

#include "kick/level/CamType.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::replay_names {

// The spellings are part of the file format; with one changed, valueOf no longer finds it in older
// files.
inline constexpr std::array<std::string_view, 5> kCamType = {
    "FORWARD", "LEFT_CORNOR", "RIGHT_CORNOR", "LEFT_SIDE", "RIGHT_SIDE"};
inline constexpr std::array<std::string_view, 4> kForwardCamType = {"MIDDLE", "LEFT", "RIGHT",
                                                                    "RANDOM"};
inline constexpr std::array<std::string_view, 4> kGameMode = {"CHALLANGE", "ACADEMY", "LEAGUE",
                                                              "REPLAY"};

template <class E, size_t N>
std::string_view nameOf(E value, const std::array<std::string_view, N>& names) {
    // A negative value turns into a huge index and so gets the first name as well.
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : names[0];
}

template <class E, size_t N>
std::optional<E> valueOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace brv::replay_names
