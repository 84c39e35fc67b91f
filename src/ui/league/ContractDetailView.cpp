#include "ui/league/ContractDetailView.hpp"

#include <cmath>

#include "base/log/Log.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string percent(float ratio) {
    return std::to_string(static_cast<int>(std::nearbyint(ratio * 100.0f)));
}

}  // namespace

ContractDetailView* ContractDetailView::create(const PendingContractVO& offer,
                                               std::function<void()> onCloseHandler) {
    GameObject* root = UiElement::instantiate(kTemplate);
    if (!root) return nullptr;
    TText::bindAll(*root);
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UISlideEffect>();
    auto* view = root->addComponent<ContractDetailView>();
    view->pvo = offer;
    view->onCloseHandler = std::move(onCloseHandler);
    return view;
}

void ContractDetailView::awake() {
    if (GameObject* stars = UiPath::find(gameObject(), "Panel/Scaler/club/stars"))
        stars->addComponent<TeamStarBar>();
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/Scaler/bottom/confirmBtn"))
        btn->onClick.connect(this, [this] { onOk(); });
    if (auto* btn = UiPath::get<UiButton>(gameObject(), "Panel/Scaler/bottom/closeBtn"))
        btn->onClick.connect(this, [this] { onClose(); });
    if (auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath))
        field->element().set("maxLength", kMaxNameLength);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void ContractDetailView::start() { refreshView(); }

void ContractDetailView::onDestroy() {
    onCloseHandler = nullptr;
    _destroyed = true;
}

void ContractDetailView::setLine(std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(gameObject(), path)) label->setText(text);
}

void ContractDetailView::refreshView() {
    if (_destroyed) return;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(pvo.team);
    if (club) {
        if (auto* crest = UiPath::get<UiImage>(gameObject(), "Panel/Scaler/club/crest"))
            crest->setSource("crests/" + std::to_string(club->id));
        setLine("Panel/Scaler/club/name", club->name);
        const LeagueVO* league =
            LeagueConfProxy::instance().getLeagueVOByIndex(club->initLeagueIndex);
        setLine("Panel/Scaler/club/league", league ? league->name : "");
        const NationVO* nation = NationConfProxy::instance().getNationByID(club->nationID);
        if (auto* flag = UiPath::get<UiImage>(gameObject(), "Panel/Scaler/club/flag"))
            flag->setSource(nation ? nation->icon() : "");
        if (auto* stars = UiPath::get<TeamStarBar>(gameObject(), "Panel/Scaler/club/stars"))
            stars->setStar(club->star);
    }
    if (!pvo.contract) return;
    const ContractVO& c = *pvo.contract;
    setLine("Panel/Scaler/fee/transterFee",
            LM::getText("transferFee") + ": " + std::to_string(c.transterFee));
    setLine("Panel/Scaler/fee/salary", LM::getText("salary") + ": " + std::to_string(c.salary));
    setLine("Panel/Scaler/fee/goalFee",
            LM::getText("goalFee") + ": " + std::to_string(c.goalAward));
    setLine("Panel/Scaler/fee/assitFee",
            LM::getText("assitFee") + ": " + std::to_string(c.assitAward));
    std::string order = c.teamOrder < 0    ? LM::getText("keepLeague")
                        : c.teamOrder == 1 ? LM::getText("c_teamOrder1")
                                           : LM::getText("c_teamOrder", c.teamOrder);
    setLine("Panel/Scaler/expection/teamOrder", order);
    setLine("Panel/Scaler/expection/goalNum", LM::getText("c_goalNum", c.goalNum));
    setLine("Panel/Scaler/expection/assistNum", LM::getText("c_assitNum", c.assistNum));
    setLine("Panel/Scaler/expection/goalRatio", LM::getText("c_goalRatio", percent(c.goalRatio)));
    setLine("Panel/Scaler/expection/passRatio", LM::getText("c_passRatio", percent(c.passRatio)));
}

std::string ContractDetailView::typedName() const {
    auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath);
    return field ? trimmed(field->text()) : std::string();
}

void ContractDetailView::onOk() {
    if (_leaving) return;  // a second tap while the card leaves
    UiSound::click();
    std::string name = typedName();
    auto* field = UiPath::get<UiInputField>(gameObject(), kNamePath);
    if (name.empty()) {
        if (field) field->setText(LM::getText("defaultPlayerName"));
        return;
    }
    _leaving = true;
    InitLeagueSession::playerName = name;
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel"))
        slide->showEffect = SlideDirection::leftToRight;
    hide();
    delayedCall(this, hideDuration, [this] {
        engine().destroy(&gameObject());
        ChooseDataSlotView::create(false);
    });
}

void ContractDetailView::onClose() {
    if (_leaving) return;
    _leaving = true;
    UiSound::click();
    hide();
    delayedCall(this, hideDuration, [this] {
        if (_destroyed) return;
        if (onCloseHandler) onCloseHandler();
        onCloseHandler = nullptr;
        engine().destroy(&gameObject());
        if (_type == FIRST_CONTRACT) ChooseFirstContractView::create(SlideDirection::leftToRight);
    });
}

void ContractDetailView::hide() {
    if (auto* slide = UiPath::get<UISlideEffect>(gameObject(), "Panel")) slide->hide(false);
}

}  // namespace brv
