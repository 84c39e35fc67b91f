#pragma once
// The title screen "ui/StartPageView", opened once the language is known.
// TODO: this is only the title and a main button that does nothing yet; the title screen with
// its career, challenge and academy entries replaces it.

#include "engine/core/Component.hpp"

namespace brv {

class StartPageView : public Component {
public:
    static constexpr const char* kTemplate = "ui/StartPageView";

    static StartPageView* create();
};

}  // namespace brv
