/*
 * Shows the table of one league and lets the player change to another without leaving the board.
 * awake prepares two lists, start fills both, and fillTable reads the table for the current
 * leagueIndex whenever it is called. A change of league stores the new index and starts a routine
 * that clears and refills the table in timed steps. Closing and changing both stop running
 * routines first, so no earlier step can write into the table afterwards.
 */
#include "ui/league/LeagueLeaderboardView.hpp"

#include "base/log/Log.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "ui/league/BoardFrame.hpp"
#include "ui/league/LeagueLeaderBoardRender.hpp"
#include "ui/pickers/LeagueRender.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

LeagueLeaderboardView* LeagueLeaderboardView::create(const std::string& leagueIndex) {
    auto* board = BoardFrame::open<LeagueLeaderboardView>(kTitle);
    // The index is set once the board has been built, so awake must not use it; it is first read
    // in start, through fillTable.
    if (board) board->leagueIndex = leagueIndex;
    return board;
}

void LeagueLeaderboardView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "mask/list/Content")) {
        _table = content->addComponent<SimpleVList>();
        _table->renderTemplate =
            RenderTemplate::of<LeagueLeaderBoardRender>(LeagueLeaderBoardRender::kTemplate);
        _table->rowsPerFrame = kRowsPerFrame;
    }
    if (GameObject* content = UiPath::find(gameObject(), "leagueList/Content")) {
        _leagueList = content->addComponent<SimpleVList>();
        _leagueList->renderTemplate = RenderTemplate::of<LeagueRender>(LeagueRender::kTemplate);
        _leagueList->rowsPerFrame = kLeaguesPerFrame;
    }
}

void LeagueLeaderboardView::start() {
    if (GameObject* chooser = UiPath::find(gameObject(), "leagueList")) chooser->setActive(false);
    if (_leagueList)
        _leagueList->setDataProvider(
            DataProviderUtil::getDataProvier(LeagueConfProxy::instance().getLeagueIndexList()));
    fillTable();
}

void LeagueLeaderboardView::fillTable() {
    if (_table)
        _table->setDataProvider(
            DataProviderUtil::getDataProvier(StatisticsUtil::getSortedTeams(leagueIndex)));
}

// Stopping the routines keeps a league change that is under way from refilling the table while the
// board leaves. The flag makes a second call do nothing.
void LeagueLeaderboardView::close() {
    if (_closing) return;
    _closing = true;
    stopAllRoutines();
    BoardFrame::leave(*this, kTitle, kList);
}

// The index is stored before the routine starts because fillTable reads it later. If a change is
// still running it is stopped, so the last choice is the one shown.
void LeagueLeaderboardView::switchLeague(const std::string& index) {
    if (_closing) return;
    leagueIndex = index;
    log::info("selected league {}", index);
    stopAllRoutines();
    startRoutine(changeLeague());
}

Routine LeagueLeaderboardView::changeLeague() {
    if (auto* chooser = UiPath::get<UiScrollView>(gameObject(), "leagueList"))
        chooser->setNormalizedPosition({0.0f, 0.0f});
    GameObject* canvas = UiCanvas::of(gameObject());
    // Input stays off for the whole change and comes back only in the last step, so an early exit
    // added to this routine would have to turn it on again.
    UiCanvas::setInput(canvas, false);
    BoardFrame::hideRows(*this);
    co_await seconds(kRowsOut);
    // An empty provider clears the old league's rows once they have moved out, and a short pause
    // follows before the new ones come in.
    if (_table) _table->setDataProvider(std::make_shared<DataProvider>());
    co_await seconds(kEmpty);
    fillTable();
    UiSound::play("slide");
    co_await seconds(kRowsIn);
    // The canvas is looked up again and the pointer from before the waits is not reused, as
    // several frames have passed since.
    UiCanvas::setInput(UiCanvas::of(gameObject()), true);
}

}  // namespace brv
