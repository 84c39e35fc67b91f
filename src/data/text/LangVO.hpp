#pragma once
// One text of the language table in the current language. str is empty (no value) when the
// table has the key but no text for this language.

#include <optional>
#include <string>

namespace brv {

struct LangVO {
    std::string key;
    std::optional<std::string> str;
};

}  // namespace brv
