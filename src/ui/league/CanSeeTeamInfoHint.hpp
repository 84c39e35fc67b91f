#pragma once
// The one-time hint that the hub's two clubs can be tapped for their team information. It shows
// from league week kFirstWeek on, until the player taps it once; then never again, in any
// career of this installation.

#include "engine/core/Component.hpp"

namespace brv {

class CanSeeTeamInfoHint : public Component {
public:
    static constexpr int kFirstWeek = 8;

    void onClick();

protected:
    void awake() override;
    void start() override;
};

}  // namespace brv
