#pragma once
// The badge on the hub's shop button: shown until the pack offer has been opened once.

#include "engine/core/Component.hpp"

namespace brv {

class ShopHint : public Component {
protected:
    void start() override;
};

}  // namespace brv
