#pragma once
// Registered with UIManager to supply the strategies of starting controllers.

namespace brv {

class UIControllerStrategyFactory;

class UIManagerHandler {
public:
    virtual ~UIManagerHandler() = default;
    // The factory to ask, or null to pass.
    virtual UIControllerStrategyFactory* GetStrategyFactory() = 0;
};

}  // namespace brv
