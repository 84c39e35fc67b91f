#pragma once
// Turns the touching points Bullet keeps into the engine's notices: a contact or overlap that
// is new this step is an enter, one that goes on is a stay, one that ended is an exit. Pairs
// go out in the order of their colliders' serials, each to both sides: to the components of
// the collider's object and of the object carrying its body. Notices reach disabled components
// too, so a handler can switch itself back on.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/physics/Collision.hpp"

class btCollisionWorld;

namespace brv {

class ContactTracker {
public:
    // Reads the step's contacts from the world and sends the notices.
    void update(btCollisionWorld& world);
    // The collider leaves the world: its open contacts end now, with exit notices to whichever
    // side still lives.
    void forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;  // serials, lower first
    struct Touch {
        Collider* a = nullptr;  // the collider with the lower serial
        Collider* b = nullptr;
        std::vector<ContactPoint> points;  // seen from a
    };
    struct OpenPair {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
    };
    struct Notice {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Handle<Collider> self;
        Handle<Collider> other;
        std::vector<ContactPoint> points;  // seen from self
        glm::vec3 relativeVelocity{0.0f};
    };

    static std::map<Key, Touch> gather(btCollisionWorld& world);
    static void addNotices(std::vector<Notice>& out, Phase phase, bool trigger, Collider* a,
                           Collider* b, const std::vector<ContactPoint>& pointsFromA);
    static void deliver(const Notice& notice);

    std::map<Key, OpenPair> open_;
};

}  // namespace brv
