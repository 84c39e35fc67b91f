/*
 * Draws a picker row that holds either a league or a cup, and turns a tap into a choice or a hint.
 * Drawing and tapping both try the row's data as a league first and as a cup second, and stop
 * there when it is neither. A cup counts as held when CupSimulator has a status for its id, while
 * the year in the hint comes from the career's year and the cup's own schedule.
 */
#include "ui/pickers/CupOrLeagueRender.hpp"

#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/ChooseCupOrLeagueView.hpp"
#include "ui/pickers/CupEdition.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kHintRed{1.0f, 0.0f, 0.0f, 1.0f};

// Without a career the year is 0, so for a cup with a positive start year the hint names that
// first edition.
int careerYear() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->year() : 0;
}

}  // namespace

void CupOrLeagueRender::start() {
    for (const char* part : {"selected", "joind"})
        if (GameObject* o = UiPath::find(gameObject(), part)) o->setActive(false);
}

bool CupOrLeagueRender::isCupEnable() const {
    const CupVO* vo = cup();
    return vo && CupSimulator::getCupStatusVO(vo->id) != nullptr;
}

std::optional<int> CupOrLeagueRender::nextCupYear() const {
    const CupVO* vo = cup();
    if (!vo) return std::nullopt;
    return CupEdition::nextCupYear(*vo, careerYear());
}

void CupOrLeagueRender::showJoined(bool on) {
    if (GameObject* mark = UiPath::find(gameObject(), "joind")) mark->setActive(on);
}

void CupOrLeagueRender::refreshView() {
    ARender::refreshView();
    auto* label = UiPath::get<UiText>(gameObject(), "Text");
    auto* icon = UiPath::get<UiImage>(gameObject(), "icon");
    auto* self = gameObject().getComponent<UiElement>();
    // Full opacity comes back first, or a row dimmed for one cup would stay dim when it is given
    // other data.
    if (self) self->setAlpha(1.0f);
    if (const LeagueVO* vo = league()) {
        if (label) label->setText(vo->name);
        const NationVO* nation = NationConfProxy::instance().getNationByID(vo->nationID);
        if (icon && nation) icon->setSource(nation->icon());
        const auto& career = CookieForLeague::currentLeagueData();
        showJoined(career && career->myLeagueIndex == vo->index);
        return;
    }
    const CupVO* vo = cup();
    if (!vo) return;
    if (label) label->setText(vo->name);
    if (icon) icon->setSource("trophies/cup" + std::to_string(vo->id));
    if (auto status = CupSimulator::getCupStatusVO(vo->id)) {
        showJoined(CupSimulator::isTeamJoinedCup(CupSimulator::getMyTeamByCup(*status), *status));
    } else {
        // Taking part is read from the cup's status, so without one the mark is cleared outright.
        if (self) self->setAlpha(kDimAlpha);
        showJoined(false);
    }
}

void CupOrLeagueRender::markChosen() {
    if (auto* self = gameObject().getComponent<UiElement>()) self->set("chosen", true);
    if (GameObject* mark = UiPath::find(gameObject(), "selected")) mark->setActive(true);
}

void CupOrLeagueRender::onClickRender() {
    ARender::onClickRender();
    auto* picker = gameObject().getComponentInParent<ChooseCupOrLeagueView>();
    if (const LeagueVO* vo = league()) {
        if (picker) picker->onSelectLeague(vo->index);
        markChosen();
        return;
    }
    const CupVO* vo = cup();
    if (!vo) return;
    // A cup without a status ends here: the picker hears nothing and the row is not marked.
    if (!isCupEnable()) {
        GameHint::create(CupEdition::noCupHint(*vo, careerYear()), kHintRed);
        return;
    }
    if (picker) picker->onSelectCup(vo->id);
    markChosen();
}

}  // namespace brv
