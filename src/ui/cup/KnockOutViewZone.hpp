#pragma once
// Marks one half of the knockout bracket in its template; the cells below it belong to that
// half. The board gives it to the elements named "zone<n>", n being the half.

#include "engine/core/Component.hpp"

namespace brv {

class KnockOutViewZone : public Component {
public:
    int zone = 1;
};

}  // namespace brv
