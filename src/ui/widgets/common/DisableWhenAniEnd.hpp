#pragma once
// Ends of template animations: onAniEnd hides the object, onAniEnd2 removes its parent. A
// template calls them by ending an animation named "onAniEnd" or "onAniEnd2".

#include <string_view>

#include "engine/core/Component.hpp"

namespace brv {

class DisableWhenAniEnd : public Component {
public:
    virtual void onAniEnd();
    virtual void onAniEnd2();

protected:
    void awake() override;
};

// The same hooks, both of which only hide the object.
class DiableWhenAniEnd : public DisableWhenAniEnd {
public:
    void onAniEnd2() override { onAniEnd(); }
};

}  // namespace brv
