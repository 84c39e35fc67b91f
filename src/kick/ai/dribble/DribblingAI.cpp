/*
 * Runs one dribbling attempt as a chain of timed steps from node to node. At start-up the defender
 * nodes are drawn first, the path is laid through them and the defenders are placed; one frame
 * later startMove begins. moveToNextNode starts the tweens for figure and ball, and their
 * completion leads to onNodeReach, which wins, opens the slider or takes the next step. _index
 * names the node being run to and is advanced before the slider opens, so onSlider can resume with
 * moveToNextNode. The tweens write x and z while onLateUpdate writes the heights, and _ended keeps
 * a decided attempt from starting further steps or hops.
 */
#include "kick/ai/dribble/DribblingAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ai/ability/InitDribblingAIAiblity.hpp"
#include "kick/ai/dribble/DefendDribblingAI.hpp"
#include "kick/ai/dribble/DribbleCourse.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/friend/PlayerStagger.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/input/DSlider.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kCircleLift = 0.2f;      // metres over a node
constexpr float kCircleSize = 0.6f;      // metres across
constexpr unsigned kDefenderLooks = 40;  // look seeds of the defenders start here

using math::flat;
using math::normalizedOrZero;

glm::vec3 turned(glm::vec3 v, float degrees) {
    return normalizedOrZero(math::angleAxisDegrees(degrees, kUp) * v);
}

BasePlayer* bodyOf(const GameObject& figure) { return figure.getComponent<BasePlayer>(); }

void playSound(SoundClip SoundManager::*clip, float pitch = 1.0f) {
    if (SoundManager* sounds = SoundManager::instance())
        SoundManager::playSound(sounds->*clip, 0.0f, 1.0f, pitch);
}

}  // namespace

// ---- start-up

void DribblingAI::start() {
    GameSession* session = GameSession::instance;
    GameObject* ball = _ball.get();
    const InitScene* scene = InitScene::instance;
    _randomor = Randomor(Randomor::randomSeed());
    if (!session || !ball || !scene || !scene->enableCam()) {
        log::error("{}: a dribble needs the kick scene's session, ball and camera",
                   gameObject().name());
        return;
    }
    session->shooted = true;
    session->setHoldingBallTeamMate(&gameObject());
    takeBall(*ball);
    setKinematic(gameObject(), true);
    const glm::vec3 b = ball->transform().position();
    transform().setPosition({b.x, 0.0f, b.z});
    const LevelData* level = ACam::levelData();
    defenderNum = level ? static_cast<int>(level->enemeys.size()) : 0;
    const int n = defenderNum + _randomor.Range(2, 5);
    initDenfenderDex(n);
    getPath(transform().position(), n);
    createDefenders();
    if (BasePlayer* body = bodyOf(gameObject())) body->disableAni = true;
    InitDribblingAIAiblity().InitDribblingAI(*this);
    startRoutine(startAfterFrame());
}

void DribblingAI::takeBall(GameObject& ball) {
    Ball* b = ball.getComponent<Ball>();
    // The fallback keeps _ballTall, the floor of the hop and the height the ball rolls at, from
    // becoming zero.
    _ballTall = b && b->radius() > 0.0f ? b->radius() : KickPhysics::kBallRadius;
    setKinematic(ball, true);
    if (auto* c = ball.getComponent<Collider>()) c->setEnabled(false);
    if (const int layer = engine().physics().layerNamed("onlyCollideGround"); layer >= 0)
        ball.setLayer(layer);
    if (b) b->affectByWind = false;
}

Routine DribblingAI::startAfterFrame() {
    co_await nextFrame();
    // Another state may have taken over the figure during the awaited frame; tweens started then
    // would move a figure this state no longer steers.
    if (!replaced()) startMove();
}

void DribblingAI::initDenfenderDex(int n) {
    defenderDexArr = DribbleCourse::defenderNodes(_randomor, n, defenderNum);
}

void DribblingAI::getPath(glm::vec3 start, int n) {
    const InitScene* scene = InitScene::instance;
    if (!scene || !scene->enableCam()) return;
    path = DribbleCourse::path(_randomor, *scene->enableCam(), start, n, defenderDexArr, maxDis);
}

void DribblingAI::createDefenders() {
    for (size_t i = 0; i < defenderDexArr.size(); ++i) {
        const int k = defenderDexArr[i];
        // The nodes ascend, so the rest lie at or past the end too. Stopping here rather than
        // skipping keeps defenders a prefix of defenderDexArr, which lets defenderOf use one
        // position for both. With 6 path nodes, a defender at node 5 is dropped because reaching
        // that node wins; the cast to int makes an empty path compare as -1.
        if (k >= static_cast<int>(path.size()) - 1) return;  // the path ends before it
        if (GameObject* d = createDefender(static_cast<int>(i), k)) defenders.emplace_back(d);
    }
}

GameObject* DribblingAI::createDefender(int position, int node) {
    const glm::vec3 side = DribbleCourse::defenderSide(path, node);
    // The range flips with the side, so defenders from the left and the right lean to the same z
    // direction, by up to 30 degrees.
    const int tilt = side.x >= 0.0f ? _randomor.Range(-30, 0) : _randomor.Range(0, 30);
    const glm::vec3 dir = turned(side, static_cast<float>(tilt));
    GameObject* figure = KickFigure::player(
        {"dribbleDefender", false, false, kDefenderLooks + static_cast<unsigned>(position)},
        gameObject().parent());
    // Two neighbouring defenders never both slide: after a slide at position 1, position 2 fails
    // with 2 - 1 = 1 and position 3 may slide again. The starting value -2 lets position 0
    // qualify. The random draw stands first, so it is made whatever the spacing test says.
    const bool slides = _randomor.Range(0.0f, 1.0f) < 0.5f && position - _useSlideTacleDex > 1;
    float offset = defenderOffset;
    if (slides) {
        offset = kSlideOffset * defenderOffset;
        _useSlideTacleDex = position;
    }
    const glm::vec3 at = path[static_cast<size_t>(node)];
    figure->transform().setPosition(at + dir * offset + glm::vec3(0.0f, 0.0f, kDefenderLift));
    auto* ai = figure->addComponent<DefendDribblingAI>();
    ai->dir = dir;
    // Seconds he needs for the step to this node at plain speed, 1.5 s for 6 m at 4 m/s. A burst
    // from the node before shortens the real step, and moveToNextNode hands active that duration.
    ai->time = glm::distance(at, path[static_cast<size_t>(node) - 1]) / speed;
    ai->useSlideTacke = slides;
    return figure;
}

DefendDribblingAI* DribblingAI::defenderOf(int node) const {
    const auto at = std::find(defenderDexArr.begin(), defenderDexArr.end(), node);
    if (at == defenderDexArr.end()) return nullptr;
    const auto position = static_cast<size_t>(at - defenderDexArr.begin());
    if (position >= defenders.size()) return nullptr;
    GameObject* d = defenders[position].get();
    return d ? d->getComponent<DefendDribblingAI>() : nullptr;
}

// ---- the run

void DribblingAI::startMove() {
    GameObject* ball = _ball.get();
    if (path.size() < 2 || !ball) return;  // no step fits the view: he stays where he is
    _index = 1;
    transform().setPosition(path[0]);
    const glm::vec3 first = normalizedOrZero(flat(path[1] - path[0]));
    if (first != glm::vec3(0.0f)) transform().setRotation(Transform::lookRotation(first));
    const glm::vec3 ahead = path[0] + facing() * ballOffset;
    ball->transform().setPosition({ahead.x, _ballTall, ahead.z});
    moveToNextNode();
}

glm::vec3 DribblingAI::facing() const { return normalizedOrZero(flat(transform().forward())); }

void DribblingAI::moveToNextNode() {
    if (_ended || _index < 1 || _index >= static_cast<int>(path.size())) return;
    const glm::vec3 node = path[static_cast<size_t>(_index)];
    const glm::vec3 here = transform().position();
    // His own height is kept, so the step is measured along the ground and a jump still in
    // progress does not lengthen it.
    const glm::vec3 target{node.x, here.y, node.z};
    const glm::vec3 v = target - here;
    float duration = glm::length(v) / speed;
    // Leaving a defender's node means he was beaten there. burstPast must run before
    // _currentDefender is replaced and before turnTo, because it reads the passed defender and the
    // old facing. A 6 m step at 4 m/s then takes 1.5 * 0.75 = 1.125 s.
    if (carriesDefender(_index - 1)) {
        duration *= burstPast(v);
    } else if (_ani) {
        _ani->playAni(carriesDefender(_index) ? "dribble_run" : "slow_run", true);
    }
    turnTo(v);
    // Progress is linear and x and z alone are set: the height is read afresh from the transform
    // because jumpPlayer changes it during the step.
    _tween = currentTweens()
                 .add(this, duration, nullptr,
                      [this, here, target](float, float raw) {
                          const glm::vec3 p = here + (target - here) * raw;
                          transform().setPosition({p.x, transform().position().y, p.z});
                          onMoveUpdate(raw);
                      })
                 .onComplete([this] { onNodeReach(); });
    // burstPast sets spdYPlayer to exactly kJumpSpeed and jumpPlayer has not yet pulled it down,
    // so equality here means the jump began with this step.
    moveBall(target + normalizedOrZero(v) * ballOffset, duration, spdYPlayer == kJumpSpeed);
    DefendDribblingAI* next = defenderOf(_index);
    _currentDefender = next ? &next->gameObject() : nullptr;
    if (next) next->active(duration);
}

float DribblingAI::burstPast(glm::vec3 v) {
    // A step 10 degrees off his facing jumps over a slide, one 20 degrees off runs round it; both
    // return the same share of the time.
    const float angle = math::angleDegrees(flat(v), facing());
    log::info("dribble: {:.1f} degrees past the defender", angle);
    const DefendDribblingAI* passed =
        _currentDefender ? _currentDefender->getComponent<DefendDribblingAI>() : nullptr;
    if (passed && passed->useSlideTacke && angle < kJumpMaxAngle) {
        // Nearly straight on past a slide: he jumps over it.
        spdYPlayer = kJumpSpeed;
        if (!_ani) return kBurst;
        Handle<SimpleAni> ani(_ani);
        _ani->playAni("dribbleJump", false, [ani] {
            if (SimpleAni* a = ani.get()) a->playAni("run", true);
        });
    } else if (_ani) {
        _ani->playAni("run", true);
    }
    return kBurst;
}

void DribblingAI::turnTo(glm::vec3 dir) {
    const glm::vec3 d = flat(dir);
    if (glm::length(d) <= math::kNormalizeEpsilon) return;
    const glm::quat from = transform().rotation();
    const glm::quat to = Transform::lookRotation(d);
    currentTweens().add(this, kTurnTime, nullptr, [this, from, to](float, float raw) {
        transform().setRotation(glm::slerp(from, to, raw));
    });
}

void DribblingAI::moveBall(glm::vec3 to, float duration, bool jumping) {
    GameObject* ball = _ball.get();
    if (!ball) return;
    glm::vec3 from = ball->transform().position();
    from.y = _ballTall;
    ball->transform().setPosition(from);
    _targetBallPos = {to.x, _ballTall, to.z};
    if (jumping) spdYBall = kBallJumpSpeed;
    Handle<GameObject> b(ball);
    // The ball takes as long as he does but eases out, so it shoots ahead and lets him catch up:
    // at half time OutCubic has it at 1 - 0.5^3 = 87.5% of its way while he is at 50%. OutSine,
    // used for a jump, gives about 71%.
    currentTweens()
        .add(this, duration, nullptr,
             [b, from, to](float eased, float) {
                 GameObject* o = b.get();
                 if (!o) return;
                 const glm::vec3 p = from + (to - from) * eased;
                 o->transform().setPosition({p.x, o->transform().position().y, p.z});
             })
        .ease(jumping ? Ease::OutSine : Ease::OutCubic);
}

void DribblingAI::onMoveUpdate(float progress) {
    GameObject* ball = _ball.get();
    if (!ball) return;
    const DefendDribblingAI* d =
        _currentDefender ? _currentDefender->getComponent<DefendDribblingAI>() : nullptr;
    const float least = d && d->useSlideTacke ? kSlideSpin : kSlowSpin;
    // The roll slows as the step goes on but keeps a floor: at 90% progress the share is 0.3, or
    // 0.7 toward a slide, so 240 or 560 degrees a second.
    const float share = std::max(least, 1.0f - progress);
    ball->transform().rotate({share * kSpin * engine().clock().deltaTime, 0.0f, 0.0f});
}

void DribblingAI::onNodeReach() {
    if (_ended || replaced()) return;
    const int reached = _index;
    if (reached >= static_cast<int>(path.size()) - 1) {
        // The last node: the run is won and nothing of the node is handled any more.
        onSucess();
        return;
    }
    _index = reached + 1;
    if (carriesDefender(reached))
        createDSlider();
    else
        moveToNextNode();
}

// The tween callbacks capture this and are registered under it, so one call removes them all
// before they could move a disabled figure.
void DribblingAI::onDisable() { engine().tweens().killTarget(this); }

void DribblingAI::onLateUpdate() {
    const GameSession* session = GameSession::instance;
    // The first step has no hop or jump: a burst needs a beaten defender behind him, which means
    // _index is at least 2.
    if (_ended || _index < 2 || !session || session->dribblingPaused) return;
    const float dt = engine().clock().deltaTime;
    hopBall(dt);
    jumpPlayer(dt);
}

void DribblingAI::hopBall(float dt) {
    GameObject* ball = _ball.get();
    if (!ball) return;
    // kHopScale acts on the height but not on the speed: 3.5 m/s is spent after 3.5 / 19.6 = 0.18
    // s and lifts the ball about 2 * 0.31 = 0.62 m. Landing at about 3.5 m/s, it rebounds at 2.8.
    spdYBall += dt * kHopGravity;
    glm::vec3 p = ball->transform().position();
    p.y += spdYBall * dt * kHopScale;
    if (p.y < _ballTall) {
        p.y = _ballTall;
        spdYBall = std::abs(spdYBall) * kBallBounce;
        if (spdYBall <= kBallRest) spdYBall = 0.0f;
    }
    ball->transform().setPosition(p);
}

void DribblingAI::jumpPlayer(float dt) {
    // With kJumpSpeed he rises about 0.46 m and is down again after 6 / 19.6 = 0.31 s. Gravity is
    // added on the ground as well, so without the reset below the fall speed would build up there.
    spdYPlayer += dt * kHopGravity;
    glm::vec3 p = transform().position();
    p.y += spdYPlayer * dt * kHopScale;
    if (p.y < 0.0f) {
        p.y = 0.0f;
        if (spdYPlayer < 0.0f) spdYPlayer = 0.0f;
    }
    transform().setPosition(p);
}

// ---- the slider and the end

void DribblingAI::createDSlider() {
    GameSession* session = GameSession::instance;
    if (!session) return;
    // Stops onLateUpdate, so hop and jump hold their heights while the slider waits. Clearing
    // shooted also pauses the states that use friendplay::freezeWhilePaused.
    session->dribblingPaused = true;
    session->shooted = false;
    if (_ani) _ani->paused = true;
    Handle<DribblingAI> self(this);
    DSlider* slider = DSlider::create(gameObject(), _passedNum, [self](bool hit) {
        if (DribblingAI* s = self.get()) s->onSlider(hit);
    });
    if (!slider) {
        // No slider to time: the defender is beaten rather than the run left standing.
        onSlider(true);
        return;
    }
    slider->goodRatio = dSliderGoodRatio;
    slider->slowRatio = dSliderSlowRatio;
}

void DribblingAI::onSlider(bool hit) {
    if (_ended || replaced()) return;
    if (GameSession* session = GameSession::instance) {
        session->dribblingPaused = false;
        session->shooted = true;
    }
    if (_ani) _ani->paused = false;
    if (!hit) {
        onLose();
        return;
    }
    moveToNextNode();
    _passedNum += 1;
    showHitBallEffect();
}

void DribblingAI::showHitBallEffect() {
    playSound(&SoundManager::hitBullEye, 1.0f + 0.1f * static_cast<float>(sucessTime));
    sucessTime += 1;
    if (GameSession* session = GameSession::instance) session->getBallEffect = true;
    GetBallEffect::showAtBallAfter(GetBallEffect::kAfterTouch, kEffectScale);
}

void DribblingAI::onSucess() {
    log::info("dribble: success");
    _ended = true;
    if (_ani) _ani->paused = false;
    // Read before setAI hands the figure on, so he and the ball run on along the heading of the
    // last step.
    const glm::vec3 f = facing();
    setAI<PlayerRestAI>();
    setKinematic(gameObject(), false);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setVelocity(f * kWinRun);
    if (GameSession* session = GameSession::instance) session->setIsWin(true);
    GameObject* ball = _ball.get();
    if (!ball) return;
    setKinematic(*ball, false);
    if (auto* c = ball->getComponent<Collider>()) c->setEnabled(true);
    if (auto* rig = ball->getComponent<Rigidbody>()) rig->setVelocity(f * kWinBall);
}

void DribblingAI::onLose() {
    log::info("dribble: lose");
    _ended = true;
    if (BasePlayer* body = bodyOf(gameObject())) body->disableAni = false;
    const glm::vec3 f = facing();
    setKinematic(gameObject(), false);
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setVelocity(f * speed * kLoseRun);
    setAI<PlayerStagger>();
    playSound(&SoundManager::bodyHitBallSound);
    GameObject* ball = _ball.get();
    if (const GameObject* defender = _currentDefender.get(); defender && ball) {
        const glm::vec3 away = transform().position() - defender->transform().position();
        // The ball is knocked from the defender's side toward him and past, up to 30 degrees to
        // either side of that line.
        const glm::vec3 d = turned(flat(away), static_cast<float>(_randomor.Range(-30, 30)));
        if (auto* c = ball->getComponent<Collider>()) c->setEnabled(true);
        setKinematic(*ball, false);
        if (const int layer = engine().physics().layerNamed("ball"); layer >= 0)
            ball->setLayer(layer);
        if (auto* rig = ball->getComponent<Rigidbody>())
            rig->setVelocity(d * _randomor.Range(3.0f, 4.5f));
    }
    if (GameSession* session = GameSession::instance) session->setIsLose(true);
}

void DribblingAI::setKinematic(GameObject& object, bool on) {
    auto* rig = object.getComponent<Rigidbody>();
    if (!rig) return;
    // Switching off leaves the velocities alone, since the end of the run sets its own right
    // afterwards.
    if (on) {
        rig->setVelocity(glm::vec3(0.0f));
        rig->setAngularVelocity(glm::vec3(0.0f));
    }
    rig->setIsKinematic(on);
}

// ---- offered

void DribblingAI::staggerRun() {
    if (!_ani) return;
    // Holds the figure rather than this state, so he runs on even if another state has replaced
    // this one when the animation ends.
    Handle<GameObject> self(&gameObject());
    _ani->playAni("stagger", false, [self] {
        if (GameObject* o = self.get())
            if (BasePlayer* body = bodyOf(*o)) body->run();
    });
}

void DribblingAI::createCircles() {
    for (size_t i = 0; i < path.size(); ++i) {
        GameObject* circle = GameObject::create("DribbleDebugCircle");
        circle->transform().setPosition(path[i] + glm::vec3(0.0f, kCircleLift, 0.0f));
        auto* card = GameObject::create("disc", circle)->addComponent<MeshRenderer>();
        card->setMesh(KickMeshes::kStrip);
        card->setCastShadows(false);
        card->transform().setLocalPosition({0.0f, 0.0f, -0.5f * kCircleSize});
        card->transform().setLocalScale({kCircleSize, 1.0f, kCircleSize});
        Material m;
        m.unlit = true;
        // Asks the drawn list, not defenderOf, so the last node is marked red if it was drawn,
        // although no defender is created there.
        const bool guarded = std::find(defenderDexArr.begin(), defenderDexArr.end(),
                                       static_cast<int>(i)) != defenderDexArr.end();
        if (guarded) m.color = {1.0f, 0.0f, 0.0f, 1.0f};
        card->setMaterial(m);
        circles.emplace_back(circle);
    }
}

}  // namespace brv
