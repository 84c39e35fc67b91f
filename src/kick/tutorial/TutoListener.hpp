#pragma once
// Opens picture lesson 0, which stops the clock, each time an attempt of introductory step 1
// starts (not in replays).

#include "engine/core/Component.hpp"

namespace brv {

class TutoListener : public Component {
public:
    static constexpr int kStep = 1;
    static constexpr int kPicture = 0;

protected:
    void start() override;
};

}  // namespace brv
