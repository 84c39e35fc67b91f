/*
 * Converts game markup in one pass from left to right: at each position it tries an opening colour
 * tag, then a closing one, then a line break, and otherwise copies the byte. Tags are not paired
 * or checked for nesting.
 */
#include "platform/ui/RichText.hpp"

namespace brv {
namespace {
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// "#RRGGBBAA" becomes "#AARRGGBB", the toolkit's order; anything else is kept.
std::string toolkitColour(std::string_view c) {
    if (!c.empty() && (c.front() == '"' || c.front() == '\'')) c = c.substr(1, c.size() - 2);
    // Alpha moves to the front: "#11223344" becomes "#44112233".
    if (c.size() == 9 && c[0] == '#')
        return "#" + std::string(c.substr(7, 2)) + std::string(c.substr(1, 6));
    return std::string(c);
}
}  // namespace

std::string toToolkitRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 32);
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, kOpen.size(), kOpen) == 0) {
            size_t end = text.find('>', i);
            // With no closing '>' the tag is not one, and its text is copied through byte by byte.
            if (end != std::string_view::npos) {
                auto colour = text.substr(i + kOpen.size(), end - i - kOpen.size());
                out += "<font color=\"" + toolkitColour(colour) + "\">";
                i = end + 1;
                continue;
            }
        }
        if (text.compare(i, kClose.size(), kClose) == 0) {
            out += "</font>";
            i += kClose.size();
            continue;
        }
        if (text[i] == '\n') {
            out += "<br/>";
        } else {
            out += text[i];
        }
        ++i;
    }
    return out;
}

}  // namespace brv
