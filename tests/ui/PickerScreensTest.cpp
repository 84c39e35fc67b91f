// The league, club and cup pickers on their shipped templates (offscreen) over a new career of
// the shipped world: what each lists, how rows open and report, and that a picker answers once.
#include <gtest/gtest.h>

#include "OffscreenToolkit.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "ui/pickers/ChooseCupOrLeagueView.hpp"
#include "ui/pickers/ChooseLeagueAndTeamView.hpp"
#include "ui/pickers/ChooseTeamView.hpp"
#include "ui/pickers/CupEdition.hpp"
#include "ui/pickers/CupOrLeagueRender.hpp"
#include "ui/pickers/LeageueWithTeamRender.hpp"
#include "ui/pickers/LeagueRender.hpp"
#include "ui/pickers/TeamRenderForStartLeague.hpp"
#include "ui/pickers/TeamRenderWithStar.hpp"
#include "ui/pickers/TextRender.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

constexpr int kSettle = 70;  // frames: a zoom in or out, a list rebuilt

// OffscreenToolkit comes first among the bases, so the QGuiApplication exists before QtWindowTest
// is constructed. The order of the bases matters.
class PickerScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    PickerScreensTest() : careerFile(engine) { LM::CURRENT_LANG(1); }

    // Searches the whole engine and not one list, so a count covers the rows of every league that
    // is open at that moment.
    template <class Row>
    std::vector<Row*> rows() {
        return engine.findObjectsOfType<Row>();
    }
    HubCareer careerFile;
};

TEST_F(PickerScreensTest, LeaguesOpenOneAtATimeAndOnlyAClubWithinReachIsChosen) {
    ASSERT_TRUE(careerFile.started());
    std::vector<std::string> answers;
    // The callback holds a reference to answers, which is why the vector is declared before the
    // picker. Each report adds an entry, so a double answer would show in its size.
    ChooseLeagueAndTeamView::create([&](const std::string& v) { answers.push_back(v); });
    driver->frames(kSettle);
    auto leagues = rows<LeageueWithTeamRender>();
    ASSERT_EQ(leagues.size(), HubCareer::career().teamsStatus.size());
    ASSERT_GE(leagues.size(), 2u);

    ASSERT_TRUE(driver->tap(*leagues[0]->gameObject().find("league"), Pointer::Touch));
    driver->frames(kSettle);
    EXPECT_TRUE(leagues[0]->teamsShown());
    // Taken while only the first league is open, so the total over the engine must equal that one
    // league's number of clubs.
    size_t firstClubs = rows<TeamRenderWithStar>().size();
    EXPECT_EQ(firstClubs,
              HubCareer::career().teamsStatus.find(leagues[0]->league()->index)->size());
    leagues[1]->pointerClick();  // pushed below the screen by the clubs above it
    driver->frames(kSettle);
    EXPECT_FALSE(leagues[0]->teamsShown()) << "opening a league closes the other";
    EXPECT_NEAR(
        leagues[0]->gameObject().find("league/arrow")->getComponent<UiElement>()->rotation(), 0.0f,
        0.5f);
    EXPECT_NEAR(
        leagues[1]->gameObject().find("league/arrow")->getComponent<UiElement>()->rotation(),
        LeageueWithTeamRender::kOpenArrow, 0.5f);
    EXPECT_TRUE(driver->screenshot("picker_league_and_club"));

    // Every league of the world has a club above a new player's level and one within it.
    TeamRenderWithStar *far = nullptr, *near = nullptr;
    // Looks for one league that has both kinds of club. Opening a league closes the one before, so
    // a pair gathered from two leagues could not be on screen together; a league that gives only
    // one kind has its find dropped before the next is tried.
    for (LeageueWithTeamRender* league : leagues) {
        if (far && near) break;
        league->showTeams();
        driver->frames(kSettle);
        for (TeamRenderWithStar* club : rows<TeamRenderWithStar>()) {
            // Rows that are not active in the hierarchy are passed over, so only clubs that can be
            // seen are candidates. The last club of each kind wins.
            if (!club->gameObject().activeInHierarchy()) continue;
            (club->withinReach() ? near : far) = club;
        }
        if (!(far && near)) far = near = nullptr;
    }
    ASSERT_TRUE(far && near) << "no league with clubs on both sides of the player's level";
    far->onClickRender();
    EXPECT_EQ(Alert::instance(), nullptr) << "a club out of reach asks nothing";
    near->onClickRender();
    ASSERT_NE(Alert::instance(), nullptr);
    // The mark is set as soon as the question is asked, before any confirmation, so cancelling has
    // to take it off again. The cancelled question must also leave answers empty, which the final
    // count of one confirms.
    EXPECT_TRUE(near->gameObject().find("Panel/selected")->activeSelf());
    Alert::instance()->onCancel();
    driver->frames(kSettle);
    EXPECT_FALSE(near->gameObject().find("Panel/selected")->activeSelf());
    near->onClickRender();
    Alert::instance()->onOk();
    near->confirmChoose();  // a second report while the picker leaves changes nothing
    // The id is copied before the frames run, because the picker and its rows are gone after them.
    const std::string chosen = std::to_string(near->team()->id);
    driver->frames(kSettle);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], chosen);
    EXPECT_EQ(engine.find("ChooseLeagueAndTeamView"), nullptr);
}

TEST_F(PickerScreensTest, ClosingWithoutAChoiceAnswersEmptyAndTheClubPickerAnswersOnce) {
    std::vector<std::string> answers;
    ChooseLeagueAndTeamView::create([&](const std::string& v) { answers.push_back(v); });
    driver->frames(kSettle);
    // Two back presses without a frame between them: the second reaches a picker that is already
    // closing, and the answer must still be a single empty string.
    driver->back();
    driver->back();
    driver->frames(kSettle);
    EXPECT_EQ(answers, std::vector<std::string>{""});

    const auto& table = TeamsConfigProxy::instance().getTeamList();
    // Two clubs from the head of the table and its last entry, which has to be a national team for
    // the picture checks below; the test asserts that.
    std::vector<TeamsConfigProxy::TeamPtr> clubs{table[0], table[1], table.back()};
    answers.clear();
    ChooseTeamView::create([&](const std::string& v) { answers.push_back(v); }, clubs);
    driver->frames(kSettle);
    auto listed = rows<TextRender>();
    ASSERT_EQ(listed.size(), 3u);
    TextRender* national = nullptr;
    // The row is found by the team's id as text, so the check does not depend on the order in
    // which the picker lists the clubs.
    for (TextRender* row : listed)
        if (row->value() == std::to_string(table.back()->id)) national = row;
    ASSERT_NE(national, nullptr);
    ASSERT_TRUE(table.back()->isNationalTeam());
    auto picture = [](TextRender* row) {
        return row->gameObject().find("icon")->getComponent<UiImage>()->source();
    };
    // rfind with position 0 matches only at the start, so 0 means that the name begins with
    // "flags/".
    EXPECT_EQ(picture(national).rfind("flags/", 0), 0u) << "a national team by its flag";
    for (TextRender* row : listed)
        if (row != national) {
            EXPECT_EQ(picture(row), "crests/" + row->value());
        }
    EXPECT_TRUE(driver->screenshot("picker_clubs"));
    const std::string tapped = listed[0]->value();
    ASSERT_TRUE(driver->tap(listed[0]->gameObject(), Pointer::Touch));
    // A different row is clicked before a frame has run, while the picker is leaving. The answer
    // must remain the value of the first row tapped.
    listed[1]->onClickRender();
    driver->frames(kSettle);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], tapped);
    EXPECT_EQ(engine.find("ChooseTeamView"), nullptr);
}

TEST_F(PickerScreensTest, CompetitionsMarkThePlayersLeagueAndACupNotHeldSaysWhenItIs) {
    ASSERT_TRUE(careerFile.started());
    std::string league;
    // -1 stands for no cup reported yet. The league starts empty and is also expected empty at the
    // end, so it is the cup's id that proves the callback ran.
    int cup = -1;
    ChooseCupOrLeagueView::create(
        [&](const std::string& l, int c) {
            league = l;
            cup = c;
        },
        ChooseCupOrLeagueView::kLeagues);
    driver->frames(kSettle);
    auto listed = rows<CupOrLeagueRender>();
    ASSERT_EQ(listed.size(), LeagueConfProxy::instance().getLeagueVOList().size());
    // Counts the rows marked as joined: each must be the career's own league, and there must be
    // exactly one, so a list with no mark fails too.
    int joined = 0;
    for (CupOrLeagueRender* row : listed)
        if (row->gameObject().find("joind")->activeSelf()) {
            ++joined;
            EXPECT_EQ(row->league()->index, HubCareer::career().myLeagueIndex);
        }
    EXPECT_EQ(joined, 1);

    ChooseCupOrLeagueView* view = engine.findObjectsOfType<ChooseCupOrLeagueView>().front();
    ASSERT_TRUE(driver->tap("ChooseCupOrLeagueView/Panel/tabs/cupBtn", Pointer::Touch));
    driver->frames(kSettle);
    EXPECT_EQ(view->tabIndex, ChooseCupOrLeagueView::kCups);
    EXPECT_FALSE(engine.find("ChooseCupOrLeagueView/Panel/tabs/cupBtn")
                     ->getComponent<UiButton>()
                     ->interactable());
    CupOrLeagueRender *held = nullptr, *notHeld = nullptr;
    // Rows without a cup are passed over, since the same render class also draws leagues. One cup
    // of each kind is kept for the clicks below.
    for (CupOrLeagueRender* row : rows<CupOrLeagueRender>()) {
        if (!row->cup()) continue;
        (row->isCupEnable() ? held : notHeld) = row;
    }
    EXPECT_TRUE(driver->screenshot("picker_competitions"));
    // Whether some cup is not held depends on the career's year, so this part runs only if one was
    // found; a cup that is held is required further down.
    if (notHeld) {
        EXPECT_NEAR(notHeld->gameObject().getComponent<UiElement>()->alpha(),
                    CupOrLeagueRender::kDimAlpha, 0.01f);
        notHeld->onClickRender();
        auto hints = engine.findObjectsOfType<GameHint>();
        ASSERT_EQ(hints.size(), 1u);
        EXPECT_EQ(hints[0]->desc,
                  CupEdition::noCupHint(*notHeld->cup(), HubCareer::career().year()));
        EXPECT_EQ(cup, -1) << "a cup not held is not chosen";
    }
    ASSERT_NE(held, nullptr);
    // Copied before the click, as the row may not outlive the picker.
    const int heldId = held->cup()->id;
    held->onClickRender();
    driver->frames(kSettle);
    EXPECT_EQ(league, "");
    EXPECT_EQ(cup, heldId);
}

// The schedule rows tell the screen above them by a named message.
TEST_F(PickerScreensTest, ScheduleRowsSendTheirChoiceUp) {
    // The two rows are created as children of this object, so a message sent up from either of
    // them passes the host component listening here.
    GameObject* screen = engine.createObject("screen");
    auto* host = screen->addComponent<Component>();
    std::string leagueSeen;
    int teamSeen = 0;
    // The any_cast must name the exact type sent: a std::string from the league row and a TeamPtr
    // from the club row. Any other type throws std::bad_any_cast.
    host->onMessage(LeagueRender::kMessage,
                    [&](const std::any& a) { leagueSeen = std::any_cast<std::string>(a); });
    host->onMessage(TeamRenderForStartLeague::kMessage, [&](const std::any& a) {
        teamSeen = std::any_cast<TeamsConfigProxy::TeamPtr>(a)->id;
    });
    const LeagueVO& first = LeagueConfProxy::instance().getLeagueVOList().front();
    GameObject* leagueRow = UiElement::instantiate(LeagueRender::kTemplate, screen);
    leagueRow->addComponent<LeagueRender>()->setData(first.index);
    GameObject* teamRow = UiElement::instantiate(TeamRenderForStartLeague::kTemplate, screen);
    auto club = TeamsConfigProxy::instance().getTeamList().front();
    teamRow->addComponent<TeamRenderForStartLeague>()->setData(club);
    driver->frames(2);
    EXPECT_EQ(leagueRow->find("Text")->getComponent<UiText>()->text(), first.name);
    leagueRow->getComponent<LeagueRender>()->onClickRender();
    teamRow->getComponent<TeamRenderForStartLeague>()->onClickRender();
    EXPECT_EQ(leagueSeen, first.index);
    EXPECT_EQ(teamSeen, club->id);
}

}  // namespace
}  // namespace brv::test
