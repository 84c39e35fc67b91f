// The dribble's timing slider on its own, through the engine's Input: where its zone lies for
// each defender, how the fill grows under a held finger, what a release reports, and the
// forgiving sliders of the lesson level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr glm::vec2 kFinger{360.0f, 500.0f};

struct SliderBench {
    Engine engine;
    GameObject* player = nullptr;
    DSlider* slider = nullptr;
    std::vector<bool> reports;

    explicit SliderBench(int level = 0) {
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::setLevel(level);
        player = engine.createObject("player");
    }
    Input& input() { return engine.input(); }

    // A slider for the defender after `index` beaten ones, past its start-up and its wait;
    // a zone centred at `middle` unless left at its drawn place.
    DSlider* open(int index = 0, float good = 0.1f, float slow = 0.5f,
                  std::optional<float> middle = 0.5f) {
        slider = DSlider::create(*player, index, [this](bool hit) { reports.push_back(hit); });
        slider->goodRatio = good;
        slider->slowRatio = slow;
        engine.runFrames(1);
        if (middle) slider->_middleRatio = *middle;
        engine.runFrames(10);
        return slider;
    }
    bool alive() { return engine.findObjectOfType<DSlider>() == slider && slider; }
    void down() {
        input().pointerDown(0, kFinger);
        engine.step();
    }
    void up() {
        input().pointerUp(0, kFinger);
        engine.step();
    }
    // Held until the fill reaches `at` (or the slider goes); answers the frames held.
    int holdTo(float at, int most = 1200) {
        down();
        int frames = 0;
        while (alive() && slider->barValue() < at && frames < most) {
            engine.step();
            ++frames;
        }
        return frames;
    }
};

TEST(DSlider, TheZoneLiesFurtherAlongAndTheFillSpeedsUpForEachDefenderBeaten) {
    struct Case {
        int index;
        float lo, hi, acc;
    };
    for (const Case c : {Case{0, 0.4f, 0.55f, 9.5f}, Case{2, 0.6f, 0.75f, 10.3f}}) {
        SCOPED_TRACE(c.index);
        SliderBench b;
        float least = 1.0f, most = 0.0f;
        for (int i = 0; i < 40; ++i) {
            DSlider* s = b.open(c.index, 0.1f, 0.5f, std::nullopt);
            least = std::min(least, s->_middleRatio);
            most = std::max(most, s->_middleRatio);
            EXPECT_FLOAT_EQ(s->acc, c.acc);
            s->hide();
            b.engine.runFrames(1);
        }
        EXPECT_GE(least, c.lo);
        EXPECT_LE(most, c.hi);
        EXPECT_GT(most - least, 0.08f) << "the centre varies within its range";
    }
}

TEST(DSlider, TheGoodZoneHoldsBothItsEnds) {
    SliderBench b;
    DSlider* s = b.open(0, 0.1f, 0.5f, 0.5f);
    for (float v : {0.45f, 0.5f, 0.55f}) EXPECT_TRUE(s->isSucess(v)) << v;
    for (float v : {0.4499f, 0.5501f, 0.0f, 1.0f}) EXPECT_FALSE(s->isSucess(v)) << v;
}

TEST(DSlider, AReleaseReportsWhetherTheFillStoodInTheZone) {
    struct Case {
        const char* what;
        float releaseAt;  // fill to let go at; above 1: never let go
        std::optional<bool> report;
    };
    const Case cases[] = {
        {"short of the zone", 0.3f, false},
        {"in the zone", 0.45f, true},
        {"held to the end", 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliderBench b;
        DSlider* s = b.open();
        b.holdTo(c.releaseAt);
        const float at = b.alive() ? s->barValue() : 1.0f;
        b.up();
        b.engine.runFrames(2);
        ASSERT_EQ(b.reports.size(), 1u) << "one report, at " << at;
        EXPECT_EQ(b.reports[0], *c.report) << "let go at " << at;
        EXPECT_FALSE(b.alive()) << "the slider goes once it has reported";
        b.down();
        b.up();
        EXPECT_EQ(b.reports.size(), 1u) << "and never reports again";
    }
}

TEST(DSlider, AnEmptyFillOrAFingerDownBeforeItOpenedCountsForNothing) {
    SliderBench b;
    // A press lifted at once leaves the fill empty (the press time starts at 0).
    DSlider* s = b.open();
    b.down();
    b.up();
    b.engine.runFrames(5);
    EXPECT_TRUE(b.reports.empty());
    EXPECT_TRUE(b.alive());
    EXPECT_EQ(s->barValue(), 0.0f);
    // A finger already down when the next slider opens fills nothing, however long it stays.
    s->hide();
    b.engine.runFrames(1);
    b.input().pointerDown(0, kFinger);
    s = b.open();
    b.engine.runFrames(90);
    EXPECT_EQ(s->barValue(), 0.0f);
    b.up();
    EXPECT_TRUE(b.reports.empty());
    b.holdTo(0.2f);
    EXPECT_GT(s->barValue(), 0.0f) << "a new press fills";
}

TEST(DSlider, AFingerDroppedByTheSystemIsNoRelease) {
    SliderBench b;
    DSlider* s = b.open();
    b.holdTo(0.2f);
    b.input().cancelPointers();
    b.engine.runFrames(3);
    EXPECT_TRUE(b.reports.empty()) << "no release the player made";
    const float kept = s->barValue();
    EXPECT_GT(kept, 0.0f);
    b.holdTo(0.45f);
    b.up();
    ASSERT_EQ(b.reports.size(), 1u);
    EXPECT_TRUE(b.reports[0]) << "the next press goes on from the fill it left";
}

// Every held frame against the rule: growth of press time squared times acc times the frame,
// cut by slowRatio (and the lesson's factor) while the bar stood in the zone, never more than
// 0.9 of the zone's width; the press time runs at slowRatio in the zone.
TEST(DSlider, TheFillGrowsWithTheSquareOfThePressTimeAndSlowsInTheZone) {
    struct Case {
        const char* what;
        int level;  // 5: the lesson level
        int index;
        float good;
        float lesson;  // the lesson's extra factor in the zone
    };
    const Case cases[] = {
        {"a usual slider", 0, 0, 0.1f, 1.0f},
        {"a narrow zone, where the cap holds", 0, 0, 0.02f, 1.0f},
        {"the lesson's first slider", 5, 0, 0.1f, 0.03f},
        {"the lesson's second slider", 5, 1, 0.1f, 0.05f},
    };
    constexpr float kSlow = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliderBench b(c.level);
        DSlider* s = b.open(c.index, c.good, kSlow, 0.5f);
        b.down();
        float p = s->_passedTime;
        float v = s->barValue();
        int inZone = 0;
        for (int i = 0; i < 900 && b.alive() && v < 0.7f; ++i) {
            b.engine.step();
            const float dt = b.engine.clock().deltaTime;
            const bool in = s->isSucess(v);
            const float g = p * p * s->acc * dt * (in ? kSlow * c.lesson : 1.0f);
            ASSERT_NEAR(s->barValue() - v, std::min(g, 0.9f * c.good), 1e-6f) << "at " << v;
            ASSERT_NEAR(s->_passedTime - p, dt * (in ? kSlow : 1.0f), 1e-6f);
            inZone += in;
            p = s->_passedTime;
            v = s->barValue();
        }
        EXPECT_GT(inZone, 0) << "no frame jumps over the zone";
    }
}

TEST(DSlider, TheLessonsSlidersLetTheUserTryAgainUntilTheFillRunsOut) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        SliderBench b(5);
        DSlider* s = b.open(index);
        EXPECT_EQ(s->_isTuto, index == 0);
        EXPECT_EQ(s->_isSubTuto, index == 1);
        b.holdTo(0.2f);
        b.up();
        EXPECT_TRUE(b.reports.empty()) << "let go early: no report";
        EXPECT_TRUE(b.alive());
        EXPECT_EQ(s->barValue(), 0.0f) << "the bar empties for another try";
        EXPECT_FALSE(s->finished);
        b.holdTo(0.47f);
        b.up();
        ASSERT_EQ(b.reports.size(), 1u);
        EXPECT_TRUE(b.reports[0]);
    }
    SliderBench b(5);
    b.open(0);
    b.holdTo(2.0f);
    ASSERT_EQ(b.reports.size(), 1u) << "holding to the end still fails";
    EXPECT_FALSE(b.reports[0]);
}

// The dribble lesson's popup, as the game's screens open it.
struct LessonScreens : KickSceneScreens {
    std::function<void()>* closer;
    explicit LessonScreens(std::function<void()>* c) : closer(c) {}
    bool openDribbleTuto(std::function<void()> onClosed) override {
        *closer = std::move(onClosed);
        return true;
    }
};

TEST(DSlider, TheLessonsFirstSliderWaitsForItsPopup) {
    std::function<void()> close;
    KickSceneScreens::install(std::make_unique<LessonScreens>(&close));
    SliderBench b(5);
    DSlider* s = b.open(0);
    ASSERT_TRUE(close) << "the popup opened";
    EXPECT_TRUE(s->_inTuto);
    EXPECT_FALSE(s->gameObject().find("Panel")->activeSelf()) << "the slider hides behind it";
    b.holdTo(0.1f);
    EXPECT_EQ(s->barValue(), 0.0f) << "no finger counts while it is open";
    b.up();
    close();
    EXPECT_FALSE(s->_inTuto);
    EXPECT_TRUE(s->gameObject().find("Panel")->activeSelf());
    b.holdTo(0.1f);
    EXPECT_GT(s->barValue(), 0.0f);
    b.up();
    // The second slider and any replay open none.
    close = nullptr;
    s->hide();
    b.engine.runFrames(1);
    b.open(1);
    EXPECT_FALSE(close);
    GameSession::isReplay = true;
    DSlider* replayed = b.open(0);
    EXPECT_FALSE(close);
    EXPECT_FALSE(replayed->_inTuto);
}

}  // namespace
}  // namespace brv::test
