// World placement is kept between requests; these tests change a chain of objects in every way
// the engine allows and compare what each object reports with a calculation from scratch.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/Engine.hpp"

namespace brv {
namespace {

// The object's world matrix multiplied out from its local values, root first.
glm::mat4 fromScratch(const GameObject& o) {
    const Transform& t = o.transform();
    // Read from right to left: a point is scaled, then turned, then moved. Another order would
    // give a different matrix as soon as scale or rotation is not neutral.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                      glm::mat4_cast(t.localRotation()) *
                      glm::scale(glm::mat4(1.0f), t.localScale());
    // The parent's matrix stands on the left, and the recursion ends at a root, which has no
    // parent.
    return o.parent() ? fromScratch(*o.parent()) * local : local;
}

// Multiplies the rotations alone instead of taking them out of the matrix, where scale would be
// mixed in.
glm::quat rotationFromScratch(const GameObject& o) {
    glm::quat local = o.transform().localRotation();
    return o.parent() ? rotationFromScratch(*o.parent()) * local : local;
}

// Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it is
// only an approximation. The engine's value is held to the same rule.
glm::vec3 scaleFromScratch(const GameObject& o) {
    glm::vec3 local = o.transform().localScale();
    return o.parent() ? scaleFromScratch(*o.parent()) * local : local;
}

// Asks for every world value, so that each is kept from here on.
void readAll(const GameObject& o) {
    const Transform& t = o.transform();
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.worldToLocal();
    // Goes down to the leaves, so that a change near the root meets kept values at every depth.
    for (size_t i = 0; i < o.childCount(); ++i) readAll(*o.child(i));
}

void expectFresh(const GameObject& o, const std::string& when) {
    const Transform& t = o.transform();
    glm::mat4 world = fromScratch(o);
    // Equality is exact throughout, so the engine must do the same operations in the same order as
    // the helpers above. A reordering that is mathematically equal can still fail here in the last
    // bit.
    EXPECT_EQ(t.localToWorld(), world) << o.name() << " after " << when;
    EXPECT_EQ(t.worldToLocal(), glm::inverse(world)) << o.name() << " after " << when;
    // Worked out from the parent's matrix and the local position, not read from the last column of
    // the world matrix, as rounding may differ between the two. The w of 1 lets the parent's
    // translation count.
    glm::vec3 position =
        o.parent() ? glm::vec3(fromScratch(*o.parent()) * glm::vec4(t.localPosition(), 1.0f))
                   : t.localPosition();
    EXPECT_EQ(t.position(), position) << o.name() << " after " << when;
    EXPECT_EQ(t.rotation(), rotationFromScratch(o)) << o.name() << " after " << when;
    EXPECT_EQ(t.lossyScale(), scaleFromScratch(o)) << o.name() << " after " << when;
    for (size_t i = 0; i < o.childCount(); ++i) expectFresh(*o.child(i), when);
}

// Two roots: a -> b -> c with c's sibling d under b, and a lone root e.
struct Chain : ::testing::Test {
    // Members are initialised in the order declared: the engine must come first, and each parent
    // before its children.
    Engine engine;
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b", a);
    GameObject* c = engine.createObject("c", b);
    GameObject* d = engine.createObject("d", b);
    GameObject* e = engine.createObject("e");

    void SetUp() override {
        a->transform().setLocalPosition({1, 2, 3});
        a->transform().setLocalEulerAngles({0, 30, 0});
        b->transform().setLocalPosition({0, 1, 4});
        // Doubles the offsets of both children: d, at local -1, sits 2 units from b.
        b->transform().setLocalScale({2, 2, 2});
        c->transform().setLocalPosition({0.5f, 0, 1});
        c->transform().setLocalEulerAngles({10, 0, 5});
        d->transform().setLocalPosition({-1, 0, 0});
        e->transform().setLocalPosition({5, 0, -2});
    }
    void readRoots() {
        for (auto& root : engine.roots()) readAll(*root);
    }
    void checkAll(const std::string& when) {
        for (auto& root : engine.roots()) expectFresh(*root, when);
    }
};

TEST_F(Chain, KeptWorldValuesFollowEveryChangeOfPlacement) {
    // The changes build on one another, so their order matters. After the reparenting steps c
    // hangs under e and d under c, which is why the last entry moves c and expects d to follow.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"moving the root",
         [&] {
             a->transform().setLocalPosition({4, 0, 1});
         }},
        {"turning the root",
         [&] {
             a->transform().rotate({0, 45, 0});
         }},
        {"scaling the middle",
         [&] {
             b->transform().setLocalScale({1, 3, 1});
         }},
        {"placing the middle in the world",
         [&] {
             b->transform().setPosition({7, 7, 7});
         }},
        {"turning the middle in the world",
         [&] {
             b->transform().setRotation(Transform::fromEuler({0, 0, 90}));
         }},
        {"turning a leaf by Euler angles",
         [&] {
             c->transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"a leaf looking at a point",
         [&] {
             c->transform().lookAt({0, 0, 50});
         }},
        {"moving a leaf to another root, local kept", [&] { c->setParent(e, false); }},
        {"moving a branch to another root, world kept", [&] { b->setParent(e, true); }},
        {"making a leaf a root", [&] { d->setParent(nullptr, true); }},
        {"putting a root under a leaf, local kept", [&] { d->setParent(c, false); }},
        {"moving the new parent",
         [&] {
             c->transform().translate({0, 0, 3});
         }},
    };
    checkAll("the set-up");
    for (const auto& [when, change] : changes) {
        // Fills the kept values just before the change; one that is not discarded then shows up as
        // stale in the check.
        readRoots();
        change();
        checkAll(when);
    }
}

TEST_F(Chain, ChildrenMadeOrLostUnderAKeptParentArePlacedRightly) {
    readRoots();
    // Made after c's placement was already kept, so the new child has to start from its parent's
    // values and not from a root's.
    GameObject* late = engine.createObject("late", c);
    late->transform().setLocalPosition({0, 0, 2});
    expectFresh(*late, "a child made under a kept parent");

    engine.destroy(d);
    engine.step();
    // Moves b after it has lost a child, so the change must still reach c and the late child below
    // it.
    b->transform().setLocalPosition({0, 0, 0});
    checkAll("destroying a sibling, then moving the parent");
}

TEST_F(Chain, TurningOffAndOnKeepsThePlacement) {
    readRoots();
    b->setActive(false);
    // Moves the root while b is off. The branch's kept values must be discarded even then, or they
    // would reappear stale once it is on again.
    a->transform().setLocalPosition({0, 9, 0});
    b->setActive(true);
    checkAll("moving the root while a branch was off");
}

}  // namespace
}  // namespace brv
