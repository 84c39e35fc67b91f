/*
 * Splits a language text into name and description.
 */
#include "data/tables/items/NameAndDesc.hpp"

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"

namespace brv {

NameAndDesc NameAndDesc::ofText(std::string_view key) {
    std::string text = LM::getText(key);
    size_t bar = text.find('|');
    if (bar == std::string::npos) {
        log::error("text {} has no name|description bar", key);
        return {text, {}};
    }
    // The bar itself is dropped and later ones stay in the description: "A|b|c" gives "A" and
    // "b|c".
    return {text.substr(0, bar), text.substr(bar + 1)};
}

}  // namespace brv
