#pragma once
// TODO: the season's contract result with its final award. Not built yet: create opens nothing
// and returns null, and the caller keeps its own screen.

#include <memory>

#include "engine/core/Component.hpp"

namespace brv {

class ContractVO;

class ContractResultView : public Component {
public:
    static ContractResultView* create(std::shared_ptr<ContractVO> /*cvo*/) { return nullptr; }
};

}  // namespace brv
