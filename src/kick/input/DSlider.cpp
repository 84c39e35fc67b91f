/*
 * Runs a bar that fills while the pointer is held and must be let go inside a marked zone. create
 * builds the tree and hands over target, index and callback; start places the panel and the zone.
 * update then feeds fill and release, which compare the bar with the zone through isSucess. An
 * attempt ends in report followed by hide, with finished set beforehand so that update does
 * nothing more.
 */
#include "kick/input/DSlider.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/input/KickPointer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "kick/session/KickSceneUI.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv {

namespace {

UiElement* elementOf(const Handle<GameObject>& object) {
    GameObject* o = object.get();
    return o ? o->getComponent<UiElement>() : nullptr;
}

// The template's objects, or plain ones of the same names when no toolkit draws the scene:
// the two ends of the bar then stand at 0 and 1, so the zone's place is its share of the bar.
GameObject* buildTree() {
    Engine& engine = Engine::current();
    if (!dynamic_cast<NullUiBackend*>(&engine.ui())) {
        const KickSceneUI* ui = engine.findObjectOfType<KickSceneUI>(true);
        return UiElement::instantiate(DSlider::kTemplate, ui ? &ui->gameObject() : nullptr);
    }
    GameObject* root = GameObject::create("DSlider");
    GameObject* panel = GameObject::create("Panel", root);
    GameObject* bar = GameObject::create("slider", panel);
    GameObject::create("goodZone", bar);
    GameObject::create("startP", bar);
    GameObject::create("endP", bar)->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    GameObject::create("aniObj", panel);
    GameObject* tuto = GameObject::create("tuto", panel);
    GameObject::create("text", tuto);
    return root;
}

}  // namespace

DSlider* DSlider::create(GameObject& targetTrans, int index, Report callBack) {
    GameObject* root = buildTree();
    if (!root) return nullptr;  // the backend has logged why
    auto* s = root->addComponent<DSlider>();
    // start reads targetTrans, _index and the parts found below, so all of them are filled in
    // before the slider is handed out.
    s->targetTrans = &targetTrans;
    s->_index = index;
    s->callBack = std::move(callBack);
    s->findParts();
    return s;
}

void DSlider::findParts() {
    const GameObject& root = gameObject();
    slider = root.find("Panel/slider");
    goodZone = root.find("Panel/slider/goodZone");
    startP = root.find("Panel/slider/startP");
    endP = root.find("Panel/slider/endP");
    aniObj = root.find("Panel/aniObj");
    tutoAni = root.find("Panel/tuto");
    tutoTxt = root.find("Panel/tuto/text");
    if (!slider || !goodZone) log::error("{}: the bar or its zone is missing", kTemplate);
}

bool DSlider::isSucess(float value) const {
    // goodRatio is the zone's full width and both ends count: a middle of 0.6 and a width of 0.2
    // accept 0.5 to 0.7.
    return value >= _middleRatio - goodRatio / 2.0f && value <= _middleRatio + goodRatio / 2.0f;
}

void DSlider::start() {
    setPos();
    const LevelData* level = ACam::levelData();
    const bool lesson = level && level->tuto == kTutoStep;
    // In the lesson level the first two sliders get their own slowdown and another try after a
    // miss. Only the first shows the hint.
    _isTuto = lesson && _index == 0;
    _isSubTuto = lesson && _index == 1;
    if (GameObject* hint = tutoAni.get()) hint->setActive(_isTuto);
    if (UiElement* text = elementOf(tutoTxt)) text->set("text", LM::getText(kPressKey));
    showPressing(false);
    _startTime = static_cast<float>(engine().clock().time);
    setBar(0.0f);
    if (UiElement* zone = elementOf(goodZone)) {
        zone->setScale({goodRatio, 1.0f});
        zone->set("color", normalColor);
    }
    if (GameObject* zone = goodZone.get()) zone->transform().setLocalScale({goodRatio, 1.0f, 1.0f});
    // The zone shifts with the index, plus a random offset. This must be set before placeZone,
    // which reads it.
    _middleRatio = static_cast<float>(_index) * kZonePerDefender + kZoneStart +
                   Random::range(kZoneJitterLow, kZoneJitterHigh);
    placeZone();
    checkNeedShowTuto();
    acc = static_cast<float>(_index) * kAccPerDefender + kBaseAcc;
}

void DSlider::setPos() {
    GameObject* panel = gameObject().find("Panel");
    const GameObject* target = targetTrans.get();
    const InitScene* scene = InitScene::instance;
    // The scene's enabled camera comes before the main one, as the height must match the view
    // being shown. With no camera the panel stays where the template puts it.
    Camera* cam = scene && scene->enableCam() ? scene->enableCam()->camera() : Camera::main();
    if (!panel || !target || !cam) return;
    // The panel's place in the template is the bottom edge; it rises to the player's height.
    const float v = cam->worldToViewportPoint(target->transform().position()).y + kAbove;
    panel->transform().setLocalPosition({0.0f, v, 0.0f});
    // The viewport height is a share of the screen, so 0.4 on a layout 1000 points high becomes an
    // offset of 400.
    if (auto* e = panel->getComponent<UiElement>())
        e->setOffset({0.0f, v * engine().ui().layoutSize().y});
}

void DSlider::placeZone() {
    GameObject* zone = goodZone.get();
    const GameObject* a = startP.get();
    const GameObject* b = endP.get();
    if (!zone || !a || !b) return;
    const float t = std::clamp(_middleRatio, 0.0f, 1.0f);
    zone->transform().setLocalPosition(
        glm::mix(a->transform().localPosition(), b->transform().localPosition(), t));
    UiElement* ze = zone->getComponent<UiElement>();
    const UiElement* ae = a->getComponent<UiElement>();
    const UiElement* be = b->getComponent<UiElement>();
    if (!ze || !ae || !be) return;
    // The zone's place in the template is centred on the start mark.
    const float from = ae->item().rect().x + ae->item().rect().z * 0.5f;
    const float to = be->item().rect().x + be->item().rect().z * 0.5f;
    // Measured from the start mark's centre: with centres at 100 and 500 and t at 0.6 the offset
    // is 240.
    ze->setOffset({(to - from) * t, 0.0f});
}

void DSlider::checkNeedShowTuto() {
    const LevelData* level = ACam::levelData();
    if (GameSession::isReplay || !level || level->tuto != kTutoStep || _index != 0) return;
    GameObject* panel = gameObject().find("Panel");
    // The popup may outlive the slider, so its callback holds a handle and does nothing once the
    // slider is gone.
    Handle<DSlider> self(this);
    const bool opened = KickSceneScreens::current().openDribbleTuto([self] {
        DSlider* s = self.get();
        if (!s) return;
        s->_inTuto = false;
        if (GameObject* p = s->gameObject().find("Panel")) p->setActive(true);
    });
    if (!opened) return;  // no popup to wait for: the slider is open at once
    // While this is set update returns at once. The popup's callback clears it and shows the panel
    // again.
    _inTuto = true;
    if (panel) panel->setActive(false);
}

void DSlider::update() {
    if (_inTuto || finished) return;
    const float now = static_cast<float>(engine().clock().time);
    if (now - _startTime < _waitTime) return;
    const Input& input = engine().input();
    if (KickPointer::canceled(input)) {
        // Every touch was dropped (focus lost): no release the player made.
        _isDown = false;
        showPressing(false);
        return;
    }
    // A new press restarts the growth time but not _value, so after a dropped touch the bar goes
    // on from where it stood, slowly at first.
    if (input.pointerPressed()) {
        _passedTime = 0.0f;
        _isDown = true;
    }
    // _isDown demands a press seen by this method, so a hold that began during the waiting time
    // does not fill the bar.
    if (input.pointerHeld() && _isDown) {
        fill(engine().clock().deltaTime);
        // fill may have reported a failure and destroyed the slider, so a release in the same
        // frame must not count as well.
        if (finished) return;
    }
    // A tap too short to move the bar is no attempt: the first step after a press adds nothing, as
    // _passedTime is still 0.
    if (input.pointerReleased() && _value != 0.0f && _isDown) release();
}

void DSlider::fill(float dt) {
    // The rate grows with the square of the time held, so outside the zone the bar reaches about
    // acc * t^3 / 3: with acc 3 that is 1 after a second, if the step cap does not bite.
    float g = _passedTime * _passedTime * acc * dt;
    if (isSucess(barValue())) {
        g *= slowRatio;
        if (_isTuto) g *= kTutoSlow;
        if (_isSubTuto) g *= kSubTutoSlow;
        // The growth time is scaled by slowRatio as well, so the slowdown also affects the rate
        // after the bar leaves the zone.
        _passedTime += dt * slowRatio;
    } else {
        _passedTime += dt;
    }
    // The cap is a share of the zone's width, so with kMaxStep below 1 a long frame cannot jump
    // over the zone.
    _value += std::min(g, kMaxStep * goodRatio);
    setBar(_value);
    // A full bar is a failure even in a lesson; only an early or late release there gives another
    // try.
    if (_value >= 1.0f) {
        finished = true;
        report(false);
        hide();
        return;
    }
    tick();
    showPressing(true);
}

void DSlider::release() {
    showPressing(false);
    const bool hit = isSucess(barValue());
    // Outside a lesson any release ends the attempt, hit or miss.
    if (hit || (!_isTuto && !_isSubTuto)) {
        finished = true;
        report(hit);
        hide();
        return;
    }
    // A lesson's slider let go outside the zone: the bar empties for another try.
    _value = 0.0f;
    setBar(0.0f);
    finished = false;
    // Gives the zone its normal colour back, since an empty bar lies outside it.
    tick();
}

// Reads the stored bar value, so it has to run after setBar.
void DSlider::tick() {
    UiElement* zone = elementOf(goodZone);
    if (!isSucess(barValue())) {
        if (zone) zone->set("color", normalColor);
        return;
    }
    if (zone) zone->set("color", successColor);
    if (!_isTuto) return;
    if (UiElement* hint = elementOf(tutoAni)) hint->invoke("release");
    if (UiElement* text = elementOf(tutoTxt)) text->set("text", LM::getText(kReleaseKey));
}

void DSlider::report(bool hit) {
    // The callback is taken out before it is called, so a callback that comes back to this slider
    // finds none left and the result goes out once.
    Report action = std::move(callBack);
    callBack = nullptr;
    if (action) action(hit);
}

void DSlider::hide() {
    // Switched off first, so the slider is out of sight whenever the destruction takes effect.
    gameObject().setActive(false);
    engine().destroy(&gameObject());
}

// A slider removed before its end reports nothing.
void DSlider::onDestroy() { callBack = nullptr; }

void DSlider::setBar(float value) {
    // Kept here as well as in the element, so the zone test works when the bar has no UI element.
    _barValue = value;
    if (UiElement* bar = elementOf(slider)) bar->set("value", static_cast<double>(value));
}

void DSlider::showPressing(bool on) {
    // fill calls this every frame, so the object is switched only on a change.
    if (GameObject* ani = aniObj.get(); ani && ani->activeSelf() != on) ani->setActive(on);
}

}  // namespace brv
