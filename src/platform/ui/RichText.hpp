#pragma once
// Game texts mark colour with <color=#RRGGBBAA>..</color> (or #RRGGBB, or a colour name) and
// break lines with '\n'; the toolkit's rich text wants HTML. Other markup passes through.

#include <string>
#include <string_view>

namespace brv {

std::string toToolkitRichText(std::string_view gameText);

}  // namespace brv
