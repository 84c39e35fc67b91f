/*
 * Turns one season into the texts, icons and cup rows of a history page. onSetData shows the first
 * tab at once and schedules fill, which reads the page's data after the delay and writes
 * statistics, honours and cups a single time. The static helpers work out the values, mostly
 * through HistoryParser, and the fill methods place them in the page's nodes. The earned flags are
 * kept from the fill so that a tapped honour opens its card in the same state, and the routine's
 * id is kept so that hide can stop a fill that still waits.
 */
#include "ui/league/LeagueHistoryRender.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "career/history/HistoryParser.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/AchievementIntroView.hpp"
#include "ui/league/CupHistoryRender.hpp"
#include "ui/league/HistoryPageRender.hpp"
#include "ui/league/HistroyRenderEffect.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

constexpr float kDribbleHonour = 0.7f;   // share of dribbles completed
constexpr float kShootingHonour = 0.5f;  // share of shots scored
constexpr const char* kNotRanked = "N/A";

// An index the league table does not know gives 0, so the games part of the line then reads like
// "12/0".
int leagueRounds(const HistroyVO& season) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(season.leagueIndex);
    return league ? league->totalRounds : 0;
}

// Without a match the line still gets a score, "0:0". Otherwise the player's side comes first, so
// a defeat by one goal to four reads "1:4".
std::string scoreText(const std::optional<RoundRecords>& match) {
    if (!match) return "0:0";
    return fmt::format("{}:{}", match->myTeamGoals, match->opponentGoals);
}

std::string perMatch(float value) { return fmt::format("{:.1f}", value); }

}  // namespace

std::string LeagueHistoryRender::placeText(int place) {
    return place <= 0 ? kNotRanked : std::to_string(place);
}

// The NaN test has to come before the cast, since converting NaN to an integer is undefined. A
// ratio of 0.125 is 12.5 percent and gives "12%", while 0.375 is 37.5 and gives "38%".
std::string LeagueHistoryRender::percentText(float ratio) {
    if (std::isnan(ratio)) return "0%";
    // nearbyint rounds in the default mode, halves to even.
    return fmt::format("{}%",
                       static_cast<long>(std::nearbyint(static_cast<double>(ratio) * 100.0)));
}

// The order of the returned texts is the order of the rows on the page: fillStatistics hands them
// out by position, so a line added or moved here needs the same change in the template.
std::vector<std::string> LeagueHistoryRender::statistics(const HistroyVO& season) {
    HistoryParser p(season);
    int wins = 0;
    int draws = 0;
    int losses = 0;
    for (const RoundRecords& r : season.roundRecords) {
        // Results are told apart by the points they brought: 3 is a win, 0 or less a loss, and
        // whatever lies between a draw. Records of 3, 1, 1 and 0 points give "1/2/1".
        if (r.points == 3) {
            ++wins;
        } else if (r.points <= 0) {
            ++losses;
        } else {
            ++draws;
        }
    }
    const int played = static_cast<int>(season.roundRecords.size());
    return {
        LM::getText("orderAndPoints_", placeText(season.teamOrder), season.points,
                    fmt::format("{}/{}", played, leagueRounds(season))),
        LM::getText("winDrawLose_", fmt::format("{}/{}/{}", wins, draws, losses)),
        LM::getText("goalAndcleansheet_", p.myTeamGoals(), p.myTeamLoseGoals(),
                    p.myTeamGoals() - p.myTeamLoseGoals()),
        LM::getText("consecutiveInfo_", p.consecutiveWin(), p.consecutiveDrawOrWin()),
        LM::getText("BiggestWInLose_", scoreText(p.biggestWin()), scoreText(p.biggestLose())),
        LM::getText("goalAndOrder_", p.playerGoals(), placeText(season.scorerOrder),
                    perMatch(p.avergyGoals()), percentText(p.playerAccurate())),
        LM::getText("assistAndOrder_", p.playerAssist(), placeText(season.assistOrder),
                    perMatch(p.avergyAssists())),
        LM::getText("starMan_", p.starManNum()),
        LM::getText("freekick_", p.playerFreeKickGoals(), p.playerFreeKickMiss(),
                    percentText(p.playerFreeAccuracy())),
        LM::getText("mostGoals_", p.mostGolas(), p.hatTrickNum()),
        LM::getText("goalAndAssistStreaks_", p.consecutiveGoal(), p.consecutiveAssist()),
        LM::getText("pass_", p.sucessPasses(), p.failPasses(), percentText(p.passSucessRatio())),
        LM::getText("dribble_", p.sucessDribbles(), p.failDribbles(),
                    percentText(p.dribbleSucessRatio())),
    };
}

// Entry n - 1 belongs to slot "a" + n and to the icon numbered n, so the order of this list is
// fixed by the template and the icon files.
std::array<bool, LeagueHistoryRender::kHonours> LeagueHistoryRender::honours(
    const HistroyVO& season, bool running) {
    HistoryParser p(season);
    // The two ratio honours wait for the league to be done, because early on a few attempts decide
    // the ratio: one shot scored out of one would already be 1.0. A NaN ratio fails the comparison
    // and earns nothing.
    const bool done = p.isLeagueDone();
    return {
        p.isChampion(),
        p.isTopScorer(),
        running ? p.isBestPlayerOfYear() : p.isBestSeasonOfYear(),
        p.isFreeKicker(),
        done && p.dribbleSucessRatio() >= kDribbleHonour,
        p.hatTrickNum() >= 1,
        done && p.playerAccurate() >= kShootingHonour,
        p.haveKeyGoal(),
        season.finishContract,
    };
}

// Builds the fixed parts before any data is needed: tab and honour buttons, the slide effect that
// hide looks up later, and the cup list that fillCups feeds. The row itself takes no clicks, only
// its buttons do.
void LeagueHistoryRender::awake() {
    ARender::awake();
    canClick = false;
    GameObject& row = gameObject();
    TText::bindAll(row);
    for (int tab = 0; tab < 2; ++tab) {
        std::string path = tab == 0 ? "Panel/top/btn1" : "Panel/top/btn2";
        bindButton(*this, path, [this, tab] { switchTab(tab); });
    }
    for (int n = 1; n <= kHonours; ++n) {
        bindButton(*this, "Panel/honors/a" + std::to_string(n),
                   [this, n] { onClickAchievement(n); });
    }
    if (GameObject* panel = UiPath::find(row, "Panel")) panel->addComponent<HistroyRenderEffect>();
    if (GameObject* cups = UiPath::find(row, "Panel/cups/content")) {
        auto* list = cups->addComponent<SimpleVList>();
        list->renderTemplate = RenderTemplate::of<CupHistoryRender>(CupHistoryRender::kTemplate);
    }
}

void LeagueHistoryRender::start() { HistoryPageRender::fitToCanvas(*this, kPageMargin); }

// True only for the season number the career is in now, and never once the player has retired.
// Without page data or a career it is false, so the page is judged as a stored season.
bool LeagueHistoryRender::running() const {
    const auto* season = dataAs<HistroyVO>();
    const auto& career = CookieForLeague::currentLeagueData();
    return season && career && !career->retired && season->season == career->season;
}

// May run again for the same page: it then goes back to the first tab, but a page already filled
// or waiting to be filled starts no second routine.
void LeagueHistoryRender::onSetData() {
    switchTab(0);
    if (_infoShown || _fillRoutine >= 0) return;
    // The page at position 4 waits 4 * 0.05 = 0.2 s. From position 20 on the product reaches 1.0
    // and the cap of 0.99 s applies.
    float wait = std::min(kFillDelayPerPage * static_cast<float>(renderOrder), kLongestFillDelay);
    // The page and the delay are passed as parameters, not captured: the closure is a temporary
    // that is gone when the routine resumes, while parameters live on in the coroutine's frame.
    _fillRoutine = startRoutine([](LeagueHistoryRender* self, float delay) -> Routine {
        co_await seconds(delay);
        self->_fillRoutine = -1;
        self->fill();
    }(this, wait));
}

void LeagueHistoryRender::fill() {
    const auto* season = dataAs<HistroyVO>();
    // Leaving before the flag is set when there is no season lets a later onSetData schedule the
    // fill again.
    if (_infoShown || !season) return;
    _infoShown = true;
    fillStatistics(*season);
    fillHonours(*season);
    fillCups(*season);
}

void LeagueHistoryRender::fillStatistics(const HistroyVO& season) {
    const GameObject& row = gameObject();
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(season.leagueIndex);
    if (auto* title = UiPath::get<UiText>(row, "Panel/infoList/title/Text"))
        title->setText(fmt::format("{} - {}    {}", league ? league->name : std::string(),
                                   MatchDayInfo::teamName(season.team), season.year));
    GameObject* list = UiPath::find(row, "Panel/infoList");
    if (!list) return;
    std::vector<std::string> lines = statistics(season);
    size_t line = 0;
    // Only children named "row" take a line, which skips the title in the same list. A row without
    // its Text still uses up its line, so the rows below keep their own statistics, and rows
    // beyond the last line stay as they are.
    for (size_t i = 0; i < list->childCount() && line < lines.size(); ++i) {
        GameObject* child = list->child(i);
        if (child->name() != "row") continue;
        if (auto* text = UiPath::get<UiText>(*child, "Text")) text->setText(lines[line]);
        ++line;
    }
}

// Stores the flags before drawing them, since onClickAchievement reads them later. Slot 3, when
// earned, shows "achievementicons/3_active" on the active plate.
void LeagueHistoryRender::fillHonours(const HistroyVO& season) {
    _earned = honours(season, running());
    for (int n = 1; n <= kHonours; ++n) {
        std::string slot = "Panel/honors/a" + std::to_string(n);
        bool earned = _earned[static_cast<size_t>(n - 1)];
        std::string icon = fmt::format("achievementicons/{}_{}", n, earned ? "active" : "inactive");
        if (auto* image = UiPath::get<UiImage>(gameObject(), slot + "/Icon"))
            image->setSource(icon);
        if (auto* plate = UiPath::get<UiImage>(gameObject(), slot + "/plate"))
            plate->setSource(earned ? activeSprite : inactiveSprite);
    }
}

void LeagueHistoryRender::fillCups(const HistroyVO& season) {
    if (GameObject* cups = UiPath::find(gameObject(), "Panel/cups/content"))
        if (auto* list = cups->getComponent<SimpleVList>())
            list->setDataProvider(DataProviderUtil::getDataProvier(season.cupRecords));
    // The hint is hidden by its alpha and not by its active state, because showTabParts sets the
    // active state from the tab. That way neither overwrites the other.
    if (auto* hint = UiPath::get<UiElement>(gameObject(), "Panel/noCup"))
        hint->setAlpha(season.cupRecords.empty() ? 1.0f : 0.0f);
}

// The button of the shown tab is locked, so it cannot be tapped again, and the other is released.
void LeagueHistoryRender::switchTab(int tab) {
    _tab = tab;
    showTabParts(tab);
    const GameObject& row = gameObject();
    for (int t = 0; t < 2; ++t) {
        std::string path = t == 0 ? "Panel/top/btn1" : "Panel/top/btn2";
        bool shown = t == tab;
        if (auto* btn = UiPath::get<UiButton>(row, path)) btn->setInteractable(!shown);
        if (auto* label = UiPath::get<UiText>(row, path + "/Text"))
            label->setColor(shown ? inactiveColor : activeColor);
    }
    // The first switch comes from onSetData while the page is being set up and stays silent; later
    // ones play the sound.
    if (!firstSwitch) UiSound::play("tab");
    firstSwitch = false;
}

void LeagueHistoryRender::showTabParts(int tab) {
    for (const char* part : {"Panel/honors", "Panel/infoList"})
        if (GameObject* o = UiPath::find(gameObject(), part)) o->setActive(tab == 0);
    for (const char* part : {"Panel/cups", "Panel/noCup", "Panel/cupBg"})
        if (GameObject* o = UiPath::find(gameObject(), part)) o->setActive(tab == 1);
}

void LeagueHistoryRender::onClickAchievement(int dex) {
    if (dex < 1 || dex > kHonours) return;
    AchievementIntroView::create(dex, _earned[static_cast<size_t>(dex - 1)]);
}

// The pending fill is stopped first, so that no content is written into a page that is sliding
// away. The id goes back to -1, the value for no routine waiting.
void LeagueHistoryRender::hide() {
    if (_fillRoutine >= 0) stopRoutine(_fillRoutine);
    _fillRoutine = -1;
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        if (auto* effect = panel->getComponent<HistroyRenderEffect>()) effect->hide();
}

}  // namespace brv
