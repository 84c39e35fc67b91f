/*
 * Shows a saved replay in a list row and carries out its play and delete actions. A tap leads to
 * play, which hands a playable replay to ReplayView and otherwise offers deletion. Deleting goes
 * through deleteReplay, which asks, and confirmDelete, which removes the file and updates the
 * view's count, then shrinkAway, which destroys the row. _isDeleting is set once and not cleared,
 * so a row on its way out takes no further action.
 */
#include "ui/replay/ReplayRender.hpp"

#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "replay/file/ReplaySimpleData.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/RenderAppearEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

namespace {
constexpr glm::vec4 kSelected{150.0f / 255.0f, 1.0f, 171.0f / 255.0f, 1.0f};
constexpr float kOldPlayAlpha = 0.5f;
}  // namespace

void ReplayRender::refreshView() {
    ARender::refreshView();
    const ReplaySimpleData* replay = dataAs<ReplaySimpleData>();
    if (!replay) return;
    const GameObject& row = gameObject();
    if (auto* t = UiPath::get<UiText>(row, "Panel/timeTxt")) t->setText(replay->date());
    if (auto* t = UiPath::get<UiText>(row, "Panel/leagueInfo/Text"))
        t->setText(NationNames::ofTeam(replay->team1) + " - " + NationNames::ofTeam(replay->team2));
    // Set both ways, because a reused row may still carry the mark of an older replay.
    if (GameObject* bg = UiPath::find(row, "Panel/bg")) bg->setActive(!replay->avialiable());
    if (GameObject* btn = UiPath::find(row, "Panel/control/playBtn"))
        if (UiElement* e = btn->getComponent<UiElement>())
            e->setAlpha(replay->avialiable() ? 1.0f : kOldPlayAlpha);
}

void ReplayRender::onClickRender() {
    ARender::onClickRender();
    play();
}

void ReplayRender::play() {
    if (_isDeleting) return;
    const ReplaySimpleData* replay = dataAs<ReplaySimpleData>();
    if (!replay) return;
    if (replay->avialiable()) {
        if (ReplayView* view = ReplayView::instance()) view->playSingle(replay->name);
        UiSound::click();
        return;
    }
    // The question can outlast the row; the handle is then empty and the answer is ignored. A yes
    // leads to deleteReplay, which asks once more before anything is removed.
    Handle<ReplayRender> self(this);
    Alert::create(
        LM::getText("oldReplay"),
        [self] {
            if (self) self->deleteReplay();
        },
        nullptr, true);
}

void ReplayRender::deleteReplay() {
    if (_isDeleting) return;
    Handle<ReplayRender> self(this);
    Alert::create(
        LM::getText("confirmDelReplay"),
        [self] {
            if (self) self->confirmDelete();
        },
        nullptr, true);
}

void ReplayRender::confirmDelete() {
    // Tested again because the answer comes later: a second yes must not lower the count twice.
    if (_isDeleting) return;
    const ReplaySimpleData* replay = dataAs<ReplaySimpleData>();
    if (!replay) return;
    _isDeleting = true;
    CookieForReplay::deleteReplay(replay->name);
    if (auto* effect = gameObject().getComponent<RenderAppearEffect>()) {
        effect->duration *= kDeleteHurry;  // a deleted row fades out quicker
        effect->disappear();
    }
    canClick = false;
    if (UiElement* e = gameObject().getComponent<UiElement>()) e->setInteractable(false);
    UiSound::play("selectSomething");
    if (ReplayView* view = ReplayView::instance()) {
        view->num = std::max(0, view->num - 1);
        view->refreshReplayNum();
    }
    startRoutine(shrinkAway());
}

Routine ReplayRender::shrinkAway() {
    co_await seconds(kShrinkDelay);
    UiElement* e = gameObject().getComponent<UiElement>();
    // The full height is read once before the loop; reading it inside would scale a height that
    // has already shrunk.
    const glm::vec2 size = e ? e->size() : glm::vec2(0.0f);
    for (int i = kShrinkFrames - 1; i >= 0; --i) {
        // i runs from 10 down to 0, so a row 80 high goes 80, 72, 64 and on to 8 and 0, one step a
        // frame.
        if (e) e->setSize({size.x, size.y * static_cast<float>(i) / (kShrinkFrames - 1)});
        co_await nextFrame();
    }
    engine().destroy(&gameObject());
}

void ReplayRender::onSelect() {
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel")) bg->setColor(kSelected);
}

void ReplayRender::onDisSelect() {
    if (auto* bg = UiPath::get<UiImage>(gameObject(), "Panel")) bg->setColor(glm::vec4(1.0f));
}

}  // namespace brv
