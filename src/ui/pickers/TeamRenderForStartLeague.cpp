/*
 * Shows a club's crest and name, sends the club upwards on a tap, and fades in a background while
 * the row is selected.
 */
#include "ui/pickers/TeamRenderForStartLeague.hpp"

#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

void TeamRenderForStartLeague::refreshView() {
    ARender::refreshView();
    const auto* club = dataAs<TeamsConfigProxy::TeamPtr>();
    // Two things can be missing: data of this type, and the club behind its pointer.
    if (!club || !*club) return;
    if (auto* name = UiPath::get<UiText>(gameObject(), "Text")) name->setText((*club)->name);
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "crest"))
        crest->setSource("crests/" + std::to_string((*club)->id));
}

void TeamRenderForStartLeague::onClickRender() {
    ARender::onClickRender();
    if (const auto* club = dataAs<TeamsConfigProxy::TeamPtr>(); club && *club)
        gameObject().sendMessageUpwards(kMessage, *club);
}

void TeamRenderForStartLeague::onSelect() {
    GameObject* bg = UiPath::find(gameObject(), "bg");
    auto* e = bg ? bg->getComponent<UiElement>() : nullptr;
    if (!e) return;
    bg->setActive(true);
    // The highlight starts from clear on each selection, and the earlier fade is ended so that it
    // cannot write the alpha as well.
    e->setAlpha(0.0f);
    _fade.kill();
    _fade = UiTweens::fade(*this, *e, 1.0f, kHighlightFade);
}

void TeamRenderForStartLeague::onDisSelect() {
    // Unlike selecting, this has no fade: the background goes at once.
    _fade.kill();
    if (GameObject* bg = UiPath::find(gameObject(), "bg")) bg->setActive(false);
}

}  // namespace brv
