#pragma once
// Gives its button the click sound on every tap (the listener goes with the component).

#include "engine/core/Component.hpp"

namespace brv {

class BtnSound : public Component {
protected:
    void awake() override;
};

}  // namespace brv
