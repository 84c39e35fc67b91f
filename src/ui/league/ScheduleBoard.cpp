/*
 * Runs a board of one team's fixtures, with the competition supplied by the subclass through
 * schedule() and teams(). The picker and the "onSelectTeam" message both end in onSelectTeam,
 * which records the id and starts the swap routine; that routine is given refreshTeam to refill
 * the list and the header. Once close() has set _closing, further choices do nothing.
 */
#include "ui/league/ScheduleBoard.hpp"

#include <any>

#include "base/log/Log.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/LeaderBoardMotion.hpp"
#include "ui/league/LeagueScheduleRender.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/pickers/ChooseTeamView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {
namespace {

// A team as rows and pickers hand it over: the shared record or the record itself.
const TeamVO* teamOf(const std::any& arg) {
    if (const auto* shared = std::any_cast<TeamsConfigProxy::TeamPtr>(&arg)) return shared->get();
    // The pointer form of any_cast gives null instead of throwing, so a message with another type
    // of argument is ignored.
    return std::any_cast<TeamVO>(&arg);
}

}  // namespace

void ScheduleBoard::prepare(GameObject& root) {
    TText::bindAll(root);
    if (GameObject* top = UiPath::find(root, "top")) top->addComponent<UISlideEffect>();
}

void ScheduleBoard::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "mask/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate =
            RenderTemplate::of<LeagueScheduleRender>(LeagueScheduleRender::kTemplate);
        _list->rowsPerFrame = LeaderBoardMotion::kRowsAtOnce;
    }
    bindButton(*this, kTeamButton, [this] { toggleTeamList(); });
    onMessage("onSelectTeam", [this](const std::any& arg) {
        if (const TeamVO* team = teamOf(arg)) onSelectTeam(*team);
    });
}

void ScheduleBoard::toggleTeamList() {
    if (_closing || _picker) return;  // a second tap while the picker is open
    // The callback checks a Handle instead of using a raw this, because the choice may come when
    // the board is already gone or closing.
    Handle<ScheduleBoard> self(this);
    _picker = ChooseTeamView::create(
        [self](const std::string& id) {
            if (!self || self->_closing) return;
            LeaderBoardMotion::scrollToTop(self->_list.get());
            // The picker hands the id over as text: "12" becomes 12, and an id without a team
            // leaves the board on its present one.
            auto team = TeamsConfigProxy::instance().getTeamVOByID(std::atoi(id.c_str()));
            if (team) self->onSelectTeam(*team);
        },
        teams());
}

void ScheduleBoard::onSelectTeam(const TeamVO& teamVO) {
    if (_closing) return;
    selectedTeam = teamVO.id;
    log::info("selected team {}", teamVO.id);
    // Stops a swap still running from an earlier choice, so that two don't work on the same list.
    stopAllRoutines();
    startRoutine(LeaderBoardMotion::swap(*this, _list, [this] { refreshTeam(); }));
}

void ScheduleBoard::refreshTeam() {
    std::vector<ScheduleVO> rows = schedule();
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(rows));
    // The note shows only for an empty schedule, and the picker button only when there are teams
    // to pick from.
    if (GameObject* note = UiPath::find(gameObject(), "mask/nodata")) note->setActive(rows.empty());
    if (GameObject* btn = UiPath::find(gameObject(), kTeamButton)) btn->setActive(!teams().empty());
    refreshTeamName();
}

void ScheduleBoard::refreshTeamName() {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(selectedTeam);
    std::string title = LM::getText("fixtures");
    if (team) title += " - " + NationNames::ofTeam(*team);
    if (auto* label = UiPath::get<UiText>(gameObject(), "top/Image/Text")) label->setText(title);
    // An unknown team leaves the bare title and clears the crest, so the former team's crest
    // doesn't stay.
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "top/Image/crest"))
        crest->setSource(team ? MatchDayInfo::crest(team->id) : std::string());
}

void ScheduleBoard::close() {
    if (_closing) return;
    _closing = true;
    // A swap under way has to end before the closing motion, or it could refill the list that is
    // on its way out.
    stopAllRoutines();
    LeaderBoardMotion::close(*this, "top", _list.get());
}

}  // namespace brv
