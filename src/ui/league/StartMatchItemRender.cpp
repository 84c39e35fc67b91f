/*
 * Draws one row that holds either an item or nothing. refreshView() shows the icon or the noItem
 * child according to the row's data, and dims the icon when an event match meets an item that
 * avialible() rejects. Tapping a held item raises a hint with its name; the noItem button sends a
 * message up to the parents.
 */
#include "ui/league/StartMatchItemRender.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/tables/items/ShoesVO.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

bool eventMatch() {
    if (!LeagueSession::hasInstance()) return false;
    const auto& evo = LeagueSession::instance().evo();
    return evo && evo->isEvent();
}

}  // namespace

void StartMatchItemRender::awake() {
    ARender::awake();
    bindButton(*this, "noItem", [this] { onChooseItem(); });
}

const ItemVO* StartMatchItemRender::item() const {
    // The data is itself a pointer, so there are two levels to test: no data at all and a stored
    // null both come back as null.
    const ItemVO* const* held = dataAs<const ItemVO*>();
    return held ? *held : nullptr;
}

bool StartMatchItemRender::avialible() const {
    // A dynamic_cast of null gives null, so the empty slot and an item of another type both leave
    // on the next line.
    const auto* shoes = dynamic_cast<const ShoesVO*>(item());
    if (!shoes) return true;
    // Effects that only a league or cup match knows how to play.
    return !(shoes->addCoinWhenWin || shoes->kickBullEye || shoes->superPower ||
             shoes->freeRewind || shoes->manuSpin);
}

void StartMatchItemRender::refreshView() {
    ARender::refreshView();
    const ItemVO* shoe = item();
    GameObject* icon = UiPath::find(gameObject(), "icon");
    GameObject* none = UiPath::find(gameObject(), "noItem");
    if (none) none->setActive(shoe == nullptr);
    if (!icon) return;
    icon->setActive(shoe != nullptr);
    auto* image = icon->getComponent<UiImage>();
    if (!shoe || !image) return;
    image->setSource(shoe->icon());
    float tint = !eventMatch() || avialible() ? 1.0f : kGrey;
    image->setColor({tint, tint, tint, 1.0f});
}

void StartMatchItemRender::onClickRender() {
    if (const ItemVO* shoe = item()) GameHint::create(shoe->name(), glm::vec4(1.0f));
}

void StartMatchItemRender::onChooseItem() {
    if (item()) return;
    gameObject().sendMessageUpwards("onClickItemRender");
}

}  // namespace brv
