#pragma once
// Whole numbers in the JSON files of the data folder. The game writes them as integers; a
// fraction, or a number beyond 64 bits, means someone else wrote the file, and converting it
// would be undefined.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace brv {

// The value as a 64-bit whole number; the library's type error for anything else.
inline int64_t jsonWholeNumber(const nlohmann::json& value) {
    constexpr auto kMost = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (value.is_number_unsigned() && value.get<uint64_t>() > kMost)
        throw nlohmann::json::out_of_range::create(406, "a whole number beyond 64 bits", &value);
    if (!value.is_number_integer())
        throw nlohmann::json::type_error::create(302, "not a whole number", &value);
    return value.get<int64_t>();
}

}  // namespace brv
