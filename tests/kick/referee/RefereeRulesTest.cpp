// The referee's rules on the real kick scene without a window: when a flag set elsewhere ends
// the attempt, the referee's own loss rules, the camera's field, and each mode's result flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/setup/BuiltKickScene.hpp"

namespace brv {
namespace {

using test::ballInPlay;
using test::inView;
using test::referee;
using test::RefereeScene;
using test::session;

constexpr int kCustomLevel = 6;

// A challenge table of one free kick without keeper, wall or teammates (level 6), and a pass
// level with two teammates ahead of the ball (level 7).
void plainLevels() {
    auto row = [](int level, int kickType, const std::string& extra) {
        return "<LevelDataNode><level>" + std::to_string(level) +
               "</level><haveKeeper>0</haveKeeper><ballUnmove>1</ballUnmove>"
               "<ballPos>0|0|0.6</ballPos><ballComeTime>0</ballComeTime><camType>0</camType>"
               "<forwardCamType>1</forwardCamType><wind>0</wind><playerWallNum>0</playerWallNum>"
               "<keeperDis>2.5</keeperDis><kickType>" +
               std::to_string(kickType) + "</kickType><tuto>0</tuto>" + extra + "</LevelDataNode>";
    };
    LevelManager::instance().setSource(
        "<LevelData>" + row(kCustomLevel, 3, "") +
        row(kCustomLevel + 1, 5, "<friend>0.3|0|0.35</friend><friend>-0.3|0|0.3</friend>") +
        "</LevelData>");
}

constexpr uint64_t kLayoutSeed = 11;

void leagueLevel(KickType kind) {
    // The challenge table draws its wind headings when it is first read: read it first and draw
    // the layout on a seed of its own, so the layout does not hang on the table's windy levels.
    LevelManager::instance();
    Random::seed(kLayoutSeed);
    test::leagueCareer();
    LevelDataCondition c;
    c.kickType = kind;
    LeagueLevelManager::generate(c);
}

TEST(Referee, FlagsSetElsewhereEndTheAttemptAtTheNextCheckOnceTheBallIsInPlay) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        GameSession::challengeResult.clear();
        plainLevels();
        RefereeScene s(GameMode::CHALLANGE, kCustomLevel);
        if (win)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        EXPECT_EQ(test::framesUntilEnd(s.engine, 40), -1) << "nothing counts before the shot";
        ballInPlay(test::ballStart());
        const int frames = test::framesUntilEnd(s.engine, 20);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, CheckIsGameOver::kCheckEvery);
        EXPECT_EQ(session().life(), win ? 3 : 2);
        EXPECT_EQ(GameSession::challengeResult,
                  win ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST(Referee, APausedGameFreezesTheChecksAndTheBackgroundStopsTheClockOfPlay) {
    plainLevels();
    RefereeScene s(GameMode::CHALLANGE, kCustomLevel);
    ballInPlay(test::ballStart());
    s.engine.runFrames(30);
    s.engine.setPaused(true);  // sent to the background: frames go on, play time does not
    const float before = referee().passedTime;
    s.engine.runFrames(60);
    EXPECT_FLOAT_EQ(referee().passedTime, before);
    s.engine.setPaused(false);
    s.engine.setTimeScale(0.0f);  // the pause screen: nothing is checked
    session().setIsWin(true);
    EXPECT_EQ(test::framesUntilEnd(s.engine, 30), -1);
    s.engine.setTimeScale(1.0f);
    EXPECT_GT(test::framesUntilEnd(s.engine, CheckIsGameOver::kCheckEvery), 0);
}

TEST(Referee, ABallThatComesToNothingInFrontOfTheGoalIsLostFromTwoSeconds) {
    // Standing still: at the fourth standstill check from 2 s. Back off the post and more than
    // 6 m out: at the first check from 2 s.
    for (bool offThePost : {false, true}) {
        SCOPED_TRACE(offThePost ? "off the post" : "standing");
        plainLevels();
        RefereeScene s(GameMode::CHALLANGE, kCustomLevel);
        ballInPlay(test::ballStart());
        ASSERT_GT(KickPitch::kGoalLineZ - test::ballStart().z, 6.0f);
        session().hitDoor = offThePost;
        ASSERT_GT(test::framesUntilEnd(s.engine, 240), 0);
        EXPECT_TRUE(session().isLose());
        EXPECT_GE(referee().passedTime, 2.0f);
        if (offThePost)
            EXPECT_LT(referee().passedTime, 2.2f);
        else
            EXPECT_GT(referee().passedTime, 2.45f);
    }
}

TEST(Referee, InACareerMatchDefendersKeepAStandingBallInPlay) {
    leagueLevel(KickType::PENALTY);
    RefereeScene s(GameMode::LEAGUE);
    ASSERT_TRUE(LeagueLevelManager::current()->friends.empty());
    session().enemeys.clear();
    GameObject* defender = s.engine.createObject("defender");
    session().enemeys.push_back(defender);
    ballInPlay(test::ballStart());
    EXPECT_EQ(test::framesUntilEnd(s.engine, 60 * 4), -1);
    session().enemeys.clear();
    EXPECT_GT(test::framesUntilEnd(s.engine, 60), 0) << "alone, the standing ball is lost";
    EXPECT_TRUE(session().isLose());
}

TEST(Referee, ALooseBallThatNobodyTakesIsLostAfterSixSecondsAtRest) {
    // A side-line level has teammates and defenders, so neither standstill rule applies; a ball
    // left lying must still end the attempt.
    leagueLevel(KickType::SLIDELINE);
    RefereeScene s(GameMode::LEAGUE);
    ASSERT_FALSE(LeagueLevelManager::current()->friends.empty());
    ASSERT_FALSE(session().enemeys.empty());
    test::clearPitch();
    ballInPlay(inView(30.0f));
    test::ballObject().getComponent<Rigidbody>()->setIsKinematic(false);  // let go by the kicker
    const int frames = test::framesUntilEnd(s.engine, 60 * 8);
    EXPECT_GT(frames, 60 * 5.5f);
    EXPECT_LE(frames, 60 * 6 + CheckIsGameOver::kCheckEvery);
    EXPECT_TRUE(session().isLose());
}

TEST(Referee, ABallLeftLyingWhereNoRuleLooksIsLostAfterSixSecondsAtRest) {
    // Two ways a career kick used to wait for ever on a still ball: fixed at a figure whose shot
    // was cut short (so it has no velocity and looked held), or lying after a dribble of the
    // user's player alone whose flag outlived the dribble (so no rule looked at it).
    struct Case {
        const char* name;
        KickType kind;
        bool fixedAtFigure;
        bool dribbleFlag;
    };
    const Case cases[] = {{"fixed at a figure", KickType::SLIDELINE, true, false},
                          {"after a lone dribble", KickType::PENALTY, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leagueLevel(c.kind);
        RefereeScene s(GameMode::LEAGUE);
        if (c.dribbleFlag) {
            ASSERT_EQ(session().teamMates.size(), 1u);
        }
        test::clearPitch();
        ballInPlay(inView(30.0f));
        test::ballObject().getComponent<Rigidbody>()->setIsKinematic(c.fixedAtFigure);
        session().isDribble = c.dribbleFlag;
        const int frames = test::framesUntilEnd(s.engine, 60 * 8);
        EXPECT_GT(frames, 60 * 5.5f);
        EXPECT_LE(frames, 60 * 6 + 2 * CheckIsGameOver::kCheckEvery);
        EXPECT_TRUE(session().isLose());
    }
}

TEST(Referee, TheDangerRayLooksAlongTheBallsMotion) {
    plainLevels();
    RefereeScene s(GameMode::CHALLANGE, kCustomLevel);
    const glm::vec3 at = inView(40.0f);
    const std::pair<glm::vec3, bool> cases[] = {
        {{0, 0, 1}, true}, {{0, 0, -1}, false}, {{1, 0, 0}, false}, {{0, 0, 0}, false}};
    for (const auto& [velocity, danger] : cases) {
        ballInPlay(at, velocity);
        EXPECT_EQ(referee().isInDangerDir(), danger) << velocity.x << " " << velocity.z;
    }
}

TEST(Referee, ABallOutsideTheCamerasFieldIsLost) {
    plainLevels();
    RefereeScene s(GameMode::CHALLANGE, kCustomLevel);
    const ACam* cam = InitScene::instance->enableCam();
    const glm::vec3 right{cam->getMaxX(35.0f) + 1.0f, KickPhysics::kBallRadius, 35.0f};
    const glm::vec3 left{cam->getMinX(35.0f) - 1.0f, KickPhysics::kBallRadius, 35.0f};
    const glm::vec3 behind{0.0f, KickPhysics::kBallRadius, cam->minZ() - 1.0f};
    for (glm::vec3 p : {right, left, behind}) EXPECT_TRUE(referee().isBallOutOfCamera(p));
    EXPECT_FALSE(referee().isBallOutOfCamera(inView(35.0f)));
    ballInPlay(right);
    ASSERT_GT(test::framesUntilEnd(s.engine, 60), 0);
    EXPECT_TRUE(session().isLose());
    EXPECT_GT(referee().passedTime, 0.5f) << "the field is tested from half a second on";
}

TEST(Referee, OnAPassLevelABallFarBeyondEveryTeammateIsOut) {
    plainLevels();
    RefereeScene s(GameMode::CHALLANGE, kCustomLevel + 1);
    ASSERT_GE(session().teamMates.size(), 3u);
    float front = -1e9f;
    for (const auto& mate : session().teamMates)
        front = std::max(front, mate->transform().position().z);
    const ACam* cam = InitScene::instance->enableCam();
    ASSERT_LT(front + 5.5f, cam->camMaxZ());
    EXPECT_FALSE(referee().isBallOutOfCamera(inView(front + 4.0f)));
    EXPECT_TRUE(referee().isBallOutOfCamera(inView(front + 5.5f)));
}

// One attempt decided in a mode, then its result flow: what the session holds after it and
// what comes next (a new attempt, a screen, or nothing).
struct FlowCase {
    const char* name;
    GameMode mode;
    int level;
    int lifeBefore;
    bool win;
    int levelAfter;
    int lifeAfter;
    bool newAttempt;
    std::vector<std::string> screens;
};

TEST(Referee, EachModeGoesOnFromTheResult) {
    const FlowCase cases[] = {
        {"challenge won", GameMode::CHALLANGE, 3, 3, true, 4, 3, true, {}},
        {"tutorial's last level won",
         GameMode::CHALLANGE,
         5,
         3,
         true,
         5,
         3,
         false,
         {"tutoFinished"}},
        {"tutorial step lost at one life", GameMode::CHALLANGE, 2, 1, false, 2, 1, true, {}},
        {"challenge lost at one life",
         GameMode::CHALLANGE,
         6,
         1,
         false,
         6,
         0,
         false,
         {"nextLevel"}},
        {"academy won", GameMode::ACADEMY, 1, 3, true, 2, 3, true, {}},
        {"academy lost", GameMode::ACADEMY, 3, 2, false, 3, 1, true, {}},
        {"academy's last life lost",
         GameMode::ACADEMY,
         3,
         1,
         false,
         3,
         0,
         false,
         {"rewind", "arcadeResult"}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager::instance().reset();
        GameSession::goalNum = 0;
        GameSession::challengeResult.clear();
        RefereeScene s(c.mode, c.level);
        session().setLife(c.lifeBefore);
        Handle<GameSession> attempt = GameSession::instance;
        ballInPlay(test::ballStart());
        if (c.win)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        s.engine.runFor(3.0f);
        EXPECT_EQ(attempt.expired(), c.newAttempt);
        EXPECT_EQ(GameSession::level(), c.levelAfter);
        EXPECT_EQ(GameSession::instance->life(), c.lifeAfter);
        EXPECT_EQ(s.screens, c.screens);
        if (c.mode == GameMode::ACADEMY) {
            EXPECT_EQ(GameSession::goalNum, c.win ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace brv
