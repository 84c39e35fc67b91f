#pragma once
// TODO: the offer to rewind a lost coin-kick practice by watching an advert. Not built yet: create
// opens nothing and returns null, and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class RewindByAdsView : public Component {
public:
    static RewindByAdsView* create() { return nullptr; }
};

}  // namespace brv
