#pragma once
// One result banner of the kick scene, shown for 1.75 s the first time its condition holds:
//   1 the attempt is won on a level that is neither a pass nor a dribble (a goal),
//   2 a pass or dribble level is lost, 3 a pass level is won, 4 a dribble level is won.
// A won league kick shows none (the match has its own goal screen). Its pictures wait
// transparent and low until the banner shows, then rise into place one after the other.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class GoalEffect : public Component {
public:
    static constexpr float kShowSeconds = 1.75f;
    static constexpr float kDrop = 6.5f;          // points the pictures start below their place
    static constexpr float kRiseSeconds = 0.25f;  // each picture's entrance
    static constexpr float kStagger = 0.08f;

    std::vector<Handle<GameObject>> spriteArr;
    Handle<GameObject> panel;
    int type = 1;

    // Whether the banner of this type belongs to the attempt as it stands.
    static bool conditionHolds(int type);
    bool shown() const { return _shown; }
    void show();
    void hide();

protected:
    void start() override;
    void lateUpdate() override;

private:
    bool _needUpdate = true;
    bool _shown = false;
};

}  // namespace brv
