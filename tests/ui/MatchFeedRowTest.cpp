// The rows of the match feed in the real row template (offscreen): background, sound, text box,
// side and minute for each kind of event, kits or flags by the kind of match, the boost badges,
// and the flashing of goal rows.
#include "OffscreenToolkit.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "ui/league/GoalRenderEffect.hpp"
#include "ui/league/MatchEventRender.hpp"

namespace brv::test {
namespace {

// Builds single feed rows, feeds each one a made-up match event through setData, and reads the
// outcome back from the widgets under its Panel. The fixture supplies the row, the event and small
// readers for text, visibility and image source. The first test sweeps a table of event kinds and
// looks at the row right after setData. The flashing and badge tests then step engine time with
// runFor, so their checks depend on order. Kits come from static session fields that must be set
// before setData.
constexpr int kHome = 1;  // clubs of the shipped table
constexpr int kAway = 2;

// OffscreenToolkit is the first base, so it is constructed before QtWindowTest and destroyed after
// it.
class MatchFeedRowTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The effect goes on the same object before the row component and starts disabled, so setData
    // has one to switch on. EXPECT plus an early return stands in for ASSERT, which needs a void
    // function; callers get null on failure.
    MatchEventRender* makeRow() {
        GameObject* root = UiElement::instantiate(MatchEventRender::kTemplate);
        EXPECT_NE(root, nullptr);
        if (!root) return nullptr;
        root->addComponent<GoalRenderEffect>()->setEnabled(false);
        return root->addComponent<MatchEventRender>();
    }
    // The player's club is the home side, so attack == kHome means an own attack on the left and
    // kAway an opposing one on the right. Flags not set here keep the defaults of MatchEventVO.
    static MatchEventVO event(int attack, bool playerTrigger = false) {
        MatchEventVO vo;
        vo.homeTeam = kHome;
        vo.awayTeam = kAway;
        vo.myTeam = kHome;
        vo.attackTeam = attack;
        vo.playerTrigger = playerTrigger;
        vo.isFirstHalf = true;
        vo.time = 23;
        return vo;
    }
    // The path must exist in the template and carry a UiText, since both lookups are dereferenced
    // unchecked.
    static std::string text(const MatchEventRender& row, std::string_view path) {
        return row.gameObject().find(path)->getComponent<UiText>()->text();
    }
    // Reads the object's own active flag, so a hidden parent does not make a child count as
    // hidden.
    static bool shown(const MatchEventRender& row, std::string_view path) {
        return row.gameObject().find(path)->activeSelf();
    }
    static std::string source(const MatchEventRender& row, std::string_view path) {
        return row.gameObject().find(path)->getComponent<UiImage>()->source();
    }
};

TEST_F(MatchFeedRowTest, EachEventGetsItsBackgroundSoundTextAndSide) {
    struct Case {
        const char* what;
        MatchEventVO vo;
        // Passed to setData separately from the event: the same event(kAway) is expected as
        // awayEvent when missed and as awayShot when a shot.
        bool goal, miss, shot;
        const char* background;
        const char* sound;
        bool inGoalText;
    };
    auto won = [](MatchEventVO vo) {
        vo.isWin = true;
        return vo;
    };
    auto assisted = [](MatchEventVO vo) {
        vo.isMyPlayerAssist = true;
        return vo;
    };
    // Kick-off rows name the home side as attacker and end rows the away side, yet both must hide
    // the icons and minutes of both sides.
    auto start = [](bool firstHalf) {
        MatchEventVO vo = event(kHome);
        vo.isStartEvent = true;
        vo.isFirstHalf = firstHalf;
        return vo;
    };
    auto end = [](bool firstHalf) {
        MatchEventVO vo = event(kAway);
        vo.isEndEvent = true;
        vo.isFirstHalf = firstHalf;
        return vo;
    };
    // A goal background needs both the goal argument and isWin: event(kHome) with goal but no win
    // stays homeEvent, with its line in descTxt.
    const Case cases[] = {
        {"computer goal of the away side", won(event(kAway)), true, false, false, "awayGoal",
         "cheerSound", true},
        {"goal after the player's own moment", won(event(kHome, true)), true, false, false,
         "homeGoal", "matchRender", true},
        {"computer goal the player set up", won(assisted(event(kHome))), true, false, false,
         "homeGoal", "matchRender", true},
        {"goal row of a lost chance", event(kHome), true, false, false, "homeEvent", "cheerSound",
         false},
        {"missed pass of the player's moment", event(kHome, true), false, true, false, "homeEvent",
         "matchRender", false},
        {"missed computer chance", event(kAway), false, true, false, "awayEvent", "disappointSound",
         false},
        {"computer shot", event(kAway), false, false, true, "awayShot", "matchRender", false},
        {"the player's shot", event(kHome, true), false, false, true, "homeEvent", "matchRender",
         false},
        {"first-half kick-off", start(true), false, false, false, "green", "matchStartSound",
         false},
        {"second-half kick-off", start(false), false, false, false, "green", "matchRender", false},
        {"half-time", end(true), false, false, false, "green", "firstHalfEndSound", false},
        {"full time", end(false), false, false, false, "green", "secondHalfEndSound", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchEventRender* row = makeRow();
        ASSERT_NE(row, nullptr);
        row->setData(c.vo, "A line", c.goal, c.miss, c.shot, false, false, false);
        EXPECT_EQ(row->background(), c.background);
        // The name kept by the row must also have reached the widget as its style.
        EXPECT_EQ(row->gameObject().find("Panel/backImg")->getComponent<UiElement>()->get("style"),
                  UiValue(std::string(c.background)));
        EXPECT_EQ(row->sound(), c.sound);
        EXPECT_EQ(text(*row, "Panel/goalTxt"), c.inGoalText ? "A line" : "");
        EXPECT_EQ(text(*row, "Panel/descTxt"), c.inGoalText ? "" : "A line");
        EXPECT_FALSE(shown(*row, "Panel/nameTxt"));
        // The effect follows the goal argument alone, so the lost chance's row has it enabled too.
        EXPECT_EQ(row->gameObject().getComponent<GoalRenderEffect>()->enabled(), c.goal);
        const bool whistle = c.vo.isStartEvent || c.vo.isEndEvent;
        const bool home = c.vo.attackTeam == kHome;
        EXPECT_EQ(shown(*row, "Panel/team1Icon"), !whistle && home);
        EXPECT_EQ(shown(*row, "Panel/time1Txt"), !whistle && home);
        EXPECT_EQ(shown(*row, "Panel/team2Icon"), !whistle && !home);
        EXPECT_EQ(shown(*row, "Panel/time2Txt"), !whistle && !home);
        if (!whistle) {
            EXPECT_EQ(text(*row, home ? "Panel/time1Txt" : "Panel/time2Txt"), "23'");
        }
        // Removes the whole row, so cases don't pile up; row must not be used afterwards.
        engine.destroy(&row->gameObject());
    }
}

TEST_F(MatchFeedRowTest, MissesShakeShotsGlowAndGoalRowsFlashThenSettle) {
    MatchEventRender* miss = makeRow();
    miss->setData(event(kAway), "Wide", false, true, false, false, false, false);
    MatchEventRender* shot = makeRow();
    shot->setData(event(kAway), "Shoots", false, false, true, false, false, false);
    MatchEventRender* goal = makeRow();
    MatchEventVO scored = event(kHome);
    scored.isWin = true;
    goal->setData(scored, "Goal!", true, false, false, false, false, false);
    auto* panel = miss->gameObject().find("Panel")->getComponent<UiElement>();
    auto* glow = shot->gameObject().find("Panel/bg")->getComponent<UiElement>();
    auto* flash = goal->gameObject().find("Panel/flash")->getComponent<UiElement>();
    auto* effect = goal->gameObject().getComponent<GoalRenderEffect>();
    // Copied by value because the effect is gone by the time the settled colour is compared.
    const glm::vec4 goalColor = effect->goalColor;

    // All three rows share one clock: checks fall at 0.25, 0.35, 0.45 and 1.95 s after setData.
    engine.runFor(0.25f);
    EXPECT_GT(glm::length(panel->offset()), 0.0f) << "the missed row shakes";
    EXPECT_GT(glow->alpha(), 0.0f);
    EXPECT_LT(glow->alpha(), 1.0f);
    engine.runFor(0.1f);  // the goal row's blinking has begun
    UiValue first = flash->get("color");
    engine.runFor(0.1f);
    EXPECT_NE(flash->get("color"), first) << "the flash alternates its two colours";
    engine.runFor(1.5f);
    EXPECT_LT(glm::length(panel->offset()), 0.5f) << "and comes to rest where it was";
    EXPECT_FLOAT_EQ(glow->alpha(), 1.0f);
    // Colours come back at the toolkit's eight bits a channel.
    const glm::vec4 settled = std::get<glm::vec4>(flash->get("color"));
    // One eight-bit step is 1/255; off by a full step in all four channels, the distance is 2/255,
    // about 0.008, still inside the limit.
    EXPECT_LT(glm::length(settled - goalColor), 0.01f);
    EXPECT_EQ(goal->gameObject().getComponent<GoalRenderEffect>(), nullptr)
        << "the effect removes itself once it has settled";
}

TEST_F(MatchFeedRowTest, ClubMatchesShowKitsAndNationalMatchesShowFlags) {
    // Different numbers, so a row that mixed up the two sides would show the wrong kit.
    LeagueClothesSession::myKit = 7;
    LeagueClothesSession::enemeyKit = 12;
    MatchEventRender* mine = makeRow();
    mine->setData(event(kHome), "Mine", false, false, false, false, false, false);
    EXPECT_EQ(source(*mine, "Panel/team1Icon"), "kits/7");
    MatchEventRender* theirs = makeRow();
    theirs->setData(event(kAway), "Theirs", false, false, false, false, false, false);
    EXPECT_EQ(source(*theirs, "Panel/team2Icon"), "kits/12");

    std::vector<int> nations;
    for (const auto& team : TeamsConfigProxy::instance().getTeamList())
        if (team->isNationalTeam() && nations.size() < 2) nations.push_back(team->id);
    // Stops the test before nations[1] could be read out of range.
    ASSERT_EQ(nations.size(), 2u);
    // The second nation attacks as the away side, so its flag belongs in team2Icon. The club ids
    // that event() filled in must all be replaced.
    MatchEventVO vo = event(nations[1]);
    vo.homeTeam = nations[0];
    vo.awayTeam = nations[1];
    vo.myTeam = nations[0];
    MatchEventRender* national = makeRow();
    national->setData(vo, "Abroad", false, false, false, false, false, false);
    auto team = TeamsConfigProxy::instance().getTeamVOByID(nations[1]);
    // The flag is looked up by the team's nationID, not by its team id.
    EXPECT_EQ(source(*national, "Panel/team2Icon"),
              NationConfProxy::instance().getNationByID(team->nationID)->icon());
}

TEST_F(MatchFeedRowTest, BoostBadgesAppearOnlyWhenTheShoesActed) {
    MatchEventRender* row = makeRow();
    // The seventh argument, true here, brings up the sheild badge; with the eighth false, attack
    // stays hidden.
    row->setData(event(kAway), "Saved", false, true, false, false, true, false);
    EXPECT_TRUE(shown(*row, "Panel/sheild"));
    EXPECT_FALSE(shown(*row, "Panel/attack"));
    GameObject* eff = row->gameObject().find("Panel/sheild/eff");
    engine.runFor(0.6f);
    EXPECT_GT(eff->getComponent<UiElement>()->scale().x, 1.0f) << "the ring bursts outwards";
    engine.runFor(0.5f);
    // The ring is switched off rather than destroyed, so eff is still valid here, 1.1 s after
    // setData.
    EXPECT_FALSE(eff->activeSelf()) << "and goes once faded";
    auto* badge = row->gameObject().find("Panel/sheild")->getComponent<UiElement>();
    // Only the ring fades; the badge itself must end fully opaque.
    EXPECT_FLOAT_EQ(std::get<glm::vec4>(badge->get("color")).a, 1.0f);
}

}  // namespace
}  // namespace brv::test
