#pragma once
// A floating text that rises and fades: over 1.3 s it moves to three units above where it
// started; from 0.7 s its text fades by a tenth each frame, and 1.8 s after it appeared it is
// gone. It lives in a UI template; the text is its own child "Text", or its own element.

#include "engine/core/Component.hpp"

namespace brv {

class LifeAddPopUp : public Component {
public:
    static constexpr float kRise = 3.0f;          // units up
    static constexpr float kRiseSeconds = 1.3f;   // game time
    static constexpr float kFadeAfter = 0.7f;     // seconds
    static constexpr float kFadePerFrame = 0.9f;  // opacity kept each frame
    static constexpr float kGoneAlpha = 0.01f;
    static constexpr float kLifeSeconds = 1.8f;

protected:
    void start() override;
    void update() override;

private:
    float _age = 0.0f;
};

}  // namespace brv
