// The kick scene set up, without a window, for every kind of generated level: the level's camera
// is the one switched on, the ball lies on its spot, the figures stand where the level's ratios
// say, and nothing is not-a-number.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "BuiltKickScene.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ai/defender/PlayerWallAI.hpp"
#include "kick/ai/friend/FriendPlayerMoveForwardAI.hpp"
#include "kick/ai/keeper/KeeperPenaltyAI.hpp"
#include "kick/ai/kicker/DirectShootAI.hpp"
#include "kick/ai/kicker/DribbleKickAI.hpp"
#include "kick/ai/kicker/FreeKickAI.hpp"
#include "kick/ai/kicker/RunToShootAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/camera/SideCam.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/FirstState.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/setup/KickSceneBuilder.hpp"
#include "kick/setup/PutPlayer.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "kick/visual/FigureRig.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

using test::leagueCareer;

constexpr KickType kAllKinds[] = {KickType::NORMAL,   KickType::CORNOR,  KickType::SLIDELINE,
                                  KickType::FREEKICK, KickType::PENALTY, KickType::PASS,
                                  KickType::DRIBBLE};

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct SetUpScene {
    Engine engine;
    InitScene* init = nullptr;

    explicit SetUpScene(glm::vec2 view = {540.0f, 960.0f}) {
        auto render = std::make_unique<NullRenderBackend>();
        render->setViewSize(view);
        engine.setRender(std::move(render));
        KickSceneBuilder::build(engine);
        init = InitScene::instance;
        engine.runFrames(3);
    }
};

const LevelData& leagueLevel(KickType kind) {
    LevelDataCondition c;
    c.kickType = kind;
    LeagueLevelManager::generate(c);
    GameSession::mode = GameMode::LEAGUE;
    return *LeagueLevelManager::current();
}

void expectSetUp(const LevelData& l, SetUpScene& s, const std::string& name) {
    SCOPED_TRACE(name);
    ACam* cam = s.init->enableCam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam, s.init->camOf(l.camType));
    for (CamType other : {CamType::FORWARD, CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR,
                          CamType::LEFT_SIDE, CamType::RIGHT_SIDE}) {
        ACam* c = s.init->camOf(other);
        EXPECT_EQ(c->camera()->enabled(), c == cam);
        EXPECT_EQ(c->light->activeSelf(), c == cam);
    }
    if (l.isDribble()) {
        EXPECT_FLOAT_EQ(cam->camera()->orthographicSize(), 17.0f);
    }

    // Where the camera placed the ball: a dribbling kicker carries it in from his start.
    const glm::vec3 ball = GameSession::instance->realBallPos;
    const glm::vec3 door = KickPitch::kDoorPos;
    glm::vec3 spot = cam->ratioToPos(l.ballPos);
    if (l.isPenalty()) spot = {door.x, 0.0f, door.z - KickPitch::kPenaltySpot};
    if (l.isCornor()) {
        const float side = l.camType == CamType::LEFT_CORNOR ? -33.5f : 33.5f;
        spot = {door.x + side, 0.0f, door.z - 0.5f};
    }
    EXPECT_NEAR(ball.x, spot.x, 1e-3f);
    EXPECT_NEAR(ball.z, spot.z, 1e-3f);
    EXPECT_GT(ball.y, 0.0f);
    // A kicker who takes it where it lies steps up to it: it stays within a touch of its spot.
    // A ball that comes to him is still on its way; on a dribble level he runs off with it.
    const bool comes = !l.isBallStatic() && !l.isDribble() && l.ballComeTime > 0.0f;
    if (!comes && !l.isDribble() &&
        !s.init->putPlayer->players.front()->getComponent<DribbleKickAI>()) {
        EXPECT_NEAR(glm::distance(s.init->ball->transform().position(), ball), 0.0f, 0.05f);
    }

    const auto& mates = GameSession::instance->teamMates;
    ASSERT_EQ(mates.size(), l.isDribble() ? 1u : 1u + l.friends.size());
    // The user's player holds the ball in the shot state that fits how it reaches him.
    GameObject* kicker = mates.front().get();
    if (l.isBallStatic()) {
        EXPECT_NE(kicker->getComponent<FreeKickAI>(), nullptr);
    } else if (comes) {
        EXPECT_TRUE(kicker->getComponent<DirectShootAI>() || kicker->getComponent<RunToShootAI>());
    } else if (!l.isDribble()) {
        EXPECT_NE(kicker->getComponent<ShootAI>(), nullptr);
        EXPECT_EQ(GameSession::instance->HoldingBallTeamMate().get(), kicker);
    }
    ASSERT_NE(GameStatus::instance, nullptr);
    EXPECT_EQ(GameStatus::instance->teamMates.size(), mates.size());
    EXPECT_EQ(GameStatus::instance->enemeys.size(), GameSession::instance->enemeys.size());
    for (size_t i = 1; i < mates.size(); ++i) {
        const glm::vec3 at = cam->ratioToPos(l.friends[i - 1]);
        // A forward runner starts one second of his run back from his spot, and runs while a
        // ball comes in.
        const auto* runner = mates[i]->getComponent<FriendPlayerMoveForwardAI>();
        const float dis = glm::distance(mates[i]->transform().position(), at);
        if (runner && !runner->replaced())
            EXPECT_LE(dis, runner->_moveSpd + 1e-3f);
        else
            EXPECT_NEAR(dis, 0.0f, 1e-3f);
    }
    for (const auto& f : s.init->putPlayer->players) {
        ASSERT_TRUE(f);
        const glm::vec3 p = f->transform().position();
        EXPECT_TRUE(finite(p)) << f->name();
        EXPECT_LT(p.z, door.z) << f->name() << " behind the goal line";
    }
    if (GameObject* k = s.init->keeper.get()) {
        const glm::vec3 p = k->transform().position();
        EXPECT_TRUE(finite(p));
        EXPECT_LE(p.z, door.z - 0.5f + 1e-4f);
        EXPECT_LT(std::abs(p.x - door.x), 6.0f);
    }
    EXPECT_EQ(s.init->keeper.get() != nullptr, l.haveKeeper);
    EXPECT_TRUE(finite(glm::vec3(cam->getMinX(ball.z), cam->getMaxX(ball.z), cam->minZ())));
    EXPECT_LT(cam->getMinX(ball.z), ball.x) << "the ball starts in play";
    EXPECT_GT(cam->getMaxX(ball.z), ball.x);
}

TEST(KickSceneSetUp, EveryGeneratedKindSetsUpUnderItsCamera) {
    leagueCareer();
    std::set<CamType> cams;
    for (uint64_t seed = 1; seed <= 8; ++seed)
        for (KickType kind : kAllKinds) {
            Random::seed(seed * 104729u);
            const LevelData& l = leagueLevel(kind);
            cams.insert(l.camType);
            SetUpScene s;
            expectSetUp(
                l, s,
                "seed " + std::to_string(seed) + " kind " + std::to_string(static_cast<int>(kind)));
            if (testing::Test::HasFailure()) return;
        }
    EXPECT_EQ(cams.size(), 5u) << "every camera was tried";
}

// The set-up places the figures during the first frame, whose components start only in the
// next: they must still be posed and dressed in the picture drawn after that first frame.
TEST(KickSceneSetUp, TheIntroductionStandsAsOnThePhoneOnAWideWindowAndLaterLevelsFollowTheWindow) {
    GameSession::mode = GameMode::CHALLANGE;
    // Where the level's frame puts a point three tenths of the view's width right.
    const auto rightOf = [](int level, glm::vec2 view) {
        GameSession::setLevel(level);
        SetUpScene s(view);
        return s.init->enableCam()->frame().ratioToPos({0.3f, 0.0f, 0.7f});
    };
    constexpr glm::vec2 kPhone{540.0f, 960.0f}, kWide{600.0f, 800.0f};
    for (int level : {2, 4}) {  // the introduction's levels
        SCOPED_TRACE(level);
        const glm::vec3 phone = rightOf(level, kPhone);
        ASSERT_GT(std::abs(phone.x), 0.5f);
        EXPECT_NEAR(rightOf(level, kWide).x, phone.x, 1e-3f);
    }
    // A later level's frame follows the window's own shape (wider or narrower, as the camera's
    // settings fit it), not the phone's.
    constexpr int kLaterLevel = 7;
    EXPECT_GT(std::abs(rightOf(kLaterLevel, kWide).x - rightOf(kLaterLevel, kPhone).x), 0.5f);
    GameSession::setLevel(0);
}

TEST(KickSceneSetUp, ThePlacedFiguresAreInTheFirstPicture) {
    leagueCareer();
    for (KickType kind : {KickType::FREEKICK, KickType::NORMAL, KickType::PENALTY}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Random::seed(7);
        leagueLevel(kind);
        test::BuiltKickScene s;
        s.engine.step();
        std::vector<GameObject*> figures;
        for (const auto& f : InitScene::instance->putPlayer->players) figures.push_back(f.get());
        if (GameObject* k = InitScene::instance->keeper.get()) figures.push_back(k);
        ASSERT_GT(figures.size(), 1u);
        for (GameObject* f : figures) {
            auto* rig = f->find("model")->getComponent<FigureRig>();
            EXPECT_NE(rig->shownFrame(), nullptr) << f->name();
            auto* torso = f->find("model/body")->getComponent<MeshRenderer>();
            EXPECT_TRUE(torso->enabled()) << f->name();
        }
    }
}

// The ratio frame is computed from the camera's pose; it must be the ground the drawn view shows.
TEST(KickSceneSetUp, EachCamerasGroundIsWhatItsViewportRaysMeet) {
    leagueCareer();
    Random::seed(5);
    leagueLevel(KickType::NORMAL);
    SetUpScene s;
    for (CamType type : {CamType::FORWARD, CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR,
                         CamType::LEFT_SIDE, CamType::RIGHT_SIDE}) {
        ACam* cam = s.init->camOf(type);
        for (glm::vec2 v : {glm::vec2(0.0f, 0.0f), glm::vec2(0.3f, 0.8f), glm::vec2(1.0f, 1.0f)}) {
            const Ray ray = cam->camera()->viewportPointToRay(v);
            const glm::vec3 hit = ray.pointAt(-ray.origin.y / ray.direction.y);
            EXPECT_NEAR(glm::distance(hit, cam->ground(v.x, v.y)), 0.0f, 1e-2f)
                << static_cast<int>(type) << " at " << v.x << "," << v.y;
        }
    }
}

TEST(KickSceneSetUp, APenaltyKeeperStandsOnHisLineWithThePenaltyState) {
    leagueCareer();
    Random::seed(3);
    const LevelData& l = leagueLevel(KickType::PENALTY);
    ASSERT_TRUE(l.haveKeeper);
    SetUpScene s;
    GameObject* k = s.init->keeper.get();
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(
        glm::distance(k->transform().position(), KickPitch::kDoorPos - glm::vec3(0, 0, 1.3f)), 0.0f,
        1e-4f);
    EXPECT_EQ(k->getComponent<FirstState>()->kind, FirstStateKind::KeeperPenaltyAI);
    EXPECT_NE(k->getComponent<KeeperPenaltyAI>(), nullptr) << "and his state runs";
    const SimpleAni* ani = k->find("body")->getComponent<SimpleAni>();
    EXPECT_EQ(ani->currentAniName(), "stand") << "he waits in his resting pose";
    EXPECT_NE(ani->getCurrentAniObj(), nullptr);
}

TEST(KickSceneSetUp, AFreeKickWallStandsAcrossTheLineToGoalAndTheTargetIsTheKicker) {
    leagueCareer();
    Random::seed(11);
    const LevelData& l = leagueLevel(KickType::FREEKICK);
    ASSERT_GT(l.playerWallNum, 0);
    SetUpScene s;
    const glm::vec3 ball = s.init->ball->transform().position();
    const auto& wall = GameSession::instance->enemeys;
    ASSERT_FALSE(wall.empty());
    for (const auto& w : wall) {
        if (w->getComponent<FirstState>()->kind != FirstStateKind::PlayerWallAI) continue;
        const glm::vec3 p = w->transform().position();
        const glm::vec3 toGoal = glm::normalize(KickPitch::kDoorPos - glm::vec3(ball.x, 0, ball.z));
        EXPECT_NEAR(glm::dot(p - glm::vec3(ball.x, 0, ball.z), toGoal), 9.15f, 0.11f);
    }
    s.engine.runFrames(4);  // the hints wait 0.03 s
    auto* flag = GameSession::instance->teamMates.front()->getComponent<TargetPlayerFlag>();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->hitBall);
    for (const auto& w : wall) {
        if (w->getComponent<FirstState>()->kind == FirstStateKind::PlayerWallAI) {
            EXPECT_NE(w->getComponent<PlayerWallAI>(), nullptr) << "the wall's state runs";
        }
    }
}

TEST(KickSceneSetUp, SideCameraBoundsSlantByItsTurn) {
    leagueCareer();
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Random::seed(seed);
        const LevelData& l = leagueLevel(KickType::NORMAL);
        if (l.camType != CamType::LEFT_SIDE) continue;
        SetUpScene s;
        auto* cam = static_cast<SideCam*>(s.init->enableCam());
        const float z0 = cam->referPos().z;
        const float t = std::tan(glm::radians(20.0f));
        EXPECT_NEAR(cam->getMaxX(z0 - 10.0f), cam->getMaxX(z0) - 10.0f * t, 1e-3f);
        EXPECT_NEAR(cam->getMinX(z0 - 10.0f), cam->getMinX(z0) - 10.0f * t, 1e-3f);
        return;
    }
    FAIL() << "no left side camera level drawn";
}

}  // namespace
}  // namespace brv
