// The schedule and scorer boards of the competition screen and the team popup in the real
// toolkit (offscreen), on a new career of the shipped world with a few weeks played: which team
// and which rows a board shows, the player's own line and the score colours, the rankings with
// the player in them only where his side plays, and the popup's figures.
#include <algorithm>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/CupCareer.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/LeagueWeek.hpp"
#include "ui/cup/CupScheduleView.hpp"
#include "ui/league/LeagueScheduleRender.hpp"
#include "ui/league/LeagueScheduleView.hpp"
#include "ui/league/LeagueScorerRender.hpp"
#include "ui/league/ScorerAndAssisterLeaderBoardView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/pickers/ChooseTeamView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv::test {
namespace {

// Bases are built in the order they are listed, so the toolkit stands before the window test, and
// both before careerFile, which takes the engine. The test bodies share one pattern: play weeks or
// rounds, create a board, let frames run until its rows exist, then compare labels and colours
// with the career data.
class CompetitionBoardsTest : private OffscreenToolkit, public QtWindowTest {
protected:
    CompetitionBoardsTest() : careerFile(engine) {
        // The expected texts are built with LM::getText as well, so the language is set before a
        // test body creates a board or an expectation.
        LM::CURRENT_LANG(1);
        QuickSimulateMatchUtil::initRandom();
    }
    // The destructor body runs before the members and bases go, so saves still running are
    // finished while careerFile and the engine exist.
    ~CompetitionBoardsTest() override { SaveLeagueThread::finishAll(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }

    // The shown rows of a board, in list order, once they are all built and drawn.
    template <class Row>
    std::vector<Row*> rowsOf(const Component& board) {
        // True once no list under the board reports unbuilt rows. A board without a list counts as
        // built, so the wait then ends at once.
        auto built = [&] {
            for (const SimpleVList* list :
                 board.gameObject().getComponentsInChildren<SimpleVList>())
                if (!list->allRowsBuilt()) return false;
            return true;
        };
        driver->frames(2);  // the board starts and hands its list the rows
        // Waits at most 30 further frames and then goes on without failing. A list that is still
        // short shows up in the caller's check of the row count.
        for (int frame = 0; frame < 30 && !built(); ++frame) driver->frames(1);
        driver->frames(2);
        std::vector<Row*> rows = board.gameObject().getComponentsInChildren<Row>();
        // The order in which the children are found need not be the list order, and the tests
        // index rows by week or by place, so they are sorted by renderOrder.
        std::sort(rows.begin(), rows.end(),
                  [](const Row* a, const Row* b) { return a->renderOrder < b->renderOrder; });
        return rows;
    }
    // A path without a label reads as an empty string, the same as a label with no text.
    static std::string text(const Component& row, std::string_view path) {
        auto* label = UiPath::get<UiText>(row.gameObject(), path);
        return label ? label->text() : std::string();
    }
    // Reads the object's own switch and not that of its parents. A path that leads nowhere counts
    // as hidden.
    static bool shown(const Component& row, std::string_view path) {
        GameObject* object = row.gameObject().find(path);
        return object && object->activeSelf();
    }
    // An element that is not there, or whose value is not a colour, gives -1 in all four channels.
    // That equals no real colour and no alpha of 0, so such a lookup fails the comparison instead
    // of passing it.
    static glm::vec4 colour(const Component& row, std::string_view path) {
        auto* element = UiPath::get<UiElement>(row.gameObject(), path);
        UiValue value = element ? element->get("color") : UiValue{};
        const auto* rgba = std::get_if<glm::vec4>(&value);
        return rgba ? *rgba : glm::vec4(-1.0f);
    }
    // The league's first club that is not the player's.
    static const TeamVO& otherClub(const std::string& league, int notThis) {
        for (const auto& club : StatisticsUtil::getTeamList(league))
            if (club->id != notThis) return *club;
        // Reached when the league has no club but the given one, which is then returned itself.
        // The league must have at least one club, since front() needs an element.
        return *StatisticsUtil::getTeamList(league).front();
    }
    // Takes the first league in table order that is not the player's and has a standings list in
    // this career. With none it returns an empty string, so a test that needs one can assert on
    // it.
    static std::string otherLeague() {
        for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
            if (index != career().myLeagueIndex && career().teamsStatus.find(index)) return index;
        return {};
    }

    // Declared in the fixture so that the career lives as long as the test. It goes before the
    // engine it was built with.
    HubCareer careerFile;
};

constexpr float kSwap = 1.8f;  // s: the rows out, the list refilled, the rows in

TEST_F(CompetitionBoardsTest, TheLeagueScheduleShowsPlayedAndComingWeeksOfTheShownClub) {
    // The two numbers are the player's goals and assists. Week 1 gives 2 and 1 and the next week 0
    // and 1, which is what the goal labels of rows 0 and 1 are held against below.
    MatchResult week1 = playLeagueWeek(engine, 2, 1);
    playLeagueWeek(engine, 0, 1);
    LeagueStatusVO& vo = career();
    auto* board = LeagueScheduleView::create("");
    ASSERT_NE(board, nullptr);
    auto rows = rowsOf<LeagueScheduleRender>(*board);
    EXPECT_EQ(board->leagueIndex, vo.myLeagueIndex);
    EXPECT_EQ(board->selectedTeam, vo.myTeam);
    EXPECT_EQ(textAt(engine, "LeagueScheduleView/top/Image/Text"),
              LM::getText("fixtures") + " - " +
                  TeamsConfigProxy::instance().getTeamVOByID(vo.myTeam)->name);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex);
    // An assertion rather than an expectation, because rows 0 to 2 are indexed next and a shorter
    // list would be read past its end.
    ASSERT_EQ(rows.size(), static_cast<size_t>(league->totalRounds));  // a match every week
    const LeagueScheduleRender& first = *rows[0];
    EXPECT_EQ(text(first, "Panel/roundTxt"), LM::getText("week_", 1));
    EXPECT_EQ(text(first, "Panel/scoreInfo/scoreTxt"),
              std::to_string(week1.team1Goals) + " - " + std::to_string(week1.team2Goals));
    // The colour is compared with the row's own field, not with a fixed value, so a change of
    // palette in the template does not break the test.
    EXPECT_EQ(colour(first, "Panel/scoreInfo"), first.winColor);
    EXPECT_TRUE(shown(first, "Panel/Panel/goalTxt"));
    EXPECT_EQ(text(first, "Panel/Panel/goalTxt"), LM::getText("myGoalAndAssit", 2, 1));
    EXPECT_EQ(text(*rows[1], "Panel/Panel/goalTxt"), LM::getText("myGoalAndAssit", 0, 1));
    const LeagueScheduleRender& coming = *rows[2];
    EXPECT_EQ(text(coming, "Panel/scoreInfo/scoreTxt"), "");
    // For a match still to come the score field is not switched off. Its colour is fully
    // transparent.
    EXPECT_FLOAT_EQ(colour(coming, "Panel/scoreInfo").a, 0.0f);
    EXPECT_FALSE(shown(coming, "Panel/Panel/goalTxt"));
    EXPECT_FALSE(shown(*board, "mask/nodata"));

    // The week-2 opponent: its first week was between two computer sides, its second against
    // the player's club, lost in its own colours.
    int opponent = 0;
    // The opponent is looked up by the round number of the record, not by its position in the
    // list.
    for (const auto& line : vo.myTeamStatus()->simpleRoundRecords)
        if (line.round == 2) opponent = line.opponentTeam;
    board->onSelectTeam(*TeamsConfigProxy::instance().getTeamVOByID(opponent));
    // The choice starts a timed swap of the rows. Reading them before it ends could still find
    // those of the previous club.
    engine.runFor(kSwap);
    // The rows are collected again because the refill may have changed which row objects exist.
    // Pointers from the first call are not used after this.
    rows = rowsOf<LeagueScheduleRender>(*board);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(board->selectedTeam, opponent);
    EXPECT_FALSE(shown(*rows[0], "Panel/Panel/goalTxt"));
    EXPECT_NE(text(*rows[0], "Panel/scoreInfo/scoreTxt"), "");
    EXPECT_TRUE(shown(*rows[1], "Panel/Panel/goalTxt"));
    // The player's club won this match, so the same score carries the losing colour when it is
    // seen from the opponent's side.
    EXPECT_EQ(colour(*rows[1], "Panel/scoreInfo"), rows[1]->loseColor);
    // The rows of the new team came back in, the ones the list had kept included.
    engine.runFor(1.0f);
    driver->frames(2);
    for (const LeagueScheduleRender* row : rows) {
        // The rows are sorted by renderOrder, so the first one at 5 or beyond ends the check.
        if (row->renderOrder >= 5) break;
        const auto* panel = UiPath::get<UiElement>(row->gameObject(), "Panel");
        ASSERT_NE(panel, nullptr);
        // Full alpha and no sideways offset are the resting state. A row reused by the list but
        // left out of the entry animation would stay faded or shifted here.
        EXPECT_FLOAT_EQ(panel->alpha(), 1.0f) << "row " << row->renderOrder;
        EXPECT_FLOAT_EQ(panel->offset().x, 0.0f) << "row " << row->renderOrder;
    }
}

// The colour rule is checked directly on made-up matches. The board is opened just to get a real
// row that carries the template's colours.
TEST_F(CompetitionBoardsTest, ScoreColoursFollowTheShownTeam) {
    auto* board = LeagueScheduleView::create("");
    auto rows = rowsOf<LeagueScheduleRender>(*board);
    ASSERT_FALSE(rows.empty());
    const LeagueScheduleRender& row = *rows[0];
    // One score seen by one side. The expected colour is a pointer to a member, so the table names
    // a field and row.*expected reads it from the row under test. For example, 3-1 between clubs 5
    // and 6 is a win seen by 5 and a loss seen by 6.
    struct Case {
        int goals1, goals2, shown;
        glm::vec4 LeagueScheduleRender::*expected;
    } cases[] = {
        {2, 2, 5, &LeagueScheduleRender::drawColor}, {2, 2, 6, &LeagueScheduleRender::drawColor},
        {3, 1, 5, &LeagueScheduleRender::winColor},  {3, 1, 6, &LeagueScheduleRender::loseColor},
        {0, 2, 5, &LeagueScheduleRender::loseColor}, {0, 2, 6, &LeagueScheduleRender::winColor},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh match. The ids 5 and 6 need not be real clubs, they just
        // have to agree with the shown column of the table.
        ScheduleVO match;
        match.team1 = 5;
        match.team2 = 6;
        match.team1Goals = c.goals1;
        match.team2Goals = c.goals2;
        match.isDone = true;
        EXPECT_EQ(row.scoreColor(match, c.shown), row.*c.expected)
            << c.goals1 << "-" << c.goals2 << " seen by " << c.shown;
    }
}

TEST_F(CompetitionBoardsTest, AnotherLeagueOpensOnItsFirstClubAndThePickerChangesTheClub) {
    std::string other = otherLeague();
    ASSERT_FALSE(other.empty());
    auto* board = LeagueScheduleView::create(other);
    // Called for the frames it runs, not for its result: the board has to start before its
    // selected club can be checked.
    rowsOf<LeagueScheduleRender>(*board);
    auto clubs = StatisticsUtil::getTeamList(other);
    EXPECT_EQ(board->selectedTeam, clubs.front()->id);

    engine.runFor(0.8f);  // the header has slid in and the board takes taps
    ASSERT_TRUE(driver->tap("LeagueScheduleView/top/teamBtn"));
    // The second request must not stack another picker on the first, which is why exactly one is
    // expected below.
    board->toggleTeamList();  // a second tap while the picker opens
    driver->frames(2);
    auto pickers = engine.findObjectsOfType<ChooseTeamView>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->teams.size(), clubs.size());
    // The picker reports its choice as text, so the id is converted. The clubs used in this test
    // go up to index 5, so the league needs at least six.
    pickers[0]->onSelectTeamOrLeague(std::to_string(clubs[3]->id));
    engine.runFor(kSwap);
    EXPECT_EQ(board->selectedTeam, clubs[3]->id);
    EXPECT_EQ(textAt(engine, "LeagueScheduleView/top/Image/Text"),
              LM::getText("fixtures") + " - " + clubs[3]->name);

    // A team row below the board that sends its choice up does the same.
    board->gameObject().sendMessage("onSelectTeam", clubs[4]);
    engine.runFor(kSwap);
    EXPECT_EQ(board->selectedTeam, clubs[4]->id);

    board->close();
    // The choice arrives between close() and the removal of the board. It must not restart the
    // swap in a way that keeps the board alive, so the board is expected to be gone a moment
    // later.
    board->onSelectTeam(*clubs[5]);  // too late: the board is leaving
    engine.runFor(1.1f);
    driver->frames(1);
    EXPECT_EQ(engine.find("LeagueScheduleView"), nullptr);
}

TEST_F(CompetitionBoardsTest, TheCupScheduleOpensOnThePlayersSideOrElseTheCupsFirstTeam) {
    auto cup = clubCup();
    ASSERT_NE(cup, nullptr);
    // One cup round is played and won. Row 0 must then show 3 goals and 1 assist in the winning
    // colour, while row 1 is still to come.
    playCupRound(*cup, true, 1);
    auto* board = CupScheduleView::create(cup->cupID);
    auto rows = rowsOf<LeagueScheduleRender>(*board);
    EXPECT_EQ(board->selectedTeam, career().myTeam);
    // At this point the list holds the matches of the group stage, one row for each of its rounds.
    ASSERT_EQ(rows.size(), static_cast<size_t>(cup->info()->totalRoundsInGroupStage()));
    EXPECT_EQ(text(*rows[0], "Panel/Panel/goalTxt"), LM::getText("myGoalAndAssit", 3, 1));
    EXPECT_EQ(colour(*rows[0], "Panel/scoreInfo"), rows[0]->winColor);
    EXPECT_EQ(text(*rows[1], "Panel/scoreInfo/scoreTxt"), "");
    // The label gives the week of the season and not the round of the cup, so cup round 1 is
    // converted with the cup's own calendar.
    EXPECT_EQ(text(*rows[0], "Panel/roundTxt"),
              LM::getText("week_", CupSimulator::getLeagueRoundByCupRound(1, *cup->info())));
    board->close();

    for (const auto& other : career().cupStatus) {
        // Passes over the club cup and those cups the player's side is in. The side is asked for
        // cup by cup. The first cup left is checked, and the loop stops there.
        if (other == cup ||
            CupSimulator::isTeamJoinedCup(CupSimulator::getMyTeamByCup(*other), *other))
            continue;
        auto* theirs = CupScheduleView::create(other->cupID);
        rowsOf<LeagueScheduleRender>(*theirs);
        EXPECT_EQ(theirs->selectedTeam, other->teamsStatus.front()->id) << other->cupID;
        theirs->close();
        break;
    }

    // A cup not held this year: nothing to list, and no teams to pick from.
    auto* none = CupScheduleView::create(999);
    EXPECT_TRUE(rowsOf<LeagueScheduleRender>(*none).empty());
    EXPECT_TRUE(shown(*none, "mask/nodata"));
    EXPECT_FALSE(shown(*none, "top/teamBtn"));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
}

// Records are found by their round: a week without an own match, or a cup final that is the
// finalists' match before last in their lists, does not shift or lose the player's line.
TEST_F(CompetitionBoardsTest, ThePlayersLineIsFoundByTheRoundItWasPlayedIn) {
    LeagueStatusVO& vo = career();
    RoundRecords third;
    third.round = 3;
    third.playerGoals = 2;
    // The single record stands at index 0 but belongs to round 3. A lookup by position, with round
    // 3 at index 2, would miss it, so the match has to go by the round field.
    vo.records = {third};
    ScheduleVO week3;
    week3.round = 3;
    week3.team1 = vo.myTeam;
    week3.team2 = 77;
    week3.isDone = true;
    week3.leagueIndex = vo.myLeagueIndex;
    const RoundRecords* mine = LeagueScheduleRender::playerRecord(week3, vo);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->playerGoals, 2);
    // There is a record at index 0, but it is not from round 1, so nothing may be returned.
    week3.round = 1;
    EXPECT_EQ(LeagueScheduleRender::playerRecord(week3, vo), nullptr);
    week3.round = 3;
    week3.team1 = 76;
    EXPECT_EQ(LeagueScheduleRender::playerRecord(week3, vo), nullptr);  // not his club's match

    auto cup = clubCup();
    ASSERT_NE(cup, nullptr);
    const int final = cup->info()->totalRounds();
    RoundRecords finalRecord;
    finalRecord.round = final;
    finalRecord.assist = 1;
    // Puts the final's record one place earlier than its round suggests. With 8 rounds in all, six
    // blank records come first and the final lands at index 6, where counting by round would look
    // at index 7. The cup must have at least two rounds for the size to be valid.
    cup->records = std::vector<RoundRecords>(static_cast<size_t>(final - 2));
    cup->records.push_back(finalRecord);
    ScheduleVO match;
    match.cupID = cup->cupID;
    // A cup match is identified by cupID and cupRound, where the league match above used
    // leagueIndex and round.
    match.cupRound = final;
    match.team1 = 77;
    // The player's club is the second team here and was the first in the league match, so both
    // sides of a match are covered.
    match.team2 = vo.myTeam;
    match.isDone = true;
    mine = LeagueScheduleRender::playerRecord(match, vo);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->assist, 1);
}

TEST_F(CompetitionBoardsTest, RankingsListThePlayerOnlyWhereHisSidePlaysAndHisClubFirstOnTies) {
    LeagueStatusVO& vo = career();
    // Before a match has been played both rankings are empty, rather than a list of players with
    // nought.
    for (bool scorer : {true, false})
        EXPECT_TRUE(
            ScorerAndAssisterLeaderBoardView::ranking(vo.myLeagueIndex, 0, scorer)->empty());
    playLeagueWeek(engine, 2, 1);

    auto scorers = ScorerAndAssisterLeaderBoardView::ranking(vo.myLeagueIndex, 0, true);
    // Scorer entries hold a PlayerScoreVO and assist entries a PlayerAssitVO. any_cast throws on
    // the wrong type, so this test cannot be used on the assist ranking, which gets its own below.
    auto isPlayer = [](const std::any& e) { return std::any_cast<PlayerScoreVO>(e).isPlayer; };
    auto me = std::find_if(scorers->begin(), scorers->end(), isPlayer);
    ASSERT_NE(me, scorers->end());
    EXPECT_EQ(std::any_cast<PlayerScoreVO>(*me).goals, 2);
    auto assisters = ScorerAndAssisterLeaderBoardView::ranking(vo.myLeagueIndex, 0, false);
    auto meAssisting = std::find_if(assisters->begin(), assisters->end(), [](const std::any& e) {
        return std::any_cast<PlayerAssitVO>(e).isPlayer;
    });
    ASSERT_NE(meAssisting, assisters->end());
    EXPECT_EQ(std::any_cast<PlayerAssitVO>(*meAssisting).assits, 1);
    auto elsewhere = ScorerAndAssisterLeaderBoardView::ranking(otherLeague(), 0, true);
    EXPECT_TRUE(std::none_of(elsewhere->begin(), elsewhere->end(), isPlayer));

    // A computer player of another club level with the player: the player's club comes first.
    const TeamVO& rival = otherClub(vo.myLeagueIndex, vo.myTeam);
    // Leaves two scorers in the whole league: the player with the 2 goals of the week just played,
    // and one player of the rival club who is given 2 as well. The list then has exactly two lines
    // and a tie to settle.
    for (const auto& team : *vo.teamsStatus.find(vo.myLeagueIndex)) {
        std::fill(team->aiPlayerGoals.begin(), team->aiPlayerGoals.end(), 0);
        // Has to follow the fill, which would otherwise wipe the 2 goals again.
        if (team->id == rival.id) team->aiPlayerGoals[0] = 2;
    }
    scorers = ScorerAndAssisterLeaderBoardView::ranking(vo.myLeagueIndex, 0, true);
    ASSERT_EQ(scorers->size(), 2u);
    EXPECT_TRUE(isPlayer((*scorers)[0]));
    EXPECT_EQ(std::any_cast<PlayerScoreVO>((*scorers)[1]).team, rival.id);

    // In a cup only while his side takes part; a cup not held has nobody.
    auto cup = clubCup();
    ASSERT_NE(cup, nullptr);
    playCupRound(*cup, true);
    scorers = ScorerAndAssisterLeaderBoardView::ranking("", cup->cupID, true);
    EXPECT_TRUE(std::any_of(scorers->begin(), scorers->end(), isPlayer));
    constexpr int kStandIn = 9998;  // no club of the table
    // Giving the player's side another id takes it out of the cup while the number of teams and
    // their results stay as they are. His cup goals remain in the career, so it is the side's
    // absence that must drop him from the list.
    for (auto& team : cup->teamsStatus) team->id = team->id == vo.myTeam ? kStandIn : team->id;
    scorers = ScorerAndAssisterLeaderBoardView::ranking("", cup->cupID, true);
    EXPECT_TRUE(std::none_of(scorers->begin(), scorers->end(), isPlayer));
    EXPECT_TRUE(ScorerAndAssisterLeaderBoardView::ranking("", 999, false)->empty());
}

TEST_F(CompetitionBoardsTest, TheScorerBoardFillsItsRowsAndSaysWhenNobodyHasScored) {
    LeagueStatusVO& vo = career();
    auto* board = ScorerAndAssisterLeaderBoardView::create(vo.myLeagueIndex, 0, true);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(rowsOf<LeagueScorerRender>(*board).empty());
    auto* note = UiPath::get<UiElement>(board->gameObject(), "mask/nodata");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(shown(*board, "mask/nodata"));
    // The note is already active but still transparent. It fades in, so its visibility needs both
    // the switch and the alpha checked.
    EXPECT_FLOAT_EQ(note->alpha(), 0.0f);
    engine.runFor(0.9f);
    EXPECT_FLOAT_EQ(note->alpha(), 1.0f);
    EXPECT_EQ(textAt(engine, "ScorerAndAssisterLeaderBoardView/top/info/Text"),
              LM::getText("scorerBoard"));
    EXPECT_TRUE(shown(*board, "top/iconInfo/icon1"));
    EXPECT_FALSE(shown(*board, "top/iconInfo/icon2"));
    board->close();
    // The old board has to be gone before the next one is created, because the texts are looked up
    // by the view's name and both boards share it.
    engine.runFor(1.1f);

    playLeagueWeek(engine, 2, 3);
    auto* assists = ScorerAndAssisterLeaderBoardView::create(vo.myLeagueIndex, 0, false);
    auto rows = rowsOf<LeagueScorerRender>(*assists);
    // The expectation comes from the ranking function itself, whose contents the previous test
    // covers. Here it is the rows that must repeat that list in its order.
    auto expected = ScorerAndAssisterLeaderBoardView::ranking(vo.myLeagueIndex, 0, false);
    ASSERT_EQ(rows.size(), expected->size());
    EXPECT_FALSE(shown(*assists, "mask/nodata"));
    EXPECT_TRUE(shown(*assists, "top/iconInfo/icon2"));
    EXPECT_EQ(textAt(engine, "ScorerAndAssisterLeaderBoardView/top/info/Text"),
              LM::getText("assistBoard"));
    const LeagueScorerRender& top = *rows[0];
    // Cast to a const reference, so the entry is read in place. It stays valid as long as the
    // expected list does.
    const auto& leader = std::any_cast<const PlayerAssitVO&>((*expected)[0]);
    EXPECT_EQ(text(top, "Panel/orderTxt"), "1");
    EXPECT_EQ(text(top, "Panel/nameTxt"), leader.name);
    EXPECT_EQ(text(top, "Panel/scoreTxt"), std::to_string(leader.assits));
    EXPECT_EQ(text(top, "Panel/teamTxt"),
              TeamsConfigProxy::instance().getTeamVOByID(leader.team)->name);
    // The marker picture tells the player's own line from the others: the enabled sprite on his,
    // the disabled one on the rest.
    for (const LeagueScorerRender* row : rows) {
        auto* marker = UiPath::get<UiImage>(row->gameObject(), LeagueScorerRender::kMarker);
        EXPECT_EQ(marker->source(),
                  row->entry()->isPlayer ? row->enabledSprite : row->disabledSprite);
    }
    // Places count from 1, so the last label equals the number of rows.
    EXPECT_EQ(text(*rows.back(), "Panel/orderTxt"), std::to_string(rows.size()));

    // Another league, then a cup, in place.
    assists->switchLeague(otherLeague());
    engine.runFor(kSwap);
    EXPECT_EQ(rowsOf<LeagueScorerRender>(*assists).size(),
              ScorerAndAssisterLeaderBoardView::ranking(otherLeague(), 0, false)->size());
    // The same board goes from a league to a cup that is not held, so its rows must leave and the
    // note must come back with the wording for assists.
    assists->swichCup(999);
    engine.runFor(kSwap);
    EXPECT_TRUE(rowsOf<LeagueScorerRender>(*assists).empty());
    EXPECT_TRUE(shown(*assists, "mask/nodata"));
    EXPECT_EQ(textAt(engine, "ScorerAndAssisterLeaderBoardView/mask/nodata"),
              LM::getText("noAssistYet"));
    assists->switchLeague(vo.myLeagueIndex);  // back from the cup to a league
    engine.runFor(kSwap);
    // The cup id has to return to 0, or the board would go on counting as a cup board after the
    // switch to a league.
    EXPECT_EQ(assists->cupID, 0);
    // No match has been played since the expected list was taken, so its size still holds.
    EXPECT_EQ(rowsOf<LeagueScorerRender>(*assists).size(), expected->size());
}

TEST_F(CompetitionBoardsTest, TheTeamPopupShowsTheClubsLeagueSeason) {
    LeagueStatusVO& vo = career();
    const TeamVO& rival = otherClub(vo.myLeagueIndex, vo.myTeam);
    // Before the first match everything is nought.
    ASSERT_NE(TeamInfoView::create(rival.id, vo.myLeagueIndex, 0), nullptr);
    EXPECT_EQ(TeamInfoView::create(rival.id, vo.myLeagueIndex, 0), nullptr);  // one at a time
    driver->frames(2);
    // The first element is spelled out as a pair so that the type of the list can be deduced. The
    // other braces are then converted to it.
    for (auto [path, key] : {std::pair{"r1/r11", "rounds_"},
                             {"r13", "points_"},
                             {"r21", "win_"},
                             {"r22", "draw_"},
                             {"r23", "lose_"},
                             {"r51", "gf_"},
                             {"r53", "gd_"}})
        EXPECT_EQ(textAt(engine, std::string("TeamInfoView/Panel/stats/") + path),
                  LM::getText(key, 0))
            << path;
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r31"), "N/A");
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r32"), LM::getText("goals_", 0));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r33"), LM::getText("order_", "N/A"));
    EXPECT_FALSE(shownAt(engine, "TeamInfoView/Panel/cup"));
    driver->back();
    driver->frames(2);
    EXPECT_EQ(TeamInfoView::instance(), nullptr);

    playLeagueWeek(engine, 2, 1);
    // The second win. Two wins give 6 points, and the player's goals come to 2 + 1 = 3 of the
    // club's 5, with none let in, which are the figures expected below.
    playLeagueWeek(engine, 1, 0);
    auto mine = vo.myTeamStatus();
    // With the goals of his computer team mates at nought, the player's 3 make him the club's top
    // scorer. The club's own goal count stays at 5.
    std::fill(mine->aiPlayerGoals.begin(), mine->aiPlayerGoals.end(), 0);  // the player leads
    ASSERT_NE(TeamInfoView::create(vo.myTeam, vo.myLeagueIndex, 0), nullptr);
    driver->frames(2);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex);
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/top/nameTxt"),
              TeamsConfigProxy::instance().getTeamVOByID(vo.myTeam)->name + " - " + league->name);
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r1/r11"), LM::getText("rounds_", 2));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r1/r12"),
              LM::getText("teamPos_", StatisticsUtil::getTeamOrder(vo.myTeam)));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r13"), LM::getText("points_", 6));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r21"), LM::getText("win_", 2));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r51"), LM::getText("gf_", 5));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r52"), LM::getText("ga_", 0));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r53"), LM::getText("gd_", 5));
    auto scorers = StatisticsUtil::getTopScores(vo.myLeagueIndex, true);
    // leaderOf gives the index of the club's best scorer in the league ranking, counted from 0.
    // The popup shows a place counted from 1.
    int place = TeamInfoView::leaderOf(scorers, vo.myTeam) + 1;
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r31"), vo.myPlayerName);
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r32"), LM::getText("goals_", 3));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r33"), LM::getText("order_", place));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r4/r4"), LM::getText("topAssistForTeam"));
    EXPECT_EQ(engine.find("TeamInfoView/Panel/top/crest")->getComponent<UiImage>()->source(),
              "crests/" + std::to_string(vo.myTeam));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    // The panel grows as it opens and its close button moves with it, so the tap waits for the
    // final size.
    ASSERT_TRUE(driver->waitForFullScale("TeamInfoView/Panel"));
    ASSERT_TRUE(driver->tap("TeamInfoView/Panel/closeBtn"));
    driver->frames(2);
    EXPECT_EQ(engine.find("TeamInfoView"), nullptr);
}

TEST_F(CompetitionBoardsTest, TheTeamPopupOfACupCountsKnockoutMatchesAndHidesThePlaceThen) {
    auto cup = clubCup();
    ASSERT_NE(cup, nullptr);
    const int groups = cup->info()->totalRoundsInGroupStage();
    playCupRound(*cup, true);
    int side = career().myTeam;
    ASSERT_NE(TeamInfoView::create(side, "", cup->cupID), nullptr);
    driver->frames(2);
    EXPECT_TRUE(shownAt(engine, "TeamInfoView/Panel/cup"));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/cup/Text"), cup->info()->name);
    EXPECT_TRUE(shownAt(engine, "TeamInfoView/Panel/stats/r1"));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r1/r12"),
              LM::getText("teamPos_", CupSimulator::getTeamOrderInGroupStage(side, *cup)));
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/r3/r31"), career().myPlayerName);
    // A second popup is refused while one is open, so this one is closed before the knockout
    // figures are opened.
    TeamInfoView::instance()->close();
    driver->frames(2);

    while (cup->round <= groups + 1) playCupRound(*cup, true);  // through to a knockout win
    ASSERT_TRUE(CupSimulator::isTeamJoinedCup(side, *cup));
    ASSERT_NE(TeamInfoView::create(side, "", cup->cupID), nullptr);
    driver->frames(2);
    // The row with the matches played and the place in the group is shown in the group stage and
    // hidden once the knockout rounds have begun.
    EXPECT_FALSE(shownAt(engine, "TeamInfoView/Panel/stats/r1"));
    auto record = std::find_if(cup->teamsStatus.begin(), cup->teamsStatus.end(),
                               [side](const auto& t) { return t->id == side; });
    int played = static_cast<int>((*record)->simpleRoundRecords.size());
    // The loop above ends when the round passes groups + 1. With 6 group rounds, for example,
    // rounds 1 to 7 are played and the side has 7 records, the last from a knockout match.
    EXPECT_EQ(played, groups + 1);
    EXPECT_EQ(textAt(engine, "TeamInfoView/Panel/stats/r21"),
              LM::getText("win_", TeamInfoView::getWin(**record)));
    // Each match must be counted exactly once as a win, a draw or a loss, the knockout match
    // included.
    EXPECT_EQ(TeamInfoView::getWin(**record) + TeamInfoView::getDraw(**record) +
                  TeamInfoView::getLose(**record),
              played);
    // Every round here was played as a win for the player's side, so the wins alone make up the
    // total.
    EXPECT_EQ(TeamInfoView::getWin(**record), played);
}

}  // namespace
}  // namespace brv::test
