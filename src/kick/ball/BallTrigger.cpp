/*
 * Keeps a registry of the living zones and passes ball contacts on to the handlers of each.
 * Physics callbacks drop whatever is not tagged as the ball, grade the height of the touch, and
 * dispatch to the enter or the stay list.
 */
#include "kick/ball/BallTrigger.hpp"

#include <algorithm>

#include "engine/core/SceneOrder.hpp"
#include "engine/physics/Collider.hpp"

namespace brv {
namespace {
// Every zone made by addComponent; it is on its object from then on.
std::vector<BallTrigger*>& allZones() {
    static std::vector<BallTrigger*> zones;
    return zones;
}
}  // namespace

BallTrigger::BallTrigger() { allZones().push_back(this); }
// Leaving the registry here keeps a search from meeting a dangling pointer.
BallTrigger::~BallTrigger() { std::erase(allZones(), this); }

std::vector<BallTrigger*> BallTrigger::within(const GameObject& root) {
    std::vector<BallTrigger*> found;
    for (BallTrigger* zone : allZones()) {
        if (zone->destroying()) continue;
        const GameObject& holder = zone->gameObject();
        if (&holder == &root || root.isAncestorOf(&holder)) found.push_back(zone);
    }
    // The registry is in order of construction, so the result has to be sorted into scene order.
    std::sort(found.begin(), found.end(),
              [](const BallTrigger* a, const BallTrigger* b) { return comesFirstInScene(*a, *b); });
    return found;
}

int BallTrigger::HandlerList::add(Handler handler) {
    // Ids are not reused, even after clear, so a late remove cannot hit someone else's handler.
    int id = nextId_++;
    entries_.push_back({id, std::move(handler)});
    return id;
}

void BallTrigger::HandlerList::remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void BallTrigger::HandlerList::dispatch(BallTrigger& trigger, TouchPoint point) const {
    // A handler removed during the dispatch is still called this once, and one added waits for the
    // next touch.
    const auto copy = entries_;
    for (const Entry& e : copy)
        if (e.handler) e.handler(trigger, point);
}

bool BallTrigger::above(const Transform& ball, const Handle<GameObject>& point) {
    const GameObject* p = point.get();
    return p && ball.position().y > p->transform().position().y;
}

TouchPoint BallTrigger::getTouchPoint(const Transform& ball) const {
    // Tested from the top down, and the first point below the ball decides: with points at 0.5,
    // 1.0 and 1.6, a ball at 1.2 is HIGH.
    if (above(ball, topPoint)) return TouchPoint::TOP;
    if (above(ball, highPoint)) return TouchPoint::HIGH;
    if (above(ball, middlePoint)) return TouchPoint::MIDDLE;
    return TouchPoint::LOW;
}

void BallTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().tag() != "ball") return;
    onHitBallHandler.dispatch(*this, getTouchPoint(other.transform()));
}

void BallTrigger::onTriggerStay(Collider& other) {
    if (other.gameObject().tag() != "ball") return;
    onHitBallStayHandler.dispatch(*this, getTouchPoint(other.transform()));
}

void BallTrigger::onDestroy() {
    onHitBallHandler.clear();
    onHitBallStayHandler.clear();
}

}  // namespace brv
