#pragma once
// The offside notice "ui/OffsideHint": a banner over the kick scene when a teammate in an
// offside position receives the ball, in the current language. It goes by itself after kShown
// seconds.

#include "engine/core/Component.hpp"

namespace brv {

class OffsideHint : public Component {
public:
    static constexpr const char* kTemplate = "ui/OffsideHint";
    static constexpr const char* kTextKey = "offside";
    static constexpr float kShown = 1.6f;  // game seconds

    // Null, with a logged error, when the template cannot be built.
    static OffsideHint* create();

protected:
    void start() override;
};

}  // namespace brv
