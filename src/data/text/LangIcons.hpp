#pragma once
// The picture of each language by id (0..5), as resource paths for image elements.

#include <array>
#include <string_view>

namespace brv {

inline constexpr std::array<std::string_view, 6> LANG_ICONS = {"icons/lang/zh", "icons/lang/en",
                                                               "icons/lang/cn", "icons/lang/es",
                                                               "icons/lang/pt", "icons/lang/it"};

}  // namespace brv
