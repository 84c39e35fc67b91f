/*
 * Runs the contact tap from building the overlay to the shot. create assembles the ball, its
 * shadow and the overlay camera, then adds the panel, which looks them up when enabled. Each
 * update then waits for one of two ends: the ball leaves the screen and miss shoots at once
 * without power, or a press lands on the ball and tap records the contact point. After a tap,
 * clickedBall stops further updates and two delayed calls on the panel hide the overlay and take
 * the shot.
 */
#include "kick/input/TouchBallPanel.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/ai/kicker/FreeKickAI.hpp"
#include "kick/effects/KickSound.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/scene/KickInputTuning.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/tutorial/KickTutorials.hpp"

namespace brv {

namespace T = KickInputTuning;

namespace {

// The template's objects, or plain ones of the same names when no toolkit draws the scene.
GameObject* buildTree(GameObject* uiRoot) {
    if (!dynamic_cast<NullUiBackend*>(&Engine::current().ui()))
        return UiElement::instantiate(TouchBallPanel::kTemplate, uiRoot);
    GameObject* root = GameObject::create("TouchBallPanel", uiRoot);
    GameObject* ball = GameObject::create("ball", root);
    GameObject::create("sprite", ball);
    GameObject::create("shadow", root);
    GameObject::create("hitPoint", root);
    return root;
}

// The sprites are sized in layout points while the ball lives in local units, so the side is
// multiplied by points per unit. Children without a UiElement, as in the plain tree, are passed
// over.
void sizeViews(GameObject& root, float ppu) {
    const float side = T::kBigBallSpriteSize * ppu;
    for (const char* path : {"ball/sprite", "shadow", "hitPoint"})
        if (GameObject* o = root.find(path))
            if (auto* e = o->getComponent<UiElement>()) e->setSize({side, side});
}

}  // namespace

GameObject* TouchBallPanel::create(GameObject* uiRoot) {
    GameObject* root = buildTree(uiRoot);
    if (!root) return nullptr;  // the backend has logged why
    GameObject* ballObject = root->find("ball");
    if (!ballObject) return root;
    auto* cam = GameObject::create("Camera", root)->addComponent<OverlayCamera>();
    sizeViews(*root, cam->pointsPerUnit());
    ballObject->setActive(false);  // the enlarged ball starts once its frame is set
    auto* big = ballObject->addComponent<BigBall>();
    big->cam = cam;
    big->shadow = root->find("shadow");
    // Added after the camera and the BigBall, because onEnable looks both up by name and update
    // does nothing while either is missing.
    root->addComponent<TouchBallPanel>();
    KickTutorials::attachToOverlay(*root, *ballObject);
    ballObject->setActive(true);
    return root;
}

void TouchBallPanel::start() { _startFrame = static_cast<int>(engine().clock().frameCount); }

void TouchBallPanel::onEnable() {
    if (GameObject* cam = gameObject().childByName("Camera"))
        _cam = cam->getComponent<OverlayCamera>();
    if (GameObject* b = gameObject().childByName("ball")) _ball = b->getComponent<BigBall>();
    if (GameObject* hit = gameObject().find("hitPoint")) hit->setActive(false);
    clickedBall = false;
}

void TouchBallPanel::update() {
    if (clickedBall || !_ball || !_cam) return;
    // For the first kPanelStartFrames frames neither a press nor a ball already out is acted on.
    if (engine().clock().frameCount - _startFrame < T::kPanelStartFrames) return;
    if (_ball->isOut) {
        miss();
        return;
    }
    const Input& input = engine().input();
    if (input.pointerPressed()) tap(input.pointerPosition());
}

void TouchBallPanel::miss() {
    GameSession* session = GameSession::instance;
    if (session) {
        session->dontCatchBall = true;
        if (GameObject* real = KickSceneObjects::ball())
            if (auto* shot = real->getComponent<Shoot>())
                shot->shoot(session->shootDir, 0.0f, {0.0f, 0.0f});
    }
    gameObject().setActive(false);
    engine().destroy(&gameObject());
}

// The contact point is the tap's offset from the ball's centre over its radius. With radius 2 and
// the centre at (1, 0), a tap at (2, 1) is 1.41 away, so it hits and gives (0.5, 0.5). A tap
// farther out than the radius returns before anything changes, and the user can try again.
void TouchBallPanel::tap(glm::vec2 pointer) {
    const glm::vec2 local = _cam->screenToLocal(pointer);
    const glm::vec2 centre{_ball->transform().localPosition()};
    _deltaPos = glm::vec3(local - centre, 0.0f);
    if (glm::length(glm::vec2(_deltaPos)) > _ball->ballRadius) return;
    if (GameObject* hit = gameObject().find("hitPoint")) {
        hit->transform().setLocalPosition(glm::vec3(local, 0.0f));
        if (auto* e = hit->getComponent<UiElement>()) {
            e->setOffset(local * _cam->pointsPerUnit());
            e->invoke("play");
        }
        hit->setActive(true);
    }
    // Both calls belong to this panel, so its object has to outlive the shot; that is why
    // DisableSelf hides the parts one by one and destroys the root only after a further delay.
    delayedCall(this, T::kHideDelay, [this] { DisableSelf(); });
    delayedCall(this, T::kShootDelay, [this] { shoot(); });
    _ball->setEnabled(false);
    clickedBall = true;
    KickSound::play(&SoundManager::clickBall);
    touchPoint = glm::vec2(_deltaPos) / _ball->ballRadius;
    GameSession* session = GameSession::instance;
    if (!session) return;
    // Written before isCurveShoot, which reads the contact point from the session and not from
    // this panel.
    session->touchPoint = touchPoint;
    if (isCurveShoot())
        session->HoldingBallTeamMate()->getComponent<FreeKickAI>()->setPosForCurveShot();
}

// Only the sideways offset counts, on either side: (-0.5, 0) is a curved shot, (0, 0.9) is not. A
// true result also guarantees the holder and his FreeKickAI, which tap uses without checking
// again.
bool TouchBallPanel::isCurveShoot() const {
    const GameSession* session = GameSession::instance;
    GameObject* holder = session ? session->HoldingBallTeamMate().get() : nullptr;
    return holder && holder->getComponent<FreeKickAI>() &&
           std::abs(session->touchPoint.x) >= kCurveShotX;
}

void TouchBallPanel::DisableSelf() {
    if (_cam) _cam->setEnabled(false);
    if (GameObject* b = gameObject().childByName("ball")) b->setActive(false);
    if (GameObject* s = gameObject().find("shadow")) s->setActive(false);
    engine().destroy(&gameObject(), T::kDestroyDelay);
}

void TouchBallPanel::shoot() {
    GameSession* session = GameSession::instance;
    if (!session) return;
    // Counted for each tapped shot, even if no real ball is found; a miss does not come through
    // here.
    session->playerControlTime += 1;
    if (GameObject* real = KickSceneObjects::ball())
        if (auto* shot = real->getComponent<Shoot>())
            shot->shoot(session->shootDir, session->powerPercent, touchPoint);
}

}  // namespace brv
