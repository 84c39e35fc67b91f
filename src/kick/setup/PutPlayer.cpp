/*
 * Places the level's figures other than the keeper and enters the real players in the session's
 * lists. put() works through the kicker, the wall, a corner's post defender, the teammates and the
 * opponents, using real players or dummies for wall and opponents as useModel says. makePlayer()
 * and makeDummy() attach the FirstState from which a figure's behaviour starts. The camera must be
 * enabled and the ball and keeper placed before put() runs. The target hints and drag destinations
 * follow once from update(), after a delay.
 */
#include "kick/setup/PutPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "base/random/Randomor.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "kick/ball/PassBallTarget.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/input/DragPlayerDestination.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/FigureTurn.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/ShootTargetChoice.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "kick/shot/ShootBallTarget.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/PlayerModel.hpp"

namespace brv {

namespace {
constexpr float kWallSpacing = 1.6f;    // player widths between wall players' centres
constexpr float kDummySpacing = 1.05f;  // dummy widths
constexpr float kWallJitter = 0.1f;     // metres along the line to the goal
constexpr float kDummyJitter = 0.03f;
constexpr float kInFrontOfLine = 0.5f;
constexpr float kNearPostX = KickPitch::kPostX;
constexpr float kNearPostOut = 0.85f;
constexpr float kKeeperRoom = 1.5f;  // a defender this near the keeper steps aside
constexpr float kDefenderLift = 0.05f;
constexpr float kForwardRunDepth = 0.35f;  // ratio z from which a teammate may run forward
constexpr float kSideLineRunDepth = 0.5f;
constexpr float kMarkedNear = 0.5f;  // ratio units
constexpr float kMarkedAngle = 45.0f;
}  // namespace

ACam* PutPlayer::cam() const {
    return InitScene::instance ? InitScene::instance->enableCam() : nullptr;
}

glm::vec3 PutPlayer::ballPos() const {
    return ball ? ball->transform().position() : glm::vec3(0.0f);
}

glm::vec3 PutPlayer::doorPos() const {
    return door ? door->transform().position() : KickPitch::kDoorPos;
}

void PutPlayer::put() {
    level_ = ACam::levelData();
    if (!level_ || !cam() || !GameSession::instance) return;
    // The kicker has to be first: that makes him entry 0 of teamMates, which putPassTargetHint()
    // relies on.
    putFreeKicker();
    if (level().useModel)
        putPlayerModelWall(level().playerWallNum);
    else
        putWall(level().playerWallNum);
    if (level().isCornor()) putCornorPlayer();
    putTeamMate();
    if (level().useModel)
        putPlayerModel();
    else
        putEnemey();
    // Set as the last step, so a put() that returned early leaves no hints due.
    hintsAt_ = engine().clock().time + kHintDelay;
}

void PutPlayer::update() {
    // A negative time means that no hints are due. It is made negative again below, so the hints
    // are created a single time.
    if (hintsAt_ < 0.0 || engine().clock().time < hintsAt_) return;
    hintsAt_ = -1.0;
    if (level().isPass()) putPassTargetHint();
    if (GameSession::mode == GameMode::LEAGUE && !level().isPassOrDribble()) putShootTargetHint();
    if (GameSession::mode == GameMode::LEAGUE && !level().isDribble()) putDragDestination();
}

void PutPlayer::putDragDestination() {
    // Teammates can be dragged just with the shoes that grant it.
    if (!ShoesBuff::dragTeammate() || !GameSession::instance) return;
    for (const GameSession::Figure& f : GameSession::instance->teamMates)
        if (GameObject* mate = f.get()) DragPlayerDestination::create(*mate);
}

GameObject* PutPlayer::makePlayer(const char* name, bool isFriend, FirstStateKind state) {
    FigureTraits traits{name, isFriend, false, looks_++};
    GameObject* figure = KickFigure::player(traits, gameObject().parent());
    // The state goes through the constructor because FirstState::awake() already reads it.
    figure->addComponent<FirstState>(state);
    players.emplace_back(figure);
    return figure;
}

GameObject* PutPlayer::makeDummy(glm::vec3 at) {
    GameObject* dummy =
        FigureBuilder::build({"dummy", false, false, looks_++}, gameObject().parent());
    // Dummies go into neither players nor the session's enemeys. FirstState finds no BasePlayer on
    // them and so keeps them in the wall pose.
    dummy->setTag("model");
    dummy->addComponent<PlayerModel>();
    dummy->addComponent<FirstState>(FirstStateKind::PlayerWallAI);
    dummy->transform().setPosition(at);
    FigureTurn::faceBall(*dummy, ballPos());
    return dummy;
}

void PutPlayer::addTeamMate(GameObject& figure) {
    GameSession::instance->teamMates.emplace_back(&figure);
    GameSession::instance->teamMatesAndBall.emplace_back(&figure);
}

void PutPlayer::addEnemey(GameObject& figure) {
    GameSession::instance->enemeys.emplace_back(&figure);
}

// The order of the tests decides. A dribble level wins over a resting ball, and a ball that
// doesn't come is dribbled into the shot. For a coming ball, challenge levels alternate: level 7
// gives DirectShootAI, level 8 gives RunToShootAI unless it has a wall. Other modes draw with even
// odds, and there too a wall forces DirectShootAI.
FirstStateKind PutPlayer::kickerState(const LevelData& level) {
    if (level.isDribble()) return FirstStateKind::DribblingAI;
    if (level.isBallStatic()) return FirstStateKind::FreeKickAI;
    if (level.ballComeTime == 0.0f) return FirstStateKind::DribbleKickAI;
    bool meet = false;
    if (GameSession::mode == GameMode::CHALLANGE) {
        meet = level.level % 2 == 1;
    } else {
        Randomor draw(Randomor::randomSeed());
        meet = draw.random() >= 0.5f;
    }
    if (meet || level.playerWallNum != 0) return FirstStateKind::DirectShootAI;
    return FirstStateKind::RunToShootAI;
}

void PutPlayer::putFreeKicker() {
    GameObject* kicker = makePlayer("kicker", true, kickerState(level()));
    // His first state walks him to the ball; until it does he waits beside it.
    const glm::vec3 b = ballPos();
    // He stands on the line from goal to ball, 1.2 behind the ball: with the ball at the origin
    // and the goal along +z, that is z -1.2.
    const glm::vec3 d = FigureTurn::flatDirection(b, doorPos());
    kicker->transform().setPosition(glm::vec3(b.x, 0.0f, b.z) - d * 1.2f);
    FigureTurn::faceBall(*kicker, b);
    addTeamMate(*kicker);
}

// Finds the place of one wall figure, shifted by across along the wall and by a random jitter
// along d. Empty when the place is too close to the goal line.
std::optional<glm::vec3> PutPlayer::wallSpot(glm::vec3 base, glm::vec3 d, float across,
                                             float jitter) const {
    // This is d turned by a quarter on the pitch: for d = (0, 0, 1) it is (1, 0, 0).
    const glm::vec3 side(d.z, 0.0f, -d.x);
    glm::vec3 at = base + side * across + d * Random::range(-jitter, jitter);
    at.y = 0.0f;
    // Such a spot is dropped, not moved, so a wall close to the goal can have fewer figures than
    // the level asks for.
    if (at.z >= doorPos().z - kInFrontOfLine) return std::nullopt;
    return at;
}

void PutPlayer::putWall(int num) {
    const glm::vec3 b = ballPos();
    const glm::vec3 d = FigureTurn::flatDirection(b, doorPos());
    const glm::vec3 base = glm::vec3(b.x, 0.0f, b.z) + d * KickPitch::kWallDistance;
    // The index of the wall player who may avoid the ball, drawn round the middle and kept from
    // going below 0. With 4 players a draw of -1 gives index 1.
    const int e = std::max(0, Random::between(-2, 2) + num / 2);
    const float width = 2.0f * KickPhysics::kPlayerRadius * kWallSpacing;
    for (int i = 0; i < num; ++i) {
        const auto at =
            wallSpot(base, d, width * (static_cast<float>(i) - num * 0.5f), kWallJitter);
        // A dropped spot still uses up its index, so the others keep their places.
        if (!at) continue;
        GameObject* w = makePlayer("wall", false, FirstStateKind::PlayerWallAI);
        w->transform().setPosition(*at);
        // FirstState passes this on in start(), so setting it after makePlayer() is early enough.
        w->getComponent<FirstState>()->avoidBall = i == e && ShoesBuff::avoidBall();
        addEnemey(*w);
    }
}

void PutPlayer::putPlayerModelWall(int num) {
    const glm::vec3 b(ballPos().x, 0.0f, ballPos().z);
    glm::vec3 target = doorPos();
    float along = KickPitch::kWallDistance;
    // In a pass level the dummies block the way to the first friend instead of the goal. They
    // stand 35 to 65 percent along it: for a friend 20 m away, 7 to 13 m from the ball.
    if (level().isPass() && !level().friends.empty()) {
        target = cam()->ratioToPos(level().friends.front());
        along = glm::distance(b, glm::vec3(target.x, 0.0f, target.z)) * Random::range(0.35f, 0.65f);
    }
    const glm::vec3 d = FigureTurn::flatDirection(b, target);
    const glm::vec3 base = b + d * along;
    const float width = 2.0f * KickPhysics::kDummyRadius * kDummySpacing;
    for (int i = 0; i < num; ++i)
        if (const auto at =
                wallSpot(base, d, width * (static_cast<float>(i) - num * 0.5f), kDummyJitter))
            makeDummy(*at);
}

void PutPlayer::putCornorPlayer() {
    const bool left = level().camType == CamType::LEFT_CORNOR;
    GameObject* p = makePlayer("postDefender", false, FirstStateKind::PlayerStandNearPostAI);
    // The post at negative x for the left corner camera, otherwise the one at positive x, and 0.85
    // out from the line into the pitch.
    p->transform().setPosition(doorPos() +
                               glm::vec3(left ? -kNearPostX : kNearPostX, 0.0f, -kNearPostOut));
    addEnemey(*p);
    // The turn is worked out from the figure's position, so he must be placed first.
    FigureTurn::faceBall(*p, ballPos());
}

// Works in the level's ratio units, with the goal at the origin. He may run when an opponent is at
// least as near the goal in z and none within 0.5 of him stands in his way. From (0, 0, 0.6), an
// opponent at (0.1, 0, 0.3) is about 18 degrees off the line to goal and stops the run; one at
// (0.4, 0, 0.5) is about 76 degrees off and allows it.
bool PutPlayer::canMoveForwardInShootMode(glm::vec3 p) const {
    if (!level().isNormal() || p.z < kForwardRunDepth) return false;
    bool behind = false;
    for (const glm::vec3& q : level().enemeys) {
        if (q.z <= p.z) behind = true;
        const glm::vec3 toQ = q - p;
        if (glm::length(toQ) >= kMarkedNear) continue;
        const glm::vec3 toGoal = -p;
        // Two points in the same place give no angle, and the division below would be by zero.
        if (glm::length(toGoal) == 0.0f || glm::length(toQ) == 0.0f) return false;
        const float cosA = glm::dot(toQ, toGoal) / (glm::length(toQ) * glm::length(toGoal));
        // Rounding can take the cosine just past 1, where acos gives NaN. The comparison would
        // then be false and an opponent straight ahead would be missed.
        if (glm::degrees(std::acos(std::clamp(cosA, -1.0f, 1.0f))) < kMarkedAngle) return false;
    }
    return behind;
}

bool PutPlayer::canMoveForwardInSideLine(glm::vec3 p) const {
    return level().isCornorCam() && p.z >= kSideLineRunDepth;
}

void PutPlayer::putTeamMate() {
    if (level().isDribble()) return;
    for (const glm::vec3& p : level().friends) {
        // With a resting ball nobody gets the forward run, whatever his place.
        const bool forward = !level().isBallStatic() &&
                             (canMoveForwardInShootMode(p) || canMoveForwardInSideLine(p));
        GameObject* f = makePlayer(
            "teamMate", true,
            forward ? FirstStateKind::FriendPlayerMoveForwardAI : FirstStateKind::FriendPlayerAI);
        // The level's ratio is stored, not the world position that is set below.
        if (forward) f->getComponent<FirstState>()->posRatio = p;
        addTeamMate(*f);
        f->transform().setPosition(cam()->ratioToPos(p));
        FigureTurn::faceBallRandomly(*f, ballPos());
    }
}

void PutPlayer::putEnemey() {
    if (level().isDribble()) return;
    GameObject* keeper = InitScene::instance ? InitScene::instance->keeper.get() : nullptr;
    for (const glm::vec3& q : level().enemeys) {
        GameObject* e = makePlayer("defender", false, FirstStateKind::EnemeyPlayerInitAI);
        glm::vec3 at = cam()->ratioToPos(q);
        if (keeper && keeper->activeInHierarchy()) {
            const glm::vec3 k = keeper->transform().position();
            // He is pushed sideways, away from the keeper: with the keeper at x 0, a defender at
            // -0.4 goes to -1.9, and one at exactly 0 goes to 1.5.
            if (glm::distance(at, k) < kKeeperRoom) at.x += at.x < k.x ? -kKeeperRoom : kKeeperRoom;
        }
        at.y += kDefenderLift;
        e->transform().setPosition(at);
        FigureTurn::faceBallRandomly(*e, ballPos());
        addEnemey(*e);
    }
}

void PutPlayer::putPlayerModel() {
    if (level().isDribble()) return;
    for (const glm::vec3& q : level().enemeys) makeDummy(cam()->ratioToPos(q));
}

// Marks the teammate furthest from the ball as the pass target; at equal distance the later one
// wins. Entries whose figure is gone are passed over.
void PutPlayer::putPassTargetHint() {
    const auto& mates = GameSession::instance->teamMates;
    if (mates.empty()) return;
    size_t pick = 0;
    float far = -1.0f;
    for (size_t i = 0; i < mates.size(); ++i) {
        if (!mates[i]) continue;
        const float dist = glm::distance(mates[i]->transform().position(), ballPos());
        if (dist >= far) far = dist, pick = i;
    }
    // Entry 0 is the kicker himself, so the last entry is taken in his place.
    if (pick == 0) pick = mates.size() - 1;
    GameObject* target = mates[pick].get();
    if (!target) return;
    PassBallTarget::create(*target);
    target->addComponent<TargetPlayerFlag>();
}

void PutPlayer::putShootTargetHint() {
    const auto& mates = GameSession::instance->teamMates;
    std::vector<glm::vec3> places;
    places.reserve(mates.size());
    // A missing figure gets a zero place and isn't left out, because the index that comes back is
    // used on mates and both lists must stay in step.
    for (const auto& m : mates) places.push_back(m ? m->transform().position() : glm::vec3(0.0f));
    const auto choice = ShootTargetChoice::choose(level(), places);
    if (!choice) return;
    GameObject* target = mates[static_cast<size_t>(choice->index)].get();
    if (!target) return;
    auto* flag = target->addComponent<TargetPlayerFlag>();
    // The flag is set on the target in either case; the visible marker depends on the choice.
    if (choice->showMarker) ShootBallTarget::create(*target);
    flag->hitBall = choice->hitBallAtOnce;
}

}  // namespace brv
