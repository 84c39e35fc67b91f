// The kick scene's feedback: which result banner, confetti and crowd an attempt brings in each
// mode, the dashed line's dashes, the distance label, the dummy's rocking and the shoe-effect
// icon.
#include <gtest/gtest.h>

#include <cmath>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/ball/KickField.hpp"
#include "kick/effects/BallTrail.hpp"
#include "kick/effects/BuffEffectHint.hpp"
#include "kick/effects/CheerWhenGoal.hpp"
#include "kick/effects/DashLine.hpp"
#include "kick/effects/DisTxt.hpp"
#include "kick/effects/GoalEffect.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/effects/ShakeBack.hpp"
#include "kick/effects/WinParticle.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {
namespace {

// A challenge level of the kind, from the table, or a generated league one.
void playLevel(GameMode mode, KickType kind) {
    // Sets up the level that a test's session will meet, so it runs before the session is made.
    // League levels are generated and need a current career first; the others come from the table
    // by number.
    GameSession::mode = mode;
    if (mode == GameMode::LEAGUE) {
        auto career = std::make_shared<LeagueStatusVO>();
        career->season = 1;
        career->round = 5;
        career->myLeagueIndex = LeagueConfProxy::instance().getLeagueVOList().front().index;
        // generate() works on the current league, so the career has to be stored before the call.
        CookieForLeague::setCurrentLeagueData(career);
        LevelDataCondition c;
        c.kickType = kind;
        LeagueLevelManager::generate(c);
        return;
    }
    // Table levels 1, 5 and 7 are a free kick, a dribble and a pass.
    GameSession::setLevel(kind == KickType::DRIBBLE ? 5 : kind == KickType::PASS ? 7 : 1);
}

struct ResultCase {
    const char* name;
    GameMode mode;
    KickType kind;
    bool won;
    // The number is compared with GoalEffect::type, so at most one of the four banners may show in
    // a case.
    int banner;  // the banner type that shows, 0 none
    bool confetti;
};

TEST(SceneEffects, EachResultBringsItsBannerOrConfetti) {
    // The same result differs by mode: a goal shows banner 1 in a challenge but confetti in the
    // league, and a won pass shows banner 3 in a challenge and nothing in the league. A lost pass
    // shows banner 2 in both.
    const ResultCase cases[] = {
        {"challenge goal", GameMode::CHALLANGE, KickType::FREEKICK, true, 1, false},
        {"challenge miss", GameMode::CHALLANGE, KickType::FREEKICK, false, 0, false},
        {"pass lost", GameMode::CHALLANGE, KickType::PASS, false, 2, false},
        {"pass won", GameMode::CHALLANGE, KickType::PASS, true, 3, false},
        {"dribble won", GameMode::CHALLANGE, KickType::DRIBBLE, true, 4, false},
        {"league goal", GameMode::LEAGUE, KickType::NORMAL, true, 0, true},
        {"league pass lost", GameMode::LEAGUE, KickType::PASS, false, 2, false},
        {"league pass won", GameMode::LEAGUE, KickType::PASS, true, 0, false},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        playLevel(c.mode, c.kind);
        // A new engine for each case, so no banner or result is left over from the one before.
        Engine engine;
        auto* session = engine.createObject("session")->addComponent<GameSession>();
        GoalEffect* banners[4];
        for (int type = 1; type <= 4; ++type) {
            GameObject* b = engine.createObject("banner");
            banners[type - 1] = b->addComponent<GoalEffect>();
            // Type and panel are set before the first frames run, so the banner has both when it
            // starts.
            banners[type - 1]->type = type;
            banners[type - 1]->panel = engine.createObject("panel", b);
        }
        GameObject* confetti = engine.createObject("winParticle");
        GameObject* particle = engine.createObject("particle", confetti);
        confetti->addComponent<WinParticle>();
        engine.runFrames(2);
        // Nothing may fall before the result; the frames above have already given the component
        // its chance to hide the particles.
        EXPECT_FALSE(particle->activeSelf());
        if (c.won) session->setIsWin(true);
        if (!c.won) session->setIsLose(true);
        engine.runFrames(3);
        for (int type = 1; type <= 4; ++type)
            EXPECT_EQ(banners[type - 1]->panel->activeSelf(), type == c.banner) << type;
        EXPECT_EQ(particle->activeSelf(), c.confetti);
        // Runs just past the showing time. Banners that never showed pass the check below too, so
        // it also catches one that comes late.
        engine.runFor(GoalEffect::kShowSeconds + 0.1f);
        for (GoalEffect* b : banners) EXPECT_FALSE(b->panel->activeSelf()) << "shown once";
    }
}

TEST(SceneEffects, TheCrowdCheersAfterAGoalExceptInTheAcademy) {
    for (GameMode mode : {GameMode::CHALLANGE, GameMode::ACADEMY}) {
        GameSession::mode = mode;
        Engine engine;
        // Keeps the interface in memory, so alpha and offset can be read back. The template has to
        // be known and the backend set before instantiate() is called.
        auto ui = std::make_unique<MemoryUiBackend>();
        ui->addTemplate("ui/crowd", {"cheer"});
        engine.setUi(std::move(ui));
        auto* session = engine.createObject("session")->addComponent<GameSession>();
        GameObject* crowd = UiElement::instantiate("ui/crowd");
        auto* cheer = crowd->addComponent<CheerWhenGoal>();
        auto* element = crowd->getComponent<UiElement>();
        engine.runFrames(5);
        EXPECT_EQ(element->alpha(), 0.0f) << "invisible before the goal";
        session->setIsWin(true);
        engine.runFrames(3);
        // In the academy the crowd stays invisible after the same win, so both modes go through
        // the same steps and differ only in what is expected.
        const bool cheers = mode != GameMode::ACADEMY;
        EXPECT_EQ(cheer->cheering(), cheers);
        EXPECT_EQ(element->alpha(), cheers ? 1.0f : 0.0f);
        engine.runFor(1.0f);
        if (cheers) {
            EXPECT_NE(element->offset(), glm::vec2(0.0f)) << "the stand shakes";
        }
        // Counted from the check above, so by now the shaking has had a second more than its full
        // time.
        engine.runFor(CheerWhenGoal::kShakeSeconds);
        EXPECT_LT(glm::length(element->offset()), 0.5f) << "and settles";
    }
}

TEST(SceneEffects, DashesAreDenserAcrossThePitchAndRunAlongTheLine) {
    // The repeat grows with length and direction. Two metres towards or away from the goal give 5,
    // or 2.5 a metre; the same two metres across give 10. Equal ends give 0 rather than a division
    // by zero.
    EXPECT_FLOAT_EQ(DashLine::repeatFor({0, 0, 0}, {0, 0, 2}, 5.0f), 5.0f);   // at the goal
    EXPECT_FLOAT_EQ(DashLine::repeatFor({0, 0, 0}, {0, 0, -2}, 5.0f), 5.0f);  // away from it
    EXPECT_FLOAT_EQ(DashLine::repeatFor({0, 0, 0}, {2, 0, 0}, 5.0f), 10.0f);  // across
    EXPECT_FLOAT_EQ(DashLine::repeatFor({1, 0, 1}, {1, 0, 1}, 5.0f), 0.0f);   // no length
    Engine engine;
    DashLine* dash = DashLine::create(nullptr);
    dash->setPos({0, 0, 0}, {0, 0, 2});
    LineRender* line = dash->line();
    EXPECT_EQ(line->startColor(), glm::vec4(1.0f));
    EXPECT_EQ(line->endColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) << "fades out at its end";
    EXPECT_FLOAT_EQ(line->textureRepeat().x, 5.0f);
    dash->scrollSpeed = 3.0f;
    engine.runFor(1.0f);
    // The offset is minus speed times time, about -3 after a second. One frame at 60 a second
    // moves it by 0.05, so the tolerance allows for a single frame of lag.
    EXPECT_NEAR(line->textureOffset(), -3.0f * float(engine.clock().time), 0.06f);
    // Guards the line above, which would also hold with both sides at zero if the clock stood
    // still.
    EXPECT_LT(line->textureOffset(), -2.5f);
}

TEST(SceneEffects, TheDistanceLabelShowsOnlyLongShotsRoundedToEven) {
    // Ties go to the even metre, so two values ending in a half move opposite ways: 16.5 falls to
    // 16 and shows nothing, while 17.5 rises to 18.
    EXPECT_EQ(DisTxt::textFor(16.5f), "") << "16 after rounding to even";
    EXPECT_EQ(DisTxt::textFor(17.4f), "17m");
    EXPECT_EQ(DisTxt::textFor(17.5f), "18m");
    EXPECT_EQ(DisTxt::textFor(30.0f), "30m");
    EXPECT_EQ(DisTxt::textFor(3.0f), "");
}

TEST(SceneEffects, ADummyRocksByWhereAndHowHardItIsHitAndComesToRest) {
    Engine engine;
    GameObject* dummy = engine.createObject("dummy");
    GameObject* graphic = engine.createObject("graphic", dummy);
    auto* shake = dummy->addComponent<ShakeBack>();
    engine.runFrames(1);
    // With a height of 2, hits at y = 0 and y = 2 are the very base and the very top.
    shake->height = 2.0f;
    const glm::vec3 along{0, 0, 3};  // a ball of speed 1 along its facing, times 3
    shake->onHit({0, 0, 0}, along);
    // The share of the ball's push grows with the height of the hit: a tenth at the base, 3 * 0.1
    // = 0.3, and all of it at the top, 3.
    EXPECT_NEAR(shake->speed(), 0.3f, 1e-5f) << "at its base";
    // A new hit replaces the speed instead of adding to it: the result is 3, not 3.3.
    shake->onHit({0, 2, 0}, along);
    EXPECT_NEAR(shake->speed(), 3.0f, 1e-5f) << "at its top";
    shake->onHit({0, 2, 0}, along * 3.0f);
    // Three times the push would give 9, so this is the upper limit at work.
    EXPECT_NEAR(shake->speed(), 6.0f, 1e-5f) << "held at 6";
    shake->onHit({0, 2, 0}, -along);
    EXPECT_LT(shake->speed(), 0.0f) << "from behind it rocks the other way";
    engine.runFrames(3);
    EXPECT_LT(shake->rotation(), -1.0f);
    const float pitch = graphic->transform().localEulerAngles().x;
    // Angles may be read back a full turn away, such as 359 for -1; the remainder compares them
    // without regard to whole turns.
    EXPECT_NEAR(std::remainder(pitch - shake->rotation(), 360.0f), 0.0f, 1e-3f);
    engine.runFor(6.0f);
    // Tested for exactly 0, so the rocking has to end and not merely become very small.
    EXPECT_EQ(shake->rotation(), 0.0f);
    EXPECT_EQ(shake->speed(), 0.0f);
}

TEST(SceneEffects, AShoeEffectIconPicksItsPictureAndGoesAfterASecond) {
    Engine engine;
    GameObject* keeper = engine.createObject("keeper");
    keeper->transform().setPosition({1, 0, 49});
    // The number picks the picture: 7 the keeper's, 13 the defender's, and 1, which has none of
    // its own here, the template's.
    BuffEffectHint* spill = BuffEffectHint::create(keeper, 7);
    EXPECT_EQ(spill->sprite(), spill->KeeperLoseSprite);
    EXPECT_EQ(BuffEffectHint::create(keeper, 13)->sprite(), spill->defenderLoseSprite);
    EXPECT_EQ(BuffEffectHint::create(keeper, 1)->sprite(), spill->templateSprite);
    engine.runFrames(2);
    // The icon sits two metres above its figure, so a keeper at (1, 0, 49) has it at (1, 2, 49).
    EXPECT_NEAR(glm::distance(spill->transform().position(), glm::vec3(1, 2, 49)), 0.0f, 1e-4f);
    engine.runFor(BuffEffectHint::kLife + 0.1f);
    // All three icons were made in the same moment, so none may be left; `spill` is not used after
    // this point.
    EXPECT_TRUE(engine.findObjectsOfType<BuffEffectHint>().empty());
}

TEST(SceneEffects, AShotDrawsATrailThatRunsOutAsTheBallSlows) {
    test::KickField f;
    BallTrail* trail = BallTrail::attach(*f.ballObject);
    // One step lets the trail switch itself off; the check below would otherwise see it as it was
    // attached.
    f.engine.step();
    EXPECT_FALSE(trail->gameObject().activeSelf()) << "off until the shot";
    f.kick(f.aimAt({0, 0.5f, 50.5f}), 0.8f, {0, -0.2f});
    f.engine.runFrames(6);
    EXPECT_TRUE(trail->gameObject().activeSelf());
    EXPECT_GT(trail->shownSegments(), 3);
    // Placing the ball where it already is keeps its position and takes away its speed, so the
    // trail runs out through slowness alone and not through a jump.
    f.place(f.pos());  // stopped dead
    f.engine.runFrames(20);
    EXPECT_EQ(trail->shownSegments(), 0);
}

}  // namespace
}  // namespace brv
