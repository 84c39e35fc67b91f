#pragma once
// TODO: the contract offers of the season's end. Not built yet: create opens nothing and returns
// null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ContractListView : public Component {
public:
    static ContractListView* create() { return nullptr; }
};

}  // namespace brv
