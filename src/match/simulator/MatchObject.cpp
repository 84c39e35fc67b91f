/*
 * Puts timeline, simulator and feed on one object, where they find one another as components;
 * createMatchObject makes that object itself, while addMatchParts takes one the caller already
 * has.
 */
#include "match/simulator/MatchObject.hpp"

#include "engine/core/GameObject.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/feed/RefreshMatchViewManager.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

GameObject* createMatchObject() {
    GameObject* match = GameObject::create("MatchSimulateView");
    addMatchParts(*match);
    return match;
}

void addMatchParts(GameObject& object) {
    object.dontDestroyOnLoad();
    // The simulator finds the event manager when it is created.
    object.addComponent<MatchEventManager>();
    object.addComponent<MatchSimulator>();
    object.addComponent<RefreshMatchViewManager>();
}

}  // namespace brv
