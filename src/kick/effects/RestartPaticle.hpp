#pragma once
// Plays its object's particle picture from the start the first time the object shows; later
// showings leave it running as it is.

#include "engine/core/Component.hpp"

namespace brv {

class RestartPaticle : public Component {
public:
    bool restarted() const { return _enabled; }

protected:
    void onEnable() override;

private:
    bool _enabled = false;
};

}  // namespace brv
