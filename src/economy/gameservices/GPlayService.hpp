#pragma once
// TODO: the platform's game services (sign-in, achievements, leaderboards). Not built yet: no
// service lives, so instance is null and callers skip their reports.

#include "engine/core/Component.hpp"

namespace brv {

class GPlayService : public Component {
public:
    static GPlayService* instance() { return nullptr; }
    void Authenticate() {}
};

}  // namespace brv
