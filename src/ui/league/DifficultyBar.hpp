#pragma once
// A difficulty shown as a row of marks: the first marks, as many as the difficulty, show the
// good picture and the rest the bad one. Its images are the children of its object, in order.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class DifficultyBar : public Component {
public:
    std::string good = "icons/star";
    std::string bad = "icons/star_empty";

    void setDifficulty(int value);
};

}  // namespace brv
