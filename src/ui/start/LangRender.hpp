#pragma once
// One row of the language list: its data is a language id (1 to 5). It shows the language's
// name and picture, marks the current language, and reports a tap as "onChooseLang" to the
// screen above it.

#include <string>
#include <vector>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class LangRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LangRender";

    // Pictures by language id, 0 to 5.
    std::vector<std::string> iconArr = {"flags/cn", "flags/gb-eng", "flags/cn",
                                        "flags/es", "flags/pt",     "flags/it"};

    int langId() const;
    void refreshView() override;
    void onClickRender() override;
};

}  // namespace brv
