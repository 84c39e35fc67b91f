#pragma once
// TODO: the dialog in which the player asks a club for a higher salary and fee. Not built yet:
// create opens nothing and returns null, and the contract card stays as it is.

#include <functional>

#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class NegotiatingView : public Component {
public:
    static NegotiatingView* create(const PendingContractVO& /*pvo*/,
                                   std::function<void()> /*onCloseHandle*/) {
        return nullptr;
    }
};

}  // namespace brv
