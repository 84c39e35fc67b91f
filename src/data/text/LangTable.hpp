#pragma once
// The shipped language table "lang/lang": a <Langs> root holding one <lang> element per text,
// with the key in <id> and the text of each language in an element named by its code
// (<en>, <cn>, <es>, <pt>, <it>). Entries keep table order; a key may repeat (the later wins
// when looked up).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

struct LangEntry {
    std::string key;
    std::map<std::string, std::string, std::less<>> texts;  // by language code
};

class LangTable {
public:
    static constexpr const char* kResource = "lang/lang";

    // The entries of a table text; empty, with a logged error, when it is not a readable table.
    static std::optional<std::vector<LangEntry>> parse(std::string_view xml);
    // The shipped table; empty, with a logged error, when it is missing or damaged.
    static std::optional<std::vector<LangEntry>> load();
};

}  // namespace brv
