#pragma once
// The career history as XML text: root "ArrayOfHistroyVO", one "HistroyVO" element a season,
// one element a field named as the field, in field order; list entries are elements named
// after their record. Numbers are decimal, truth values "true" and "false", and an empty text
// has no element.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/HistroyVO.hpp"

namespace brv {

class HistoryXml {
public:
    static std::string write(const std::vector<HistroyVO>& seasons);
    // The seasons, or nothing (with a logged error) when the text holds no list of seasons.
    static std::optional<std::vector<HistroyVO>> read(std::string_view text);
};

}  // namespace brv
