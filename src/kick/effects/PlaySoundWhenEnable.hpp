#pragma once
// Plays the "perfect" effect each time its object shows.

#include "engine/core/Component.hpp"

namespace brv {

class PlaySoundWhenEnable : public Component {
protected:
    void onEnable() override;
};

}  // namespace brv
