#pragma once
// TODO: the screen layer's controller of a whole scene. This stand-in only registers itself
// with UIManager when it starts, so commands and tasks can follow the current screen.

#include "framework/behaviour/ZGScheduledBehaviour.hpp"

namespace brv {

class UISceneController : public ZGScheduledBehaviour {
protected:
    void start() override;
};

}  // namespace brv
