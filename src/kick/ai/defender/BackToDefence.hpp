#pragma once
// How a defender's challenge ends, written once: he hands over to his main state with the
// reaction-delay factor the challenge leaves him.

namespace brv {

class BaseAI;

class BackToDefence {
public:
    static void to(BaseAI& state, float reactTimeMultiper);
};

}  // namespace brv
