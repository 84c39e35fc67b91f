/*
 * Edits the names and the kit of the player's own club. start() fills six inputs from the career
 * and the club table; onOk() checks them and puts a new CustomTeamVO into the career, while
 * onEditKit() hides the screen for a trip to ChooseKitView. Changes stay in memory under the flag
 * _changed until onDestroy() saves them. Confirming and cancelling both end in close(), which
 * destroys the screen after a delay and opens MoreView.
 */
#include "ui/kit/CustomTeamView.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

// A club listing fewer players than there are inputs gives an empty name here, which setField()
// then shows in the warning colour.
std::string nth(const std::vector<std::string>& names, size_t i) {
    return i < names.size() ? names[i] : std::string();
}

}  // namespace

CustomTeamView* CustomTeamView::create() {
    return ScreenTemplate::open<CustomTeamView>(kTemplate, PanelEntrance::Zoom);
}

void CustomTeamView::awake() {
    bindButton(*this, "Panel/kitBtn", &CustomTeamView::onEditKit);
    bindButton(*this, "Panel/btns/okBtn", &CustomTeamView::onOk);
    bindButton(*this, "Panel/btns/resetBtn", &CustomTeamView::reset);
    bindButton(*this, "Panel/btns/cancelBtn", &CustomTeamView::onCancel);
    for (const char* path : kFields)
        if (auto* input = UiPath::get<UiInputField>(gameObject(), path))
            input->element().set("maxLength", kMaxNameLength);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onCancel(); };
}

// One save covers any number of resets and a final confirmation; without a change nothing is
// written.
void CustomTeamView::onDestroy() {
    if (_changed) CookieForLeague::saveCurrentLeague();
}

// The index is a position in kFields and has to lie between 0 and 5. A missing input reads as
// empty text.
std::string CustomTeamView::field(int i) const {
    auto* input = UiPath::get<UiInputField>(gameObject(), kFields[i]);
    return input ? input->text() : std::string();
}

// Colours the input along with the text, so a warning from an earlier check does not linger on a
// field that is now filled.
void CustomTeamView::setField(int i, const std::string& text) {
    if (auto* input = UiPath::get<UiInputField>(gameObject(), kFields[i])) {
        input->setText(text);
        checkText(*input);
    }
}

// Overwrites all six inputs, including text not yet confirmed, and so serves for opening and
// reset. Without a career or a club the inputs are left alone.
void CustomTeamView::refreshView() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(career->myTeam);
    if (!club) return;
    setField(0, career->myPlayerName);
    setField(1, club->name);
    setField(2, nth(club->attackPlayers, 0));
    setField(3, nth(club->attackPlayers, 1));
    setField(4, nth(club->middlePlayers, 0));
    setField(5, nth(club->middlePlayers, 1));
    refreshKit();
}

void CustomTeamView::refreshKit() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(career->myTeam);
    int kit = club ? club->kit : 0;
    // The custom kit wins when it is above 0; with club kit 7 and custom kit 0 the picture is
    // kits/7.
    if (career->customTeamVO && career->customTeamVO->kit > 0) kit = career->customTeamVO->kit;
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/kitBtn/kitIcon"))
        icon->setSource("kits/" + std::to_string(kit));
}

bool CustomTeamView::checkText(UiInputField& input) {
    bool filled = !input.text().empty();
    input.element().set("color", filled ? enableColor : disableColor);
    return filled;
}

void CustomTeamView::onEditKit() {
    if (_leaving) return;
    gameObject().setActive(false);
    ChooseKitView* chooser = ChooseKitView::create(ChooseKitViewType::CUSTOME_LEAGUE);
    if (!chooser) {
        // No chooser means no onClose to bring this screen back, so it is shown again here.
        gameObject().setActive(true);
        return;
    }
    // The callback belongs to the chooser and may run after this screen has gone; the handle tells
    // it so, where a plain pointer would dangle.
    Handle<CustomTeamView> self(this);
    chooser->onClose = [self] {
        if (!self) return;
        // Only the kit: names typed but not yet confirmed stay as they are.
        self->refreshKit();
        self->gameObject().setActive(true);
        if (auto* e = self->gameObject().getComponent<UiElement>()) {
            e->setAlpha(0.0f);
            self->_fade = UiTweens::fade(*self, *e, 1.0f, kFadeIn);
        }
    };
}

void CustomTeamView::onOk() {
    if (_leaving) return;
    bool all = true;
    // checkText() stands before && so that it runs for each input even after one has failed: with
    // f1 and m2 empty, both turn to the warning colour, not just the first.
    for (const char* path : kFields)
        if (auto* input = UiPath::get<UiInputField>(gameObject(), path))
            all = checkText(*input) && all;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!all || !career) {
        UiSound::play("academyLoseSound");
        return;
    }
    auto custom = std::make_shared<CustomTeamVO>();
    custom->teamID = career->myTeam;
    custom->name = field(1);
    custom->attackPlayers = {field(2), field(3)};
    custom->middlePlayers = {field(4), field(5)};
    // The new object replaces the old one entirely, so a kit chosen earlier has to be carried over
    // or confirming names would lose it.
    custom->kit = career->customTeamVO ? career->customTeamVO->kit : 0;
    career->myPlayerName = field(0);
    career->customTeamVO = custom;
    _changed = true;
    close();
    UiSound::click();
}

void CustomTeamView::reset() {
    if (_leaving) return;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    // Drops the custom names and kit together. The player's own name is kept elsewhere in the
    // career, so refreshView() puts back its stored value.
    career->customTeamVO = std::make_shared<CustomTeamVO>();
    _changed = true;
    refreshView();
    UiSound::play("selectSomething");
}

void CustomTeamView::onCancel() {
    if (_leaving) return;
    close();
    UiSound::click();
}

// Locks the screen, starts the zoom out and slides the league UI at once; destruction and MoreView
// follow after kCloseDelay (1 s). It saves nothing itself, so _changed has to be set before the
// object is destroyed.
void CustomTeamView::close() {
    if (_leaving) return;
    _leaving = true;
    if (auto* e = gameObject().getComponent<UiElement>()) e->setInteractable(false);
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(false);
    delayedCall(this, kCloseDelay, [this] {
        engine().destroy(&gameObject());
        MoreView::create();
    });
    LeagueSession::instance().slidingUI();
}

}  // namespace brv
