#pragma once
// A piece of a screen that has no place over the shop (a hint, a pointer): it goes for good as
// soon as the shop opens.

#include "engine/core/Component.hpp"

namespace brv {

class DestroyWhenItemViewShow : public Component {
protected:
    void start() override;
};

}  // namespace brv
