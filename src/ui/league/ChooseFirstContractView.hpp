#pragma once
// The career creation's choice of the first contract.
// TODO: placeholder until the career creation screens land; it opens nothing yet.

#include "engine/core/Component.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class ChooseFirstContractView : public Component {
public:
    static ChooseFirstContractView* create(SlideDirection /*showEffect*/) { return nullptr; }
};

}  // namespace brv
