#pragma once
// Makes the strategy a controller delegates to, or nothing.

#include <memory>

namespace brv {

class UIController;
class UIControllerStrategy;

class UIControllerStrategyFactory {
public:
    virtual ~UIControllerStrategyFactory() = default;
    virtual std::unique_ptr<UIControllerStrategy> CreateStrategy(UIController& controller) = 0;
};

}  // namespace brv
