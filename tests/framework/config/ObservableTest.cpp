/*
 * Checks the order and lifetime rules for observers, and the map that keeps one object per key.
 * Watchers append their names to a common string, so the order of the calls can be read directly
 * from it. Notification walks the registrations from last to first, and one observer may be
 * registered several times. The map tests add two objects with the same key and expect the second
 * to be merged into the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "framework/config/IdentityMap.hpp"
#include "framework/config/Observable.hpp"

namespace brv::fwtest {

struct Score : Observable {
    int goals = 0;
};

// Can remove itself from the notifying object during the call. In that case target must be set
// first, since it is dereferenced without a check.
struct Watcher : IObserver {
    Watcher(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}
    void OnObjectChanged(Observable&) override {
        heard += name;
        if (leaveWhenTold) target->RemoveObserver(*this);
    }
    std::string name;
    // A reference to the test's string, which must outlive the watcher. Sharing it between
    // watchers is what reveals their order.
    std::string& heard;
    bool leaveWhenTold = false;
    Observable* target = nullptr;
};

// An observer that is a component of the scene.
struct Badge : Component, IObserver {
    // Static, so the count can still be read after the component is destroyed.
    static inline int told = 0;
    void OnObjectChanged(Observable&) override { ++told; }
};

TEST(ObservableTest, ObserversAreToldLastAddedFirstOncePerRegistration) {
    Score score;
    score.SetChanged();  // no observer yet: nothing happens
    std::string heard;
    Watcher a("A", heard), b("B", heard), c("C", heard);
    // Removing an observer that was never added does nothing.
    score.RemoveObserver(a);
    score.AddObserver(a);
    score.AddObserver(b);
    score.AddObserver(c);
    score.AddObserver(b);
    score.SetChanged();
    // The registrations are A, B, C, B, and read backwards they give "BCBA".
    EXPECT_EQ(heard, "BCBA");
    // One removal takes away one registration, the earliest: A, C, B remain and are told as "BCA".
    score.RemoveObserver(b);
    heard.clear();
    score.SetChangedAndCommit();
    EXPECT_EQ(heard, "BCA") << "the first registration went, the later one stays";
    score.Clear();
    heard.clear();
    score.SetChanged();
    EXPECT_EQ(heard, "");
}

TEST(ObservableTest, AnObserverMayLeaveWhileItIsTold) {
    Score score;
    std::string heard;
    Watcher a("A", heard), b("B", heard), c("C", heard);
    // B sits in the middle, so its removal shifts the list while the walk is under way. A must
    // still be told, and neither A nor C may be told twice or skipped.
    b.leaveWhenTold = true;
    b.target = &score;
    for (Watcher* w : {&a, &b, &c}) score.AddObserver(*w);
    score.SetChanged();
    EXPECT_EQ(heard, "CBA");
    EXPECT_EQ(score.observerCount(), 2u);
}

TEST(ObservableTest, ADestroyedComponentIsNoLongerTold) {
    Engine engine;
    GameObject* object = engine.createObject("badge");
    Score score;
    score.AddObserver(*object->addComponent<Badge>());
    score.SetChanged();
    engine.destroy(object);
    // destroy() takes effect during a step, so the observer is gone only after this one.
    engine.step();
    score.SetChanged();
    // One call came before the destruction and none after it, even though the score was never
    // asked to remove the badge.
    EXPECT_EQ(Badge::told, 1);
    Score copy = score;
    EXPECT_EQ(copy.observerCount(), 0u) << "a copy starts without observers";
}

struct Player {
    std::string id;
    int goals = 0;
};

// Supplies the two decisions the map leaves open: which field is the key, and what an existing
// object takes over from a newer copy. Here only goals is copied.
struct Players : IdentityMap<Player> {
    std::string MakeKey(const Player& p) const override { return p.id; }
    void Merge(Player& current, const Player& updated) override { current.goals = updated.goals; }
};

TEST(IdentityMapTest, KeepsOneInstancePerKeyAndMergesLaterCopies) {
    Players players;
    auto first = std::make_shared<Player>(Player{"p7", 1});
    EXPECT_EQ(players.Add(first), first);
    // The key "p7" is taken, so the new object is merged and dropped. The first one is returned
    // with goals raised from 1 to 4, and pointers handed out earlier see the change.
    auto kept = players.Add(std::make_shared<Player>(Player{"p7", 4}));
    EXPECT_EQ(kept, first);
    EXPECT_EQ(first->goals, 4);
    EXPECT_TRUE(players.Contains("p7"));
    EXPECT_EQ(players.Get("p7"), first);
    players.Remove("p7");
    // A second removal of the same key is harmless, whereas Get on a missing key throws.
    players.Remove("p7");
    EXPECT_FALSE(players.Contains("p7"));
    EXPECT_THROW(players.Get("p7"), std::out_of_range);
}

}  // namespace brv::fwtest
