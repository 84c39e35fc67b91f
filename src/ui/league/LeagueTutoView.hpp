#pragma once
// A panel of the career's first steps, "ui/league/LeagueTutoView", that leads to the choice of
// the first contract: closing it zooms it out and, 0.8 s later, opens the offers.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueTutoView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueTutoView";
    static constexpr float kCloseDelay = 0.8f;  // game seconds of the zoom-out

    static LeagueTutoView* create();
    void close();

private:
    bool _closing = false;
};

}  // namespace brv
