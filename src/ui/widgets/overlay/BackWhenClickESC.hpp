#pragma once
// Lets the back key (Escape on a desktop) act as a screen's back button. It yields while a
// dialog is open, which takes the key itself, and while the screen is not yet drawn. By default
// it acts once and then switches itself off.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class BackWhenClickESC : public Component {
public:
    std::function<void()> callBack;
    bool disableWhenESC = true;

protected:
    void update() override;
};

}  // namespace brv
