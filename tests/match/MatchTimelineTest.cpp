// A whole match on game time with scripted kick results: the score, the order of the events,
// extra time of a level cup tie and the bought goal attempt.
#include <algorithm>

#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchSession.hpp"
#include "match/MatchFixture.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// Kick-offs and whistles share the list with the chances; what is left is a chance of either team,
// so callers add the attackTeam test when they mean the player's own.
bool isChance(const MatchEventVO& vo) { return !vo.isStartEvent && !vo.isEndEvent; }

class MatchTimeline : public MatchFixture {};

// The expected score is counted from the played events instead of being written down, so the test
// holds whatever number of moments seed 7 draws.
TEST_F(MatchTimeline, LeagueMatchPlaysEveryEventInOrderAndCountsTheScriptedGoals) {
    // The player's club is stronger and never fails, so the opponent cannot score: every shot
    // moment of the player is his goal and the score is known in advance.
    kicks.script = [](const LevelDataCondition&, MatchSimulator&) { return scored(); };
    start(league(1, 2), 1, 7);
    EXPECT_EQ(kicks.sessionResets, 1);
    ASSERT_TRUE(playPart());
    // A part stops with the first half still current: nothing moves on to the second until
    // startSecondHalf() is called, so the last passed event here is the first half's end.
    EXPECT_TRUE(sim->isFirstHalf());
    EXPECT_TRUE(sim->passedEventList.back().isEndEvent);
    sim->startSecondHalf();
    ASSERT_TRUE(playPart());

    const auto& played = sim->passedEventList;
    int shots = 0;
    int moments = 0;
    for (const MatchEventVO& vo : played)
        if (isChance(vo) && vo.attackTeam == 1) {
            ++moments;
            if (isShot(vo.action)) ++shots;
        }
    EXPECT_EQ(sim->result.team1Goals, shots);
    EXPECT_EQ(sim->result.playerGoals, shots);
    EXPECT_EQ(sim->result.team2Goals, 0);
    // The script wins every moment, so those that are not shots must all be counted as passes or
    // dribbles. With 7 moments and 4 shots the two counters add up to 3.
    EXPECT_EQ(sim->result.passSucess + sim->result.dribbleSucess, moments - shots);
    // KickDouble records one condition for each attempt, so a moment skipped or sent to the kick
    // scene twice shows up here.
    EXPECT_EQ(static_cast<int>(kicks.conditions.size()), moments);
    EXPECT_EQ(static_cast<int>(sim->replays.size()), shots);
    EXPECT_EQ(sim->playerShootTimes(), shots);
    // The drawn chances all came, in minute order, between the starts and ends of the halves.
    int listed = static_cast<int>(std::count_if(sim->eventManager().eventList().begin(),
                                                sim->eventManager().eventList().end(), isChance));
    EXPECT_EQ(static_cast<int>(std::count_if(played.begin(), played.end(), isChance)), listed);
    // Two events may share a minute: the comparison is strict, and is_sorted fails only where a
    // later event has a smaller fullTime.
    EXPECT_TRUE(std::is_sorted(played.begin(), played.end(), [](const auto& a, const auto& b) {
        return a.fullTime() < b.fullTime();
    }));
    EXPECT_TRUE(played.front().isStartEvent && played.front().isFirstHalf);
    EXPECT_TRUE(played.back().isEndEvent && !played.back().isFirstHalf);
    // The feed opened with the kick-off and closed with the final whistle.
    ASSERT_FALSE(feed->rows().empty());
    EXPECT_TRUE(feed->rows().front().vo.isStartEvent);
    EXPECT_TRUE(feed->rows().back().vo.isEndEvent);
    // Goal rows can be compared with the player's shots alone because the opponent's score was
    // already found to be zero.
    EXPECT_EQ(std::count_if(feed->rows().begin(), feed->rows().end(),
                            [](const MatchFeedRow& r) { return r.isGoalEvent; }),
              shots);
}

// Compares the feed's texts, which depend on the events, their order and their outcomes. The run
// with another seed shows that the comparison is able to fail.
TEST_F(MatchTimeline, SameSeedPlaysTheSameMatch) {
    auto play = [this](uint64_t seed) {
        start(league(2, 1), 1, seed);
        playPart();
        sim->startSecondHalf();
        playPart();
        std::vector<std::string> lines;
        for (const MatchFeedRow& row : feed->rows()) lines.push_back(row.desc);
        // The texts are copied out before this, as the feed is a component of the match object.
        // The match has to be gone before the next start, since a second match object destroys
        // itself while one is alive.
        engine.destroy(match);
        engine.step();
        return lines;
    };
    std::vector<std::string> first = play(11);
    EXPECT_EQ(play(11), first);
    EXPECT_NE(play(12), first);
}

TEST_F(MatchTimeline, HalfWaitsWhilePausedAndForTheKickScene) {
    kicks.script = [](const LevelDataCondition&, MatchSimulator&) { return scored(); };
    start(league(1, 2), 1, 3);
    sim->paused = true;
    // Half a minute of engine time passes here, so a clock that ignored the pause would have left
    // minute 0.
    engine.runFor(30.0f);
    EXPECT_EQ(sim->currentTime(), 0);
    sim->paused = false;
    // The result is not looked at: if the limit ran out first, the scene check below fails.
    engine.runUntil([this] { return sim->isWaitingPlayerOperate(); }, 60.0f);
    int minute = sim->currentTime();
    EXPECT_EQ(engine.activeScene(), "KickScene");
    // The referee double loads the league scene again on its fifth frame, so the limit is ample.
    // The unchanged minute afterwards shows that the clock stood still during the attempt.
    engine.runUntil([this] { return engine.activeScene() == "LeagueScene"; }, 5.0f);
    EXPECT_EQ(sim->currentTime(), minute);
    EXPECT_EQ(MatchSimulator::instance(), sim) << "the match object outlives the scene loads";
}

TEST_F(MatchTimeline, OneFreeKickAMatchAndTheFirstOwnChanceOfEveryFourthWeekIsOne) {
    // Round 8 is a multiple of four and round 9 is not, so only round 8 promises the free kick;
    // round 9 is held just to the limit of one.
    for (int round : {8, 9}) {
        world.career->round = round;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            start(league(1, 2), 1, seed);
            playPart();
            sim->startSecondHalf();
            playPart();
            const auto& played = sim->passedEventList;
            auto freeKicks = std::count_if(played.begin(), played.end(), [](const auto& vo) {
                return vo.action == KickType::FREEKICK;
            });
            // The count takes in both teams, so a free kick of the opponent uses up the match's
            // single one.
            EXPECT_LE(freeKicks, 1);
            auto firstOwn = std::find_if(played.begin(), played.end(), [](const auto& vo) {
                return isChance(vo) && vo.attackTeam == 1;
            });
            // Looks only at events before the player's first chance. If the opponent already had
            // the free kick there, the player's chance cannot be one as well, and the round 8
            // check is skipped.
            bool earlier = std::any_of(played.begin(), firstOwn, [](const auto& vo) {
                return vo.action == KickType::FREEKICK;
            });
            if (round == 8 && !earlier) {
                EXPECT_EQ(firstOwn->action, KickType::FREEKICK) << "seed " << seed;
            }
            engine.destroy(match);
            engine.step();
        }
    }
}

// Hears the simulator's messages on the match object, as the match screen will.
class MessageClock : public Component {
public:
    void awake() override {
        // The lambda keeps the pointer to a string literal, which lives as long as the program, so
        // the handlers may use it long after this loop. Times come from the engine's clock, so the
        // test measures game time.
        for (const char* name : {"handleAttackEvent", "handlePreShootEvent", "handleShootEvent"})
            onMessage(name, [this, name](const std::any&) {
                heard.push_back({name, engine().clock().time});
            });
    }
    std::vector<std::pair<std::string, double>> heard;
};

TEST_F(MatchTimeline, RowsStayTheirTimeAtTheChosenSpeed) {
    for (float speed : {0.5f, 0.1f}) {
        start(league(1, 2), 1, 9);
        auto* clock = match->addComponent<MessageClock>();
        sim->timeScale = speed;
        playPart();
        // Only half of the 1.2 s shrinks with the speed, so a row keeps at least 0.6 s however
        // small the scale is.
        double rowTime = 1.2 * (0.5 + 0.5 * speed);  // 0.9 s at 0.5, 0.66 s at 0.1
        int pairs = 0;
        for (size_t i = 1; i < clock->heard.size(); ++i) {
            // The gap is measured from an attack message to whichever message comes next; gaps
            // after the other two kinds are not judged.
            if (clock->heard[i - 1].first != "handleAttackEvent") continue;
            ++pairs;
            // The row's time and the pause check's frame.
            EXPECT_NEAR(clock->heard[i].second - clock->heard[i - 1].second, rowTime, 0.04);
        }
        // Without a pair the loop above would have checked nothing and still passed.
        EXPECT_GT(pairs, 0);
        engine.destroy(match);
        engine.step();
    }
}

class CupTie : public MatchFixture {
protected:
    static constexpr int kCup = 3;  // sixteen teams, one leg: round 4 is a knockout
    // Has to run before the tie starts: it puts the career into round 4 of the same cup that tie()
    // names.
    void enterCup() {
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = kCup;
        cup->round = 4;
        world.career->cupStatus.push_back(cup);
    }
    // The player's club, 1, is the away side here, so his goals are team2Goals and the tests go
    // through myTeamGoals().
    static EncounterVO tie() {
        EncounterVO evo;
        evo.team1 = 2;
        evo.team2 = 1;
        evo.cupID = kCup;
        return evo;
    }
};

TEST_F(CupTie, LevelAfterNinetyMinutesGoesToExtraTimeAndEndsWithAGoal) {
    enterCup();
    // The player scores only to draw level; the bought goal attempt is taken when offered.
    kicks.script = [](const LevelDataCondition&, MatchSimulator& s) {
        return s.myTeamGoals() < s.opponentTeamGoals() ? scored() : missed();
    };
    int offers = 0;
    uint64_t seed = 1;
    // Whether a match ends level depends on the draw, so seeds from 1 to 39 are tried until one
    // does; the assertion stops the search.
    for (;; ++seed) {
        ASSERT_LT(seed, 40u) << "no seed gave a level tie";
        start(tie(), 1, seed);
        // Connected anew for each seed, because the signal belongs to the simulator and goes with
        // its match.
        sim->gtOfferRequested.connect([&](const EncounterVO& evo) {
            EXPECT_EQ(evo.cupID, kCup);
            ++offers;
            sim->addGoalAttemptForLast();
        });
        playPart();
        sim->startSecondHalf();
        playPart();
        if (sim->myTeamGoals() == sim->opponentTeamGoals()) break;
        engine.destroy(match);
        engine.step();
        // What a rejected seed counted is dropped, so the checks after the loop speak only of the
        // level match.
        offers = 0;
        kicks.conditions.clear();
    }
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(kicks.conditions.back().isGT) << "the last moment was the bought attempt";
    ASSERT_TRUE(sim->needEXMatch(sim->evo()));
    EXPECT_TRUE(feed->rows().back().desc.size() > 0);
    int goalsBefore = sim->myTeamGoals();
    // In extra time the player misses his first moment and scores with his second.
    int etMoments = 0;
    // Replacing the script between parts works because KickDouble calls the one stored in the log
    // at each attempt.
    kicks.script = [&](const LevelDataCondition&, MatchSimulator&) {
        return ++etMoments == 2 ? scored() : missed();
    };
    sim->startExtraMatch();
    ASSERT_TRUE(playPart());
    EXPECT_NE(sim->myTeamGoals(), sim->opponentTeamGoals());
    EXPECT_FALSE(sim->needEXMatch(sim->evo()));
    const MatchEventVO& end = sim->passedEventList.back();
    EXPECT_TRUE(end.isEndEvent && end.isExtraTime);
    EXPECT_GE(end.time, 30);
    std::vector<MatchEventVO> et;
    for (const MatchEventVO& vo : sim->passedEventList)
        if (vo.isExtraTime && isChance(vo)) et.push_back(vo);
    ASSERT_FALSE(et.empty());
    EXPECT_EQ(et.front().attackTeam, 1) << "the first extra-time chances are the player's";
    // Exactly one goal fell in extra time, and no chance came after it.
    EXPECT_EQ(std::count_if(et.begin(), et.end(), [](const auto& vo) { return vo.isWin; }), 1);
    EXPECT_TRUE(et.back().isWin);
    // Either side may have scored the deciding goal, so the player's total is checked only when
    // the last chance was his.
    if (et.back().attackTeam == 1) {
        EXPECT_EQ(sim->myTeamGoals(), goalsBefore + 1);
    }
}

// No part is played: each case writes a score straight into the result and asks the two questions
// of it.
TEST_F(CupTie, ExtraTimeOnlyWhereAWinnerIsNeededAndTheOfferOnlyWhenLevelOrOneBehind) {
    enterCup();
    EncounterVO event = league(1, 2);
    // Without a league index or a cup id the encounter is neither league nor cup, and its eventVO
    // decides about extra time.
    event.leagueIndex.clear();
    auto withET = std::make_shared<EventVO>();
    withET->haveET = true;
    struct Case {
        EncounterVO evo;
        int mine, theirs;
        bool extraTime, offer;
    };
    // Copied before event gets its own eventVO, so the two encounters differ only in haveET.
    EncounterVO plainEvent = event;
    plainEvent.eventVO = std::make_shared<EventVO>();
    event.eventVO = withET;
    EncounterVO cup = tie();
    const Case cases[] = {
        {league(1, 2), 1, 1, false, true},
        {league(1, 2), 2, 1, false, false},
        {league(1, 2), 0, 1, false, true},
        {league(1, 2), 0, 2, false, false},
        {event, 1, 1, true, false},
        {plainEvent, 1, 1, false, false},
        {cup, 0, 0, true, true},
        {cup, 1, 0, false, false},
        // Behind 0-2 in a knockout: the records' aggregate of the tie (this match not yet in
        // them) is 0-0, so the attempt is offered.
        {cup, 0, 2, false, true},
    };
    for (const Case& c : cases) {
        start(c.evo, 1, 1);
        // The table gives goals as mine and theirs, the result keeps them by side. For the cup
        // case 0-2 the player is away, so team1Goals becomes 2 and team2Goals 0.
        bool home = c.evo.team1 == 1;
        sim->result.team1Goals = home ? c.mine : c.theirs;
        sim->result.team2Goals = home ? c.theirs : c.mine;
        EXPECT_EQ(sim->needEXMatch(c.evo), c.extraTime) << c.mine << "-" << c.theirs;
        EXPECT_EQ(sim->needGT(), c.offer) << c.mine << "-" << c.theirs;
        engine.destroy(match);
        engine.step();
    }
}

TEST_F(MatchTimeline, HighlightsKeepEachShotWithItsOutcomeAndMinute) {
    // Shots in turn: the player's goal, his assist, a team-mate's own goal, a miss.
    int shot = 0;
    kicks.script = [&](const LevelDataCondition& level, MatchSimulator&) {
        PlayerControlResultVO r;
        // Passes and dribbles are lost without moving the cycle on, so shot counts shots only.
        if (!isShot(level.kickType)) return r;
        int kind = shot++ % 4;
        r.isWin = kind < 3;
        r.isGoal = kind == 0;
        r.isAssist = kind == 1;
        return r;
    };
    start(league(1, 2), 1, 21);
    playPart();
    sim->startSecondHalf();
    playPart();
    // Three shots are needed for the goal, the assist and the team-mate's goal each to appear
    // once.
    ASSERT_GE(shot, 3);
    std::vector<int> statuses;
    for (const LeagueReplayData& r : sim->replays) statuses.push_back(r.status);
    // The third entry is a goal again: a won shot that is neither the player's goal nor his assist
    // is still kept as a goal.
    const std::vector<int> cycle = {LeagueReplayData::kGoal, LeagueReplayData::kAssist,
                                    LeagueReplayData::kGoal, LeagueReplayData::kMiss};
    for (size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(statuses[i], cycle[i % 4]);
    std::vector<int> shotMinutes;
    for (const MatchEventVO& vo : sim->passedEventList)
        if (isChance(vo) && vo.attackTeam == 1 && isShot(vo.action))
            shotMinutes.push_back(vo.fullTime());
    // One list holds what addReplay returned during the attempts, the other is worked out from the
    // events, so the minutes are checked from two sides.
    EXPECT_EQ(kicks.replayMinutes, shotMinutes);
    // One shot in four misses. With 6 shots that is 5 wins, (6 + 2) / 4 = 2 assists, and 5 - (6 +
    // 3) / 4 = 3 goals by team-mates, assisted ones included.
    int wins = shot - shot / 4;
    EXPECT_EQ(sim->result.playerAssist, (shot + 2) / 4);
    EXPECT_EQ(sim->result.teamateGoals, wins - (shot + 3) / 4);
    EXPECT_EQ(sim->result.team1Goals, wins);
}

}  // namespace
}  // namespace brv::test

namespace brv::test {
namespace {

class MatchFailures : public MatchFixture {};

TEST_F(MatchFailures, SecondMatchObjectLeavesTheRunningMatchAlone) {
    start(league(1, 2), 1, 2);
    engine.runFor(5.0f);
    int minute = sim->currentTime();
    // The handle turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    Handle<GameObject> second(createMatchObject());
    engine.step();
    EXPECT_FALSE(second) << "the second match object destroyed itself";
    EXPECT_EQ(MatchSimulator::instance(), sim);
    engine.runFor(15.0f);
    EXPECT_GT(sim->currentTime(), minute);
    ASSERT_NE(MatchSession::instance(), nullptr);
    engine.destroy(match);
    engine.step();
    // Both instances have to be cleared along with the match object, or the next match would find
    // the old ones.
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
    EXPECT_EQ(MatchSession::instance(), nullptr);
}

TEST_F(MatchFailures, FixtureWithoutThePlayersTeamIsOnlyWarnedOf) {
    // Has to exist before start(), which is where the warning is logged.
    LogCapture capture;
    start(league(3, 4), 1, 2);
    EXPECT_FALSE(sim->isRunning());
    EXPECT_TRUE(sim->eventManager().eventList().empty());
    ASSERT_EQ(capture.warnings.size(), 1u);
    EXPECT_EQ(capture.warnings[0], "cant simulate match without my team 1");
}

TEST_F(MatchFailures, WithNoKickSceneWiredEveryMomentIsLostAndTheMatchGoesOn) {
    // Takes away the double that the fixture's constructor installed, so no attempt can be handed
    // over.
    KickSceneLink::install(nullptr);
    LogCapture capture;
    start(league(1, 2), 1, 2);
    ASSERT_TRUE(playPart());
    sim->startSecondHalf();
    ASSERT_TRUE(playPart());
    EXPECT_EQ(sim->result.playerGoals, 0);
    // One error is logged for each moment that found no kick scene. The check for more than zero
    // keeps this from passing as 0 == 0.
    EXPECT_EQ(sim->playerControlTimes(), static_cast<int>(capture.errors.size()));
    EXPECT_GT(sim->playerControlTimes(), 0);
}

}  // namespace
}  // namespace brv::test
