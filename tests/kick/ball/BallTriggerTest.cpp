/*
 * Sends a body through a trigger zone in a small kick scene and checks which handlers the trigger
 * calls, with what touch class, and how the static lookup of triggers orders its result. The Zone
 * helper builds the figure, its collider and its reference points; sendThrough then drives the
 * ball across it while handlers added by the tests record the calls. Handlers have to be added
 * before the ball is sent, since entry is reported during the frames that sendThrough runs. The
 * last test needs no ball and compares the lookup with a plain scene walk.
 */
#include <gtest/gtest.h>

#include "KickField.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "kick/ball/BallTrigger.hpp"

namespace brv::test {
namespace {

// A figure's trigger zone 1 m deep across the ball's path at z = 30, reference points at the
// heights of a standing player.
struct Zone {
    BallTrigger* trigger;
    explicit Zone(KickField& f) {
        GameObject* body = f.engine.createObject("figure");
        body->transform().setPosition({0, 0, 30});
        GameObject* zone = f.engine.createObject("zone", body);
        // The centre at 1.5 m with a 3 m high box makes the zone reach from the ground to y = 3,
        // so all the tested heights pass through it.
        zone->transform().setLocalPosition({0, 1.5f, 0});
        auto* box = zone->addComponent<BoxCollider>();
        box->setSize({2, 3, 1});
        box->setIsTrigger(true);
        trigger = zone->addComponent<BallTrigger>();
        // The points hang on the figure and not on the zone, so their heights count from the
        // figure's feet; under the zone they would sit 1.5 m higher.
        auto point = [&](const char* name, float y) {
            GameObject* p = f.engine.createObject(name, body);
            p->transform().setLocalPosition({0, y, 0});
            return Handle<GameObject>(p);
        };
        trigger->middlePoint = point("middle", 0.5f);
        trigger->highPoint = point("high", 1.3f);
        trigger->topPoint = point("top", 1.9f);
    }
};

// The ball sent through the zone at a height, without gravity.
void sendThrough(KickField& f, float height) {
    // Placing the ball clears its velocity, so the speed has to be set afterwards. 50 frames at 60
    // per second cover about 5 m, from z = 27 to 32, past the zone's back face at 30.5.
    f.place({0, height, 27});
    f.body->setVelocity({0, 0, 6});
    f.engine.runFrames(50);
}

TEST(BallTrigger, ReportsTheHeightClassOfTheBallToItsHandlers) {
    // One height for each gap between the points at 0.5, 1.3 and 1.9: for example 1.6 lies above
    // the high point and below the top one, so it counts as HIGH.
    const std::pair<float, TouchPoint> cases[] = {{2.2f, TouchPoint::TOP},
                                                  {1.6f, TouchPoint::HIGH},
                                                  {0.9f, TouchPoint::MIDDLE},
                                                  {0.3f, TouchPoint::LOW}};
    for (auto [height, expected] : cases) {
        SCOPED_TRACE(height);
        KickField f;
        Zone zone(f);
        std::vector<TouchPoint> entered;
        int stays = 0;
        zone.trigger->onHitBallHandler.add([&](BallTrigger& t, TouchPoint p) {
            EXPECT_EQ(&t, zone.trigger);
            entered.push_back(p);
        });
        zone.trigger->onHitBallStayHandler.add([&](BallTrigger&, TouchPoint) { ++stays; });
        sendThrough(f, height);
        // Comparing the whole list also proves that one passage reports a single entry.
        EXPECT_EQ(entered, std::vector<TouchPoint>{expected});
        EXPECT_GT(stays, 3);  // 1.44 m of overlap at 6 m/s: several physics steps
    }
}

TEST(BallTrigger, HandlersMayChangeTheListsWhileCalledAndOnlyTheBallCalls) {
    KickField f;
    Zone zone(f);
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // called, after the second registration has filled it in.
    int second = 0;
    int first = zone.trigger->onHitBallHandler.add([&](BallTrigger& t, TouchPoint) {
        calls.push_back("first");
        t.onHitBallHandler.remove(first);
        t.onHitBallHandler.remove(second);  // still called: the dispatch has its copy
        t.onHitBallHandler.add([&](BallTrigger&, TouchPoint) { calls.push_back("late"); });
    });
    second = zone.trigger->onHitBallHandler.add(
        [&](BallTrigger&, TouchPoint) { calls.push_back("second"); });
    sendThrough(f, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Two handlers added, two removed and one added during the call leave "late" alone in the
    // list. It would record a call if the other body set the trigger off.
    EXPECT_EQ(zone.trigger->onHitBallHandler.size(), 1u);
    // Only the ball counts: another body passing through calls nobody.
    calls.clear();
    GameObject* other = f.engine.createObject("other");
    other->transform().setPosition({0, 1, 27});
    other->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
    auto* rb = other->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 6});
    f.engine.runFrames(50);
    EXPECT_TRUE(calls.empty());
}

TEST(BallTrigger, ZonesWithinAnObjectComeInTheOrderOfAWalkOfTheScene) {
    Engine engine;
    GameObject* figure = engine.createObject("figure");
    GameObject* body = engine.createObject("body", figure);
    GameObject* pose = engine.createObject("pose", body);
    GameObject* triggers = engine.createObject("triggers", figure);
    GameObject* other = engine.createObject("other");
    // Made out of the scene's order, on switched-off objects too.
    other->addComponent<BallTrigger>();
    triggers->addComponent<BallTrigger>();
    pose->setActive(false);
    pose->addComponent<BallTrigger>();
    figure->addComponent<BallTrigger>();
    body->addComponent<BallTrigger>();
    // A second trigger on the same object, added after others elsewhere, so the order within one
    // object is compared too.
    triggers->addComponent<BallTrigger>();

    for (GameObject* root : {figure, body, pose, triggers, other})
        EXPECT_EQ(BallTrigger::within(*root), root->getComponentsInChildren<BallTrigger>(true))
            << root->name();
    // One each on figure, body and pose plus two on triggers; the one on other lies outside the
    // figure.
    EXPECT_EQ(BallTrigger::within(*figure).size(), 5u);

    // Destroying body takes its child pose along, so two of the five triggers go and three remain.
    engine.destroy(body);
    engine.step();
    EXPECT_EQ(BallTrigger::within(*figure), figure->getComponentsInChildren<BallTrigger>(true));
    EXPECT_EQ(BallTrigger::within(*figure).size(), 3u);
}

}  // namespace
}  // namespace brv::test
