#pragma once
// Lets the back key (Escape on a desktop) act as a screen's back button. It yields while a
// dialog is open, which takes the key itself, and while the screen is not yet drawn. One press
// acts on one screen only: the one whose handler was switched on last, so a popup over a screen
// closes and the screen under it stays. By default it acts once and then switches itself off.

#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace brv {

class BackWhenClickESC : public Component {
public:
    std::function<void()> callBack;
    bool disableWhenESC = true;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // Whether this handler can take the key now: it has a callback and its screen is drawn.
    bool ready() const;
    // The newest handler that can take the key, or null.
    static BackWhenClickESC* topmost();

    // Switched-on handlers, oldest first.
    static inline std::vector<BackWhenClickESC*> enabled_;
};

}  // namespace brv
