#pragma once
// Fills the named placeholders of the commentary, news and mail texts ("#0#", "#cup#").

#include <string>
#include <string_view>

namespace brv {

// Replaces every occurrence of from, left to right; a replacement is never searched again.
inline void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace brv
