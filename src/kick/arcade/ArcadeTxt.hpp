#pragma once
// The academy run's goal counter over the kick scene: the goals so far, with a short zoom each
// time the count changes. Removed outside academy runs.

#include "engine/core/Component.hpp"

namespace brv {

class ArcadeTxt : public Component {
public:
    static constexpr float kZoomSeconds = 0.3f;
    static constexpr float kZoomScale = 1.5f;  // at the start of the zoom

    int shownGoals() const { return _lastGoalNum; }

protected:
    void start() override;
    void update() override;

private:
    void show(int goals);
    int _lastGoalNum = 0;
    float _zoomLeft = 0.0f;  // seconds of the zoom still to run
};

}  // namespace brv
