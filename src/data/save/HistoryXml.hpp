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
    // One season's element, as it stands in the list.
    static std::string writeSeason(const HistroyVO& season);
    // A text of write() with more seasons at its end; nothing for a text of another shape.
    static std::optional<std::string> append(std::string_view text,
                                             const std::vector<HistroyVO>& more);
    // The seasons, or nothing (with a logged error) when the text holds no list of seasons.
    static std::optional<std::vector<HistroyVO>> read(std::string_view text);
};

}  // namespace brv
