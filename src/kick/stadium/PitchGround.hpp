#pragma once
// Chooses the pitch surface of the scene: the level's ground id (the replay's during playback)
// picks one of the templates, the third when the id is out of range. The copy is made under
// this object's child "ground".

#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace brv {

class GameObject;

class PitchGround : public Component {
public:
    using Template = std::function<GameObject*(GameObject* parent)>;
    std::vector<Template> grounds;
    int groundNum = 4;  // not read
    // The ground id to use, set by the scene from the level (1 unless it says otherwise).
    int groundID = 1;

    static int indexFor(int groundID, int count) {
        return groundID >= 1 && groundID <= count ? groundID - 1 : 2;
    }
    void start() override;
};

}  // namespace brv
