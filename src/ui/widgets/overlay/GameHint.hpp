#pragma once
// A short toast "ui/GameHint": the text in the given colour; after a moment its panel rises and
// the toast removes itself. It runs on real time, so a toast shown while the game stands still
// still goes.

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class GameHint : public Component {
public:
    static constexpr const char* kTemplate = "ui/GameHint";
    static constexpr float kRiseDelay = 0.3f;  // s
    static constexpr float kRise = 60.0f;      // points
    static constexpr float kRiseTime = 1.0f;   // s
    // The theme's lost red, for refusals.
    static constexpr glm::vec4 kWarning{1.0f, 0.353f, 0.373f, 1.0f};

    static GameHint* create(const std::string& str, glm::vec4 color);

    std::string desc;
    glm::vec4 color{1.0f};

protected:
    void start() override;
};

}  // namespace brv
