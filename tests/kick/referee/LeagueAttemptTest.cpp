// A career match's own chances played in the real kick scene without a window: the referee
// hands the result back to MatchSimulator, the career scene returns and the match goes on.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/referee/AttemptRecording.hpp"
#include "kick/referee/RefereeScene.hpp"
#include "kick/referee/TouchToContinue.hpp"
#include "kick/session/LeagueKickLink.hpp"
#include "kick/setup/KickSceneAids.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "kick/shot/Shoot.hpp"
#include "match/MatchFixture.hpp"
#include "match/kick/WonMomentLink.hpp"

namespace brv {
namespace {

using Moment = std::tuple<bool, bool, bool>;  // goal, pass, dribble

// The match's chance played on a level of a kind the test chooses.
class KindLink final : public KickSceneLink {
public:
    explicit KindLink(KickType kind) : kind_(kind) {}
    // Both calls go to a temporary LeagueKickLink, so nothing stored in that object lasts from
    // initSession() to startAttempt().
    void initSession() override { LeagueKickLink().initSession(); }
    void startAttempt(const LevelDataCondition& condition) override {
        // The condition arrives const, so a copy is changed. Everything but the kind stays as the
        // match asked.
        LevelDataCondition chosen = condition;
        chosen.kickType = kind_;
        LeagueKickLink().startAttempt(chosen);
    }

private:
    KickType kind_;
};

// A recording of a set length.
class Recording final : public AttemptRecording {
public:
    explicit Recording(int frames) : frames_(frames) {}
    int frames() const override { return frames_; }
    // Keeps every call, so a test can tell one call from several as well as check the minute.
    void setMinute(int minute) override { minutes.push_back(minute); }
    std::vector<int> minutes;

private:
    int frames_;
};

// Runs a career match with the kick scenes on a null renderer. A test calls start(), then goes
// back and forth: untilKickScene() brings up the player's next chance, the test decides it, and
// untilCareerScene() waits for the return. Meanwhile screens and moments collect what was opened
// on the way.
class LeagueAttempt : public test::MatchFixture {
protected:
    // Runs before the test body and before the constructors of derived fixtures, so either can
    // still install another KickSceneLink in place of this one, as long as that happens before
    // start().
    LeagueAttempt() {
        test::useNullRender(engine);
        test::defineKickScenes(engine);
        KickSceneLink::install(std::make_unique<LeagueKickLink>());
        KickSceneScreens::install(std::make_unique<test::OpenedScreens>(screens));
        WonMomentLink::install([this](bool goal, bool pass, bool dribble) {
            moments.emplace_back(goal, pass, dribble);
        });
    }

    // False once the running part has ended without another moment of the player.
    bool untilKickScene() {
        // Stops at whichever comes first, a ready kick scene or the end of the running part. The
        // result is not used, because the next line asks for the scene itself; a time-out
        // therefore also gives false, and callers that care check isRunning().
        engine.runUntil([this] { return test::kickSceneReady(engine) || !sim->isRunning(); },
                        600.0f);
        if (!test::kickSceneReady(engine)) return false;
        engine.runFrames(3);  // the set-up flags the target teammate a moment later
        return true;
    }
    bool untilCareerScene() {
        return engine.runUntil([this] { return engine.activeScene() == "LeagueScene"; }, 30.0f);
    }

public:
    // A firm low shot from close in at an empty goal.
    static void scoreIntoEmptyGoal() {
        // Public and static, so that the outcome table can hold it as a plain function pointer.
        // The pitch is cleared first, so no figure stands in the way of the ball.
        test::clearPitch();
        // Close in and inside the view, which a side camera slants; aimed at the goal's centre.
        glm::vec3 at{0.0f, KickPhysics::kBallRadius, 44.0f};
        // Spots in order of preference: to either side at z 44, then the middle at 42 and 38. The
        // first one in view wins, since a ball outside the view would lose the attempt. If none is
        // in view, the starting value at x 0, z 44 stays.
        for (glm::vec3 spot : {glm::vec3(1.5f, 0, 44), glm::vec3(-1.5f, 0, 44), glm::vec3(0, 0, 42),
                               glm::vec3(0, 0, 38)})
            if (!test::referee().isBallOutOfCamera(spot)) {
                // The candidate spots lie at height 0; the ball's centre has to be one radius
                // above the ground.
                at = {spot.x, KickPhysics::kBallRadius, spot.z};
                break;
            }
        test::ballInPlay(at);
        // The height difference is left out, so the direction is level and points at the middle of
        // the goal from whichever spot was chosen.
        const glm::vec3 aim = glm::normalize(
            glm::vec3(KickPitch::kDoorPos.x - at.x, 0.0f, KickPitch::kDoorPos.z - at.z));
        test::ballObject().getComponent<Shoot>()->shoot(aim, 0.6f, {0, -0.1f});
    }
    static void shootWide() {
        test::clearPitch();
        test::ballInPlay({0.0f, KickPhysics::kBallRadius, 40.0f});
        // 12 sideways for every 10.5 forward is about 49 degrees off straight ahead, which takes
        // the ball well past the post.
        const glm::vec3 wide = glm::normalize(glm::vec3(12.0f, 0.0f, 10.5f));
        test::ballObject().getComponent<Shoot>()->shoot(wide, 1.0f, {0, -0.1f});
    }

protected:
    std::vector<std::string> screens;
    std::vector<Moment> moments;
};

// Plays every chance of both halves and keeps its own count, to compare with the match's at the
// end. The kinds are whatever the match generates, so shots and other chances are counted apart.
TEST_F(LeagueAttempt, GoalsScoredInTheKickSceneCountInTheMatchWhichGoesOn) {
    start(league(1, 2), 1, 7);
    int shotsScored = 0;
    int passesOrDribbles = 0;  // a shot past the teammates of a pass level reaches nobody
    for (bool firstHalf : {true, false}) {
        if (!firstHalf) sim->startSecondHalf();
        engine.step();
        ASSERT_TRUE(sim->isRunning());
        while (untilKickScene()) {
            // Kind and score are read before the shot, because afterwards the career scene is back
            // and the match is running on.
            const KickType kind = LeagueLevelManager::current()->kickType;
            const int goalsBefore = sim->myTeamGoals();
            scoreIntoEmptyGoal();
            ASSERT_TRUE(untilCareerScene());
            // By the time the career scene is active the result must already have been handed
            // over; a match still waiting for the player would never go on.
            ASSERT_FALSE(sim->isWaitingPlayerOperate());
            if (isShot(kind)) {
                ++shotsScored;
                // The score may follow the return by up to a second, so it is waited for instead
                // of read at once.
                EXPECT_TRUE(
                    engine.runUntil([&] { return sim->myTeamGoals() == goalsBefore + 1; }, 1.0f))
                    << "the score changes on the goal";
            } else {
                ++passesOrDribbles;
            }
        }
        // untilKickScene() also gives false on a time-out, and this check tells that apart from a
        // half that has really ended.
        EXPECT_FALSE(sim->isRunning()) << "the half ends";
    }
    // Without a single shot the checks on goals and replays would pass with nothing tested.
    ASSERT_GT(shotsScored, 0);
    // Every chance counts as one the player controlled, whatever its kind, but just the shots
    // leave a replay.
    EXPECT_EQ(sim->playerControlTimes(), shotsScored + passesOrDribbles);
    ASSERT_EQ(static_cast<int>(sim->replays.size()), shotsScored);
    for (const auto& replay : sim->replays) EXPECT_NE(replay.status, LeagueReplayData::kMiss);
}

// How one attempt ends, and what the match's moment holds afterwards.
struct Record {
    bool win, goal, assist, fault;
};

// One row of the outcome table: the kind of chance, a function that brings about the ending, and
// what must be found afterwards. The function takes no fixture, so it works through the test
// helpers and the running session.
struct Outcome {
    const char* name;
    KickType kind;
    void (*play)();
    Record record;
    std::vector<Moment> moments;  // celebrations opened: goal, pass, dribble
    bool rewindOffered;
};

// Sets the session's state directly instead of playing out a save. The ball is put inside the
// view, so that leaving it cannot be what ends the attempt, and holded is set before the loss is
// declared.
void keeperCatches() {
    test::ballInPlay(test::inView(45.0f));
    test::session().holded = true;
    test::session().setIsLose(true);
}

void outOfView() {
    // The edge of the view depends on the depth, so it is asked for at z 40, the ball's own depth,
    // and the ball is put 2 beyond it. No shot is needed for the attempt to be lost.
    const ACam* cam = InitScene::instance->enableCam();
    test::ballInPlay({cam->getMaxX(40.0f) + 2.0f, KickPhysics::kBallRadius, 40.0f});
}

// The career player, first in the list, set the goal up: another teammate holds the ball.
void assisted() {
    GameObject* scorer = GameObject::create("scorer");
    // Added at the back, so the first entry is still the career player and the holder is somebody
    // else. The goal then wins the attempt as an assist, not as the player's own goal.
    test::session().teamMates.push_back(scorer);
    test::session().setHoldingBallTeamMate(scorer);
    LeagueAttempt::scoreIntoEmptyGoal();
}

// The flagged teammate has the ball, as the receiver of a pass takes it.
void received() {
    test::ballInPlay(test::inView(40.0f));
    // If no teammate carries the flag, the holder stays as it was.
    for (const auto& mate : test::session().teamMates)
        if (mate->getComponent<TargetPlayerFlag>()) test::session().setHoldingBallTeamMate(mate);
    // Set to something other than 0, so that the 0 expected in the match's moment shows the count
    // was dropped and not merely never set.
    test::session().passNum = 2;  // passes count only for shots
    test::session().setIsWin(true);
}

class LeagueOutcome : public LeagueAttempt, public testing::WithParamInterface<Outcome> {};

TEST_P(LeagueOutcome, TheResultReachesTheMatchsMoment) {
    const Outcome& o = GetParam();
    // Has to come before start(), so that the match's first chance is already of the kind under
    // test.
    KickSceneLink::install(std::make_unique<KindLink>(o.kind));
    start(league(1, 2), 1, 5);
    ASSERT_TRUE(untilKickScene());
    o.play();
    ASSERT_TRUE(untilCareerScene());
    const MatchEventVO* vo = sim->currentMatchEvent();
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->isWin, o.record.win);
    EXPECT_EQ(vo->isMyPlayerGoal, o.record.goal);
    EXPECT_EQ(vo->isMyPlayerAssist, o.record.assist);
    EXPECT_EQ(vo->isMyFault, o.record.fault);
    EXPECT_EQ(vo->passNum, 0);
    if (isShot(o.kind)) {
        ASSERT_EQ(sim->replays.size(), 1u);
        // A lost attempt is a miss whatever else is set. Of the won ones, the row "assist" has
        // goal false and so becomes kAssist.
        const int status = !o.record.win   ? LeagueReplayData::kMiss
                           : o.record.goal ? LeagueReplayData::kGoal
                                           : LeagueReplayData::kAssist;
        EXPECT_EQ(sim->replays[0].status, status);
    } else {
        EXPECT_TRUE(sim->replays.empty()) << "no highlight of a pass or a dribble";
    }
    // A lost attempt opens no celebration, so the list is empty. An assist does open one, with all
    // three flags false, which is not the same as none.
    EXPECT_EQ(moments, o.moments);
    // The whole list is compared, so an extra screen or another order fails too. The rewind is
    // expected in the lost rows, after the loading screen.
    const std::vector<std::string> offers = o.rewindOffered
                                                ? std::vector<std::string>{"loading", "rewind"}
                                                : std::vector<std::string>{"loading"};
    EXPECT_EQ(screens, offers);
}

// The record reads win, goal, assist, fault. A received pass is recorded with goal true although
// its celebration is of the pass kind, while a won dribble has goal false; the two lists are
// therefore written out separately and not derived from each other.
const Outcome kOutcomes[] = {
    {"goal",
     KickType::PENALTY,
     LeagueAttempt::scoreIntoEmptyGoal,
     {true, true, false, false},
     {{true, false, false}},
     false},
    {"assist",
     KickType::PENALTY,
     assisted,
     {true, false, true, false},
     {{false, false, false}},
     false},
    {"wide", KickType::PENALTY, LeagueAttempt::shootWide, {false, false, false, true}, {}, true},
    {"keeper's catch", KickType::PENALTY, keeperCatches, {false, false, false, true}, {}, true},
    {"out of view", KickType::PENALTY, outOfView, {false, false, false, true}, {}, true},
    {"pass received",
     KickType::PASS,
     received,
     {true, true, false, false},
     {{false, true, false}},
     false},
    {"dribble won",
     KickType::DRIBBLE,
     received,
     {true, false, false, false},
     {{false, false, true}},
     false},
};

// Test names may hold just letters, digits and underscores, so "keeper's catch" becomes
// "keeper_s_catch". Two rows must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Referee, LeagueOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // isalnum() is undefined for negative values, which a plain char can
                             // have, hence the cast.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The replay offer of a scored shot: the ring fills for 2.5 s unless the user taps replay.
class ReplayOffer : public LeagueAttempt {
protected:
    // Gives the scene an interface in memory, with the panel, ring and button under the names that
    // filled() and the tap look up; renaming a template here breaks those paths. The base
    // constructor has already run, so the KindLink installed here replaces its link, and every
    // chance is a penalty and thus a shot.
    ReplayOffer() {
        auto ui = std::make_unique<MemoryUiBackend>();
        MemoryTemplate loading{"loading", {UiKind::Item, UiKind::Image}};
        MemoryTemplate button{"replayBtn", {UiKind::Item, UiKind::Button}};
        ui->addTemplate(
            TouchToContinue::kTemplate,
            MemoryTemplate{"ReplayOffer",
                           {UiKind::Item},
                           {},
                           true,
                           {MemoryTemplate{"Panel", {UiKind::Item}, {}, true, {loading, button}}}});
        ui->addTemplate(KickSceneAids::kUiTemplate, MemoryTemplate{"KickUI"});  // the controls
        engine.setUi(std::move(ui));
        auto recording = std::make_unique<Recording>(TouchToContinue::kReplayFrames + 10);
        // The pointer is taken before the move, as the unique_ptr is empty afterwards. It does not
        // own the recording and is good just as long as that stays installed.
        recorded = recording.get();
        AttemptRecording::install(std::move(recording));
        KickSceneLink::install(std::make_unique<KindLink>(KickType::PENALTY));
    }
    // Looked up anew on each call, because loading the scene again makes another panel. There must
    // be one, so call it in the kick scene.
    TouchToContinue& panel() { return *engine.findObjectOfType<TouchToContinue>(); }
    GameObject* offer() { return panel().ui.get(); }
    float filled() { return offer()->find("Panel/loading")->getComponent<UiImage>()->fillAmount(); }

    Recording* recorded = nullptr;
};

TEST_F(ReplayOffer, LeftAloneTheOfferRunsOutAndTheResultGoesBack) {
    start(league(1, 2), 1, 5);
    ASSERT_TRUE(untilKickScene());
    ASSERT_NE(offer(), nullptr);
    // The offer is built with the scene but stays hidden until the shot has scored.
    EXPECT_FALSE(offer()->activeSelf());
    scoreIntoEmptyGoal();
    ASSERT_TRUE(engine.runUntil([this] { return offer()->activeSelf(); }, 5.0f));
    engine.runFor(1.25f);
    // Half of the 2.5 s has gone, so the ring is half full. The margin of 0.05 is 0.125 s of
    // filling, room for a few frames either way.
    EXPECT_NEAR(filled(), 0.5f, 0.05f);
    EXPECT_EQ(engine.activeScene(), "KickScene");
    ASSERT_TRUE(untilCareerScene());
    ASSERT_EQ(sim->replays.size(), 1u);
    // Comparing the whole list also shows that the minute was set exactly once.
    EXPECT_EQ(recorded->minutes, std::vector<int>{sim->currentFullTime()});
}

TEST_F(ReplayOffer, ATappedReplayPlaysTheAttemptAgainBeforeTheResultGoesBack) {
    start(league(1, 2), 1, 5);
    ASSERT_TRUE(untilKickScene());
    scoreIntoEmptyGoal();
    ASSERT_TRUE(engine.runUntil([this] { return offer()->activeSelf(); }, 5.0f));
    // Kept to compare after the replay has loaded the scene again: it must be this same session,
    // not a new one that looks alike.
    GameSession* attempt = GameSession::instance;
    auto tap = [this] {
        MemoryUiBackend::raise(offer()->find("Panel/replayBtn")->getComponent<UiElement>()->item(),
                               "clicked");
    };
    tap();  // too soon after the decision
    EXPECT_FALSE(panel().isInReplayProcess());
    // The tap ignored at once is accepted half a second later, so the delay lies somewhere
    // between. The offer is still open then, as 0.5 s is well short of its 2.5 s.
    engine.runFor(0.5f);
    tap();
    ASSERT_TRUE(panel().isInReplayProcess());
    ASSERT_TRUE(engine.runUntil([] { return GameSession::isReplay; }, 2.0f));
    engine.runFrames(3);
    EXPECT_EQ(engine.activeScene(), "KickScene");
    EXPECT_EQ(GameSession::instance, attempt) << "the replay keeps the attempt's session";
    EXPECT_TRUE(sim->isWaitingPlayerOperate()) << "nothing handed back before the replay ends";
    // Longer than the 2.5 s of the offer, so a referee that decided during the replay, or a ring
    // still running, would have left the scene by now.
    engine.runFor(3.0f);
    EXPECT_EQ(engine.activeScene(), "KickScene") << "the replay's referee never decides";

    // Closing the replay continues the flow on the replay scene's referee.
    GameSession::isReplay = false;
    ASSERT_NE(CheckIsGameOver::instance, nullptr);
    CheckIsGameOver::instance->showResultView();
    ASSERT_TRUE(untilCareerScene());
    ASSERT_EQ(sim->replays.size(), 1u);
    // The result handed back is that of the attempt itself: one replay, still a goal by the
    // player, with nothing added by playing it again.
    EXPECT_EQ(sim->replays[0].status, LeagueReplayData::kGoal);
    EXPECT_TRUE(sim->currentMatchEvent()->isMyPlayerGoal);

    // Played again later from the match's highlights, it has no attempt to hand back: closing
    // it goes back to the career scene and leaves the match as it was.
    GameSession::isReplay = true;
    // Loaded directly and not through the match, so no attempt is started and there is no session
    // to take a result from.
    engine.loadScene("KickScene");
    engine.runFrames(3);
    EXPECT_EQ(GameSession::instance, nullptr) << "the instant replay's session has gone";
    GameSession::isReplay = false;
    ASSERT_NE(CheckIsGameOver::instance, nullptr);
    CheckIsGameOver::instance->showResultView();
    ASSERT_TRUE(untilCareerScene());
    // Still the one replay from before: closing a highlight must not record a second result.
    EXPECT_EQ(sim->replays.size(), 1u);
}

}  // namespace
}  // namespace brv
