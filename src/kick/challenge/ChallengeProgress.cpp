/*
 * Shows a challenge page's results as coloured dots and marks the level in play. start looks up
 * the children and places the ring and the frame, then leaves a routine waiting for the attempt to
 * end; that routine repaints the dots, fades the ring to the result and hides the frame.
 */
#include "kick/challenge/ChallengeProgress.hpp"

#include <glm/common.hpp>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/challenge/PlaceOver.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {
namespace {

// Accepts null and objects without a UI element, so callers needn't check for missing children.
void paint(GameObject* o, glm::vec4 colour) {
    if (auto* e = o ? o->getComponent<UiElement>() : nullptr) e->set("color", colour);
}

}  // namespace

void ChallengeProgress::start() {
    if (GameSession::mode != GameMode::CHALLANGE) {
        gameObject().setActive(false);
        return;
    }
    dots.clear();
    for (int i = 1; i <= kDots; ++i)
        dots.emplace_back(gameObject().find("dot" + std::to_string(i)));
    effect = gameObject().find("DotEffect");
    GameObject* ring = effect.get();
    if (ring) ring->setActive(false);
    const size_t played = GameSession::challengeResult.size();
    // The number of recorded results is also the index of the level in play: after two results the
    // ring goes over dots[2], "dot3". A full page has no such dot.
    if (ring && played < dots.size())
        if (GameObject* dot = dots[played].get()) placeOver(*ring, *dot);
    // The frame copies the ring's place, so the ring has to be placed first.
    if (GameObject* frame = gameObject().find("frameEffect"); frame && ring)
        placeOver(*frame, *ring);
    refresh();
    startRoutine(checkEnd());
    if (GameObject* label = gameObject().find("levelTxt"))
        if (auto* e = label->getComponent<UiElement>())
            e->set("text", std::to_string(GameSession::level()));
}

void ChallengeProgress::refresh() {
    const auto& results = GameSession::challengeResult;
    for (size_t i = 0; i < dots.size(); ++i) {
        glm::vec4 colour(1.0f);
        if (i < results.size()) colour = results[i] ? winColor : loseColor;
        paint(dots[i].get(), colour);
    }
}

Routine ChallengeProgress::checkEnd() {
    while (!GameSession::instance || !GameSession::instance->isEnd) co_await nextFrame();
    refresh();
    GameObject* ring = effect.get();
    if (ring) {
        ring->setActive(true);
        const glm::vec4 to = GameSession::instance->isWin() ? winColor : loseColor;
        // The tween holds the handle and not the raw pointer, as it runs on after this routine.
        // Halfway to winColor, red is 0.59.
        tweenFromTo<float>(this, 0.0f, 1.0f, kEffectSeconds, [ring = effect, to](float t) {
            paint(ring.get(), glm::mix(glm::vec4(1.0f), to, t));
        });
    }
    if (GameObject* frame = gameObject().find("frameEffect")) frame->setActive(false);
}

}  // namespace brv
