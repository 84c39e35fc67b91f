/*
 * Turns Bullet's contact points into enter, stay and exit notices. update() gathers the pairs
 * touching now, compares them with open_, the pairs from the previous call, and delivers a notice
 * to each side. forget() closes the pairs of one collider between updates. Notices are collected
 * first and delivered afterwards, because handlers can change the very objects and lists being
 * walked.
 */
#include "engine/physics/ContactTracker.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsAccess.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {
namespace {
// Points this close (metres) count as touching; Bullet keeps some a little farther apart.
constexpr float kTouchDistance = 0.01f;

// The separation reads the same from both sides; only the normal and the collider roles flip.
ContactPoint seenFromOther(const ContactPoint& p) {
    return {p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider};
}

void callHooks(GameObject& target, auto&& hook) {
    if (target.destroying()) return;
    // A hook may add or remove components, which would upset a walk over the live list. The
    // handles skip those that have gone, and components added meanwhile are not called.
    std::vector<Handle<Component>> list;
    for (auto& c : target.components()) list.emplace_back(c.get());
    for (auto& h : list)
        if (Component* c = h.get(); c && !c->destroying()) hook(*c);
}
}  // namespace

std::map<ContactTracker::Key, ContactTracker::Touch> ContactTracker::gather(
    btCollisionWorld& world) {
    std::map<Key, Touch> touches;
    btDispatcher* dispatcher = world.getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = PhysicsAccess::colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = PhysicsAccess::colliderAt(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->isTrigger() || c1->isTrigger();
            // A trigger needs a gap of zero or less, a solid pair only 0.01: a gap of 0.005 counts
            // for solids but not for triggers.
            float limit = trigger ? 0.0f : kTouchDistance;
            // Written as a negation so that a not-a-number distance is dropped too.
            if (!(pt.getDistance() <= limit)) continue;
            // The point as c0 sees it: on c1's surface, normal from c1 toward c0.
            ContactPoint p{bullet::toGlm(pt.getPositionWorldOnB()),
                           bullet::toGlm(pt.m_normalWorldOnB), float(pt.getDistance()), c0, c1};
            // The lower serial always comes first, so a pair has one key whichever body Bullet
            // lists first: serials 7 and 3 give {3, 7}. Swapping sides also takes the point on the
            // other surface and flips the normal.
            if (c1->serial() < c0->serial()) {
                p = {bullet::toGlm(pt.getPositionWorldOnA()), -p.normal, p.separation, c1, c0};
            }
            // One pair can have several points, even from several manifolds; they all gather in
            // one entry.
            Touch& t = touches[{p.thisCollider->serial(), p.otherCollider->serial()}];
            t.a = p.thisCollider;
            t.b = p.otherCollider;
            t.points.push_back(p);
        }
    }
    return touches;
}

void ContactTracker::addNotices(std::vector<Notice>& out, Phase phase, bool trigger, Collider* a,
                                Collider* b, const std::vector<ContactPoint>& pointsFromA) {
    glm::vec3 va = PhysicsAccess::velocityOf(*a);
    glm::vec3 vb = PhysicsAccess::velocityOf(*b);
    // Each side gets the other's velocity minus its own: with a at 2 and b at -3 along an axis, a
    // is told -5 and b is told 5.
    Notice na{phase, trigger, a, b, pointsFromA, vb - va};
    Notice nb{phase, trigger, b, a, {}, va - vb};
    for (const ContactPoint& p : pointsFromA) nb.points.push_back(seenFromOther(p));
    out.push_back(std::move(na));
    out.push_back(std::move(nb));
}

void ContactTracker::update(btCollisionWorld& world) {
    std::map<Key, Touch> touches = gather(world);
    std::vector<Notice> notices;
    std::map<Key, OpenPair> still;
    for (auto& [key, t] : touches) {
        bool trigger = t.a->isTrigger() || t.b->isTrigger();
        auto was = open_.find(key);
        // A pair whose trigger flag has changed since the last update starts again as Enter, now
        // of the new kind.
        Phase phase =
            was != open_.end() && was->second.trigger == trigger ? Phase::Stay : Phase::Enter;
        addNotices(notices, phase, trigger, t.a, t.b, t.points);
        still[key] = {t.a, t.b, trigger};
    }
    for (auto& [key, pair] : open_) {
        if (touches.count(key)) continue;
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        // A pair with a destroyed side gets no exit notice; it simply drops out of open_.
        if (a && b) addNotices(notices, Phase::Exit, pair.trigger, a, b, {});
    }
    // Replaced before any handler runs, so a forget() made during delivery edits the new list and
    // its removals are not overwritten.
    open_ = std::move(still);
    for (const Notice& n : notices) {
        // A handler may have switched off or destroyed a collider that later notices name.
        Collider* self = n.self.get();
        Collider* other = n.other.get();
        if (!self || !other || !PhysicsAccess::registered(*self) ||
            !PhysicsAccess::registered(*other))
            continue;
        deliver(n);
    }
}

void ContactTracker::forget(const Collider& collider) {
    std::vector<Notice> notices;
    for (auto it = open_.begin(); it != open_.end();) {
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        // Pairs that do not involve this collider stay, unless one of their sides is gone, in
        // which case they are cleared out as well.
        if (a != &collider && b != &collider && a && b) {
            ++it;
            continue;
        }
        if (a && b) addNotices(notices, Phase::Exit, it->second.trigger, a, b, {});
        it = open_.erase(it);
    }
    // The pairs are already erased by now; while quitting, only the notices are left out.
    if (collider.engine().quitting()) return;
    for (const Notice& n : notices) deliver(n);
}

void ContactTracker::deliver(const Notice& notice) {
    Collider* self = notice.self.get();
    Collider* other = notice.other.get();
    // Handlers run between collecting and delivering, so either side may have gone by the time its
    // turn comes.
    if (!self || !other) return;
    Collision collision{other,         other->attachedRigidbody(), &other->gameObject(), self,
                        notice.points, notice.relativeVelocity};
    auto hook = [&](Component& c) {
        switch (notice.phase) {
            case Phase::Enter:
                notice.trigger ? c.onTriggerEnter(*other) : c.onCollisionEnter(collision);
                break;
            case Phase::Stay:
                notice.trigger ? c.onTriggerStay(*other) : c.onCollisionStay(collision);
                break;
            case Phase::Exit:
                notice.trigger ? c.onTriggerExit(*other) : c.onCollisionExit(collision);
                break;
        }
    };
    GameObject& own = self->gameObject();
    callHooks(own, hook);
    Rigidbody* body = self->attachedRigidbody();
    // The body's object hears of it too when the collider sits on a different object; without the
    // comparison, a shared object would be called twice.
    if (body && &body->gameObject() != &own && notice.self.get())
        callHooks(body->gameObject(), hook);
}

}  // namespace brv
