#include "match/simulator/MatchObject.hpp"

#include "engine/core/GameObject.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/feed/RefreshMatchViewManager.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

GameObject* createMatchObject() {
    GameObject* match = GameObject::create("MatchSimulateView");
    match->dontDestroyOnLoad();
    // The simulator finds the event manager when it is created.
    match->addComponent<MatchEventManager>();
    match->addComponent<MatchSimulator>();
    match->addComponent<RefreshMatchViewManager>();
    return match;
}

}  // namespace brv
