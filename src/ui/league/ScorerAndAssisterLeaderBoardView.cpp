/*
 * Shows a ranking of scorers or assisters for a league or a cup. The state is leagueIndex, cupID
 * and _isForScorer: ranking() turns the three into rows, and refreshView() puts them on the list
 * and sets title, icons and note to match. switchLeague and swichCup change the state and leave
 * the rest to swapRanking, which hands refreshView to the swap motion. After close() the switches
 * do nothing.
 */
#include "ui/league/ScorerAndAssisterLeaderBoardView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/LeaderBoardMotion.hpp"
#include "ui/league/LeagueScorerRender.hpp"
#include "ui/pickers/LeagueRender.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

constexpr const char* kNote = "mask/nodata";
constexpr size_t kLeagueRowsPerFrame = 4;  // the hidden chooser is built over a few frames

// Scorers and assisters come as lists of different element types; wrapping either in the same
// provider type lets ranking() choose between them in one conditional expression.
template <class Entry>
std::shared_ptr<DataProvider> provider(const std::vector<Entry>& list) {
    return DataProviderUtil::getDataProvier(list);
}

}  // namespace

ScorerAndAssisterLeaderBoardView* ScorerAndAssisterLeaderBoardView::create(
    const std::string& leagueIndex, int cupID, bool forScorer) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    if (GameObject* top = UiPath::find(*root, "top")) top->addComponent<UISlideEffect>();
    auto* board = root->addComponent<ScorerAndAssisterLeaderBoardView>();
    // These fields are filled only after the component is added, so awake() doesn't read them and
    // the first ranking is left to start().
    board->leagueIndex = leagueIndex;
    board->cupID = cupID;
    board->_isForScorer = forScorer;
    return board;
}

std::shared_ptr<DataProvider> ScorerAndAssisterLeaderBoardView::ranking(
    const std::string& leagueIndex, int cupID, bool forScorer) {
    // An empty provider, not null, because refreshView calls empty() on the result without a
    // check.
    if (!CookieForLeague::currentLeagueData()) return std::make_shared<DataProvider>();
    // A cup takes precedence: with any cupID but 0 the league index is ignored.
    if (cupID != 0)
        return forScorer ? provider(CupSimulator::getTopScores(cupID, true))
                         : provider(CupSimulator::getTopAssisters(cupID, true));
    return forScorer ? provider(StatisticsUtil::getTopScores(leagueIndex, true))
                     : provider(StatisticsUtil::getTopAssister(leagueIndex, true));
}

void ScorerAndAssisterLeaderBoardView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "mask/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate =
            RenderTemplate::of<LeagueScorerRender>(LeagueScorerRender::kTemplate);
        _list->rowsPerFrame = LeaderBoardMotion::kRowsAtOnce;
    }
    if (GameObject* content = UiPath::find(gameObject(), "leagueList/list/content")) {
        leagueList = content->addComponent<SimpleVList>();
        leagueList->renderTemplate = RenderTemplate::of<LeagueRender>(LeagueRender::kTemplate);
        leagueList->rowsPerFrame = kLeagueRowsPerFrame;
    }
}

void ScorerAndAssisterLeaderBoardView::start() {
    if (GameObject* chooser = UiPath::find(gameObject(), "leagueList")) chooser->setActive(false);
    if (leagueList)
        leagueList->setDataProvider(
            DataProviderUtil::getDataProvier(LeagueConfProxy::instance().getLeagueIndexList()));
    refreshView();
}

void ScorerAndAssisterLeaderBoardView::refreshView() {
    std::shared_ptr<DataProvider> rows = ranking(leagueIndex, cupID, _isForScorer);
    // Read before the move below, which leaves rows null.
    const bool empty = rows->empty();
    if (_list) _list->setDataProvider(std::move(rows));
    if (GameObject* note = UiPath::find(gameObject(), kNote)) note->setActive(empty);
    // The note starts invisible and fades in after 0.3 s over 0.5 s, so an empty ranking shows it
    // in full after 0.8 s. When there are rows the note is inactive, whatever its alpha.
    if (auto* note = UiPath::get<UiElement>(gameObject(), kNote)) note->setAlpha(0.0f);
    fadeNote(1.0f, kNoteDelay);
    if (auto* note = UiPath::get<UiText>(gameObject(), kNote))
        note->setText(LM::getText(_isForScorer ? "noScorerYet" : "noAssistYet"));
    if (auto* title = UiPath::get<UiText>(gameObject(), "top/info/Text"))
        title->setText(LM::getText(_isForScorer ? "scorerBoard" : "assistBoard"));
    if (GameObject* icon = UiPath::find(gameObject(), "top/iconInfo/icon1"))
        icon->setActive(_isForScorer);
    if (GameObject* icon = UiPath::find(gameObject(), "top/iconInfo/icon2"))
        icon->setActive(!_isForScorer);
}

void ScorerAndAssisterLeaderBoardView::fadeNote(float to, float delay) {
    auto* note = UiPath::get<UiElement>(gameObject(), kNote);
    if (!note) return;
    // The earlier fade may still be waiting out its delay or running; left alive, it would work on
    // the same alpha as the new one. close() relies on this when it comes during the fade-in.
    _noteFade.kill();
    _noteFade = UiTweens::fade(*this, *note, to, kNoteFade);
    _noteFade.delay(delay);
}

void ScorerAndAssisterLeaderBoardView::close() {
    if (_closing) return;
    _closing = true;
    // Ends a swap in progress, which could otherwise call refreshView and start the note's fade-in
    // again while the board leaves.
    stopAllRoutines();
    fadeNote(0.0f, 0.0f);
    LeaderBoardMotion::close(*this, "top", _list.get());
}

void ScorerAndAssisterLeaderBoardView::switchLeague(const std::string& index) {
    if (_closing) return;
    leagueIndex = index;
    cupID = 0;  // a league is shown only while no cup is
    log::info("selected league {}", index);
    swapRanking();
}

void ScorerAndAssisterLeaderBoardView::swichCup(int id) {
    if (_closing) return;
    // leagueIndex keeps its value but has no effect while the id isn't 0; an id of 0 brings that
    // league's ranking back.
    cupID = id;
    log::info("selected cup {}", id);
    swapRanking();
}

void ScorerAndAssisterLeaderBoardView::swapRanking() {
    LeaderBoardMotion::scrollToTop(leagueList.get());
    // The state already holds the newest choice, so dropping the running swap loses nothing: after
    // two quick switches the board ends on the second ranking.
    stopAllRoutines();
    startRoutine(LeaderBoardMotion::swap(*this, _list, [this] { refreshView(); }));
}

}  // namespace brv
