#pragma once
// A figure knocked off balance: after 0.1 s it plays "stagger" once, then rests.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PlayerStagger : public BaseAI {
public:
    static constexpr float kDelay = 0.1f;  // game seconds

protected:
    void start() override;

private:
    Routine stagger();
};

}  // namespace brv
