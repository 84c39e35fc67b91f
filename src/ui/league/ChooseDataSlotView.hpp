#pragma once
// The save slot screen: in save mode it makes the new career of the creation in a tapped slot.
// TODO: placeholder until the slot screens land; it opens nothing yet.

#include "engine/core/Component.hpp"

namespace brv {

class ChooseDataSlotView : public Component {
public:
    static ChooseDataSlotView* create(bool /*forLoad*/) { return nullptr; }
};

}  // namespace brv
