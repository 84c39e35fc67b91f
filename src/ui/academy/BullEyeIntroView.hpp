#pragma once
// "ui/BullEyeIntroView", the award kick explained before its first trail of targets. The kick
// scene's clock stands still while it shows (the trail waits for it); closing it, by its
// button or the back key, sets the clock going again.

#include "engine/core/Component.hpp"

namespace brv {

class BullEyeIntroView : public Component {
public:
    static constexpr const char* kTemplate = "ui/BullEyeIntroView";

    // Stops the clock; null (with a logged error, and the clock left running) when the template
    // is missing.
    static BullEyeIntroView* create();
    void close();

protected:
    void awake() override;

private:
    bool _closed = false;
};

}  // namespace brv
