#pragma once
// The kick scene's list of the shoe effects in use, one name a row, for developers checking
// what the equipped shoes change. It stays only in a development or debug run and never in a
// replay; otherwise it removes its object when created. The list is the SimpleVList among the
// object's children.

#include "engine/core/Component.hpp"

namespace brv {

class BuffInKickScene : public Component {
public:
    // Whether the list belongs in the kick scene now.
    static bool wanted();

protected:
    void awake() override;
};

}  // namespace brv
