#pragma once
// The academy run's bull's-eye bar over the kick scene: its width shows the targets hit in the
// run, full at four (it keeps growing past that; nothing follows a full bar). It grows while a
// won attempt is shown. Removed outside academy runs.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BullEyeProgress : public Component {
public:
    static constexpr float kFirstHit = 0.1f;  // the width of one hit is this plus kPerHit
    static constexpr float kPerHit = 0.225f;
    static constexpr float kRate = 10.0f;  // share of the way per second

    Handle<GameObject> barTrans;

    // The bar's width for n hits: 0 for none.
    static float targetScale(int hits);

protected:
    void start() override;
    void update() override;

private:
    void setScale(float x, float y);
    float _x = 0.0f, _y = 1.0f;
};

}  // namespace brv
