#pragma once
// Gives the target's picture its material when it starts.

#include "engine/core/Component.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

class BullEyeMatSet : public Component {
public:
    Material normalMat;
    Material boltMat;  // kept for a lit look; nothing applies it

protected:
    void start() override;
};

}  // namespace brv
