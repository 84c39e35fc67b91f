#pragma once
// TODO: the academy's new best run of goals. Not built yet: create opens nothing and returns null,
// and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class NewRecordView : public Component {
public:
    static NewRecordView* create() { return nullptr; }
};

}  // namespace brv
