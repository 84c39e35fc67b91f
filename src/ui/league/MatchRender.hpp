#pragma once
// A row component that takes a match result and shows nothing of it; kept for templates that
// name it.

#include "engine/core/Component.hpp"

namespace brv {

class MatchRender : public Component {
public:
    void setMatchResult() {}
};

}  // namespace brv
