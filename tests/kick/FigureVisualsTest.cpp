/*
 * Checks how a figure gets its looks, from pose clips, kits and meshes to the built figure that
 * joins them. The pose tests read PoseLibrary's tables and measure the posed rig without an
 * engine, while the scene tests build figures through FigureBuilder and step an engine so that
 * their components run. Which kit is worn comes from statics (LeagueClothesSession,
 * GameSession::isReplay, ReplayKits) that outlast a test, so a test that expects a chosen kit sets
 * it before it builds or asks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/Resources.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/stadium/BallBuilder.hpp"
#include "kick/stadium/PitchGround.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/FigureLook.hpp"
#include "kick/visual/FigureMeshes.hpp"
#include "kick/visual/KitBook.hpp"
#include "kick/visual/PoseLibrary.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "support/AssetsDir.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

TEST(PoseLibrary, EveryNameInItsFixedOrderWithFramesAndAPositiveInterval) {
    const auto& names = PoseLibrary::names();
    ASSERT_EQ(names.size(), 94u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 94u);
    EXPECT_EQ(names.front(), "stand");
    EXPECT_EQ(names[*PoseLibrary::indexOf("fly1")], "fly1");
    // Pins a place in the middle too, because two names changing places there would leave the
    // count, the first and the last name as they were.
    EXPECT_EQ(*PoseLibrary::indexOf("fly1"), 54);
    EXPECT_EQ(names.back(), "disappoint5");
    const auto& all = PoseLibrary::animations();
    // The animations run parallel to the names, so that an index from indexOf is good for both
    // lists; the tests below rely on this.
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, names[i]);
        EXPECT_FALSE(all[i].frames.empty()) << all[i].name;
        EXPECT_GT(all[i].interval, 0.0f) << all[i].name;
    }
}

TEST(PoseLibrary, MirroredFramesSwapSides) {
    int run = *PoseLibrary::indexOf("shoot_middle");
    for (int f = 0; f < 3; ++f) {
        const auto& a = PoseLibrary::frame(run, f).rig;
        const auto& b = PoseLibrary::frame(run, f, true).rig;
        // Mirroring negates x and exchanges the feet: a right foot at (x, y, z) has to come back
        // as a left foot at (-x, y, z).
        glm::vec3 right = a.footCentre(false), mirroredLeft = b.footCentre(true);
        EXPECT_NEAR(right.x, -mirroredLeft.x, 1e-4f);
        EXPECT_NEAR(right.y, mirroredLeft.y, 1e-4f);
        EXPECT_NEAR(right.z, mirroredLeft.z, 1e-4f);
    }
}

TEST(PoseLibrary, CatchesAndControlsCarryAHoldPointNearTheBody) {
    for (const char* name : {"stopBall_top", "stopBall_tall", "stopBall_middle", "stopBall_low",
                             "pick_top", "pick_high", "pick_middle", "pick_low"}) {
        const auto& f = PoseLibrary::frame(*PoseLibrary::indexOf(name), 1);
        ASSERT_EQ(f.points.size(), 1u) << name;
        EXPECT_EQ(f.points[0].first, "holdPoint");
        glm::vec3 p = f.points[0].second;
        EXPECT_GT(p.y, 0.0f) << name;
        EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), 0.8f) << name;
    }
    // Higher controls hold the ball higher.
    auto height = [](const char* n) {
        return PoseLibrary::frame(*PoseLibrary::indexOf(n), 1).points[0].second.y;
    };
    EXPECT_GT(height("stopBall_top"), height("stopBall_tall"));
    EXPECT_GT(height("stopBall_tall"), height("stopBall_low"));
    EXPECT_GT(height("pick_top"), height("pick_low"));
}

// The keeper's body itself rolls over in a dive (to 88 degrees or more, tested with his
// states): a pose that tipped him as well would draw him upside down.
TEST(PoseLibrary, DivesStayAlongTheRollingBodyAndStandingPosesStayOnTheGround) {
    for (const char* name :
         {"fly2", "fly3", "fly4", "fly5", "fly2_end", "fly4_end", "jumpBack", "jumpBack_end"}) {
        int a = *PoseLibrary::indexOf(name);
        // The last frame is measured, the pose that the clip ends in.
        int last = static_cast<int>(PoseLibrary::animations()[a].frames.size()) - 1;
        EXPECT_LT(PoseLibrary::frame(a, last).rig.tiltDegrees(), 20.0f) << name;
    }
    const auto& stand = PoseLibrary::frame(0, 0).rig;
    EXPECT_NEAR(std::min(stand.footCentre(true).y, stand.footCentre(false).y), 0.04f, 0.03f);
    EXPECT_NEAR(stand.headCentre().y, 1.72f, 0.08f);
}

// The kicker's states release the ball this long after the shot's clip starts, with the ball
// where the control pose of the touch left it.
struct ShotRelease {
    const char* clip;
    float seconds;
    // The pose whose first frame gives the ball's place through its first point.
    const char* control;
    // The part that has to reach the ball. FootOverHead measures a foot as Foot does, but first
    // moves the ball behind him and lowers it by his lift.
    enum Striker { Foot, Head, FootOverHead } striker = Foot;
    float lift = 0.0f;  // how far his leap has lifted him by then, metres
};
// The overhead kick's leap (tested in the world with the kicker's states).
constexpr float kOverheadLift = 0.48f;
constexpr ShotRelease kShotReleases[] = {
    {"shoot_middle", 0.1f, "stopBall_middle"},
    {"shoot_light", 0.1f, "stopBall_low"},
    {"shoot_free", 0.15f, "stopBall_low"},
    {"shoot_low", 0.18f, "stopBall_low"},
    {"shoot_heel", 0.1f, "stopBall_middle"},
    {"shoot_heel", 0.15f, "stopBall_low"},  // the curled heel flick
    {"shoot_tall", 0.1f, "stopBall_tall"},
    {"shoot_top", 0.1f, "stopBall_top", ShotRelease::Head},
    // He turns his back on the ball he held in front of him, so it is behind his head.
    {"shoot_daogua", 0.1f, "stopBall_top", ShotRelease::FootOverHead, kOverheadLift},
};

// Gives the frame on show after the given time, which must lie within the clip because the index
// is not clamped. The small addition keeps a quotient that rounding left just under a whole number
// from falling to the frame before: 2.9999998 becomes 3.0009998 and gives 3, not 2.
int shownAt(int animation, float seconds) {
    return static_cast<int>(seconds / PoseLibrary::animations()[animation].interval + 1e-3f);
}

TEST(PoseLibrary, ShotsMeetTheBallWhereTheControlHeldItOnEitherSide) {
    for (const ShotRelease& r : kShotReleases) {
        SCOPED_TRACE(std::string(r.clip) + " from " + r.control);
        glm::vec3 ball = PoseLibrary::frame(*PoseLibrary::indexOf(r.control), 0).points[0].second;
        // A half turn about the upright axis negates x and z. The rig is measured from his own
        // origin, which the leap has raised, so the ball sinks by the lift: one held at 2.0 m lies
        // 1.52 m above an origin raised by 0.48 m.
        if (r.striker == ShotRelease::FootOverHead) ball = {-ball.x, ball.y - r.lift, -ball.z};
        const int a = *PoseLibrary::indexOf(r.clip);
        // The ball is not mirrored along with the clip, so the same point has to be within reach
        // of either foot.
        for (bool mirror : {false, true}) {
            // A mirrored clip kicks with the left foot.
            const PosedRig& hit = PoseLibrary::frame(a, shownAt(a, r.seconds), mirror).rig;
            const glm::vec3 striker =
                r.striker == ShotRelease::Head ? hit.headCentre() : hit.footCentre(mirror);
            // The centre distance less the radius is the gap to the ball's surface. It may be 5 cm
            // short of the ball or 5 cm into it.
            EXPECT_NEAR(glm::distance(striker, ball) - KickPhysics::kBallRadius, 0.0f, 0.05f)
                << "mirrored " << mirror;
        }
    }
}

TEST(PoseLibrary, DrivesSwingTheFootBackThenThroughToTheBall) {
    for (const char* clip : {"shoot_middle", "shoot_light", "shoot_free", "shoot_low"}) {
        SCOPED_TRACE(clip);
        // The search result is used without a check for the end, so a clip named above needs its
        // row in kShotReleases.
        const ShotRelease& r =
            *std::find_if(std::begin(kShotReleases), std::end(kShotReleases),
                          [&](const ShotRelease& s) { return std::string_view(s.clip) == clip; });
        const int a = *PoseLibrary::indexOf(clip);
        const int shown = shownAt(a, r.seconds);
        const PosedRig& hit = PoseLibrary::frame(a, shown).rig;
        // Needs a release at least one frame into the clip, or there is no frame before it.
        const PosedRig& before = PoseLibrary::frame(a, shown - 1).rig;
        // Swung back behind the standing foot, then through to about beside it: the boot
        // meets the back of the ball, which lies level with the standing foot.
        EXPECT_LT(before.footCentre(false).z - before.footCentre(true).z, -0.3f);
        // With the limit above, this makes the foot gain more than 15 cm on the standing foot
        // between two neighbouring frames.
        EXPECT_GT(hit.footCentre(false).z - hit.footCentre(true).z, -0.15f);
    }
}

TEST(KitBook, EveryKitDressesAllTenParts) {
    Resources::install(std::make_unique<FolderResources>(test::assetsDir()));
    const KitBook& book = KitBook::shared();
    auto ids = book.kitIds();
    EXPECT_EQ(ids.size(), 53u);  // the keeper's, 32 clubs, 20 nations
    // The key has the same form as the texture name a built figure shows, such as
    // "clothes/6/body", so a missing entry here would be a part without its picture.
    for (int id : ids)
        for (const char* part : ClothManager::parts)
            EXPECT_TRUE(
                book.find("clothes/" + std::to_string(id) + "/" + ClothManager::GetMatName(part)))
                << id << " " << part;
    EXPECT_TRUE(book.find(KitBook::kFallback));
    EXPECT_FALSE(book.kit(0)->shirt == book.kit(1)->shirt);
}

TEST(ClothManager, EachSideWearsItsChosenKitKeepersKitZeroAndReplaysTheirRecordedKits) {
    struct Case {
        int myKit, enemyKit;
        bool replay, isFriend, isKeeper;
        int wears;
    };
    // The rows fix what goes first: a keeper wears 0 whatever else holds, then a replay takes the
    // recorded kits, then live play takes the side's choice. A choice of 0 counts as none and
    // gives 1 for the own side and 2 for the other.
    const Case cases[] = {
        {7, 12, false, true, false, 7}, {7, 12, false, false, false, 12},
        {7, 12, false, false, true, 0}, {7, 12, true, true, false, 3},
        {7, 12, true, false, false, 4}, {7, 12, true, true, true, 0},
        {0, 0, false, true, false, 1},  // not chosen yet: the defaults, not the keeper's
        {0, 0, false, false, false, 2},
    };
    // Differs from the 7 and 12 chosen for live play, so the answer shows which source it came
    // from.
    ReplayKits::current() = {3, 4};
    for (const Case& c : cases) {
        LeagueClothesSession::myKit = c.myKit;
        LeagueClothesSession::enemeyKit = c.enemyKit;
        GameSession::isReplay = c.replay;
        EXPECT_EQ(ClothManager::kitFor(c.isFriend, c.isKeeper), c.wears)
            << c.myKit << " " << c.replay << c.isFriend << c.isKeeper;
    }
    // The flag is static and would otherwise keep the value of whichever row stands last, for the
    // tests that follow in this process.
    GameSession::isReplay = false;
}

// Keeps the meshes registered with it.
struct MeshRecorder : NullRenderBackend {
    std::map<std::string, MeshData> meshes;
    void registerMesh(const std::string& name, const MeshData& mesh) override {
        meshes[name] = mesh;
    }
};

TEST(FigureMeshes, OneShirtPictureRunsFromHemToCollarOverTheWholeTorso) {
    MeshRecorder render;
    FigureMeshes::registerWith(render);
    const MeshData& torso = render.meshes.at("fig/torso");
    float low = 1e9f, high = -1e9f;
    for (const auto& p : torso.positions) low = std::min(low, p.y), high = std::max(high, p.y);
    for (size_t i = 0; i < torso.positions.size(); ++i) {
        // A normal whose z is under 0.7 leans more than about 45 degrees away from straight ahead
        // or back, so it belongs to a side, the top or the bottom, whose picture coordinates are
        // not judged here.
        if (std::abs(torso.normals[i].z) < 0.7f) continue;  // front and back faces
        // The picture's v is 0 at the highest point and 1 at the lowest, so a vertex at half
        // height needs 0.5.
        float share = (high - torso.positions[i].y) / (high - low);
        EXPECT_NEAR(torso.uvs[i].y, share, 1e-4f) << torso.positions[i].y;
    }
}

// Each test gets a fixture and an engine of its own, with a renderer that draws nothing. The
// installed resources and the session's statics are not part of it and carry over.
struct SceneFixture : testing::Test {
    void SetUp() override {
        Resources::install(std::make_unique<FolderResources>(test::assetsDir()));
        engine.setRender(std::make_unique<NullRenderBackend>());
    }
    Engine engine;
};

TEST_F(SceneFixture, AFigureHasItsBodyAnimationsAndDressedParts) {
    LeagueClothesSession::enemeyKit = 6;
    GameObject* f = FigureBuilder::build({"defender", false, false, 3});
    GameObject* keeper = FigureBuilder::build({"keeper", false, true, 4});
    engine.step();
    auto* ani = f->find("body")->getComponent<SimpleAni>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->aniList.size(), 94u);
    // The figure's tree spells out clip, frame number and then point or part, so poses can be
    // found by path.
    EXPECT_NE(f->find("body/pick_low/0/holdPoint"), nullptr);
    EXPECT_NE(f->find("body/shoot_middle/5/body"), nullptr);
    EXPECT_EQ(f->find("model")->getComponent<ClothManager>()->clothID, 6);
    EXPECT_EQ(keeper->find("model")->getComponent<ClothManager>()->clothID, 0);
    auto shirt = f->find("model/body")->getComponent<MeshRenderer>()->material();
    EXPECT_EQ(shirt.texture, "clothes/6/body");

    ani->playAni("run", true);
    EXPECT_EQ(ani->currentAniName(), "run");
    // An unknown name must leave the running clip as it is.
    ani->playAni("no such pose");
    EXPECT_EQ(ani->currentAniName(), "run");
    bool done = false;
    ani->playAni("land", false, [&] { done = true; });
    engine.runFor(0.2f);
    EXPECT_FALSE(done);
    engine.runFor(0.3f);
    EXPECT_TRUE(done);
    // After the end the counter has run one past the frame still on show: it reads 3 while the
    // object is number 2.
    EXPECT_EQ(ani->currentFrame(), 3);
    EXPECT_EQ(ani->getCurrentAniObj(), f->find("body/land/2"));
    EXPECT_EQ(ani->getCurrentAniParentObj(), f->find("body/land"));
}

TEST_F(SceneFixture, AFigureDrawsNothingUntilItShowsAPoseThenDrawsItDressed) {
    LeagueClothesSession::myKit = 4;
    GameObject* f = FigureBuilder::build({"mate", true, false, 3});
    auto parts = [&] {
        std::vector<MeshRenderer*> out;
        for (const auto& piece : FigureMeshes::pieces())
            if (GameObject* o = f->find(std::string("model/") + piece.name))
                out.push_back(o->getComponent<MeshRenderer>());
        return out;
    };
    auto shown = [&] {
        int n = 0;
        for (MeshRenderer* m : parts()) n += m->enabled();
        return n;
    };
    // Building alone must show no piece, nor may a step without a clip; otherwise a figure would
    // appear unposed.
    EXPECT_EQ(shown(), 0) << "before the figure's first frame";
    engine.step();
    EXPECT_EQ(shown(), 0) << "no animation yet";
    f->find("body")->getComponent<SimpleAni>()->playAni("stand");
    engine.step();
    // A lower bound, as pieces() may list more than the dressed parts.
    EXPECT_GE(shown(), FigureMeshes::kDressedParts);
    EXPECT_EQ(f->find("model/body")->getComponent<MeshRenderer>()->material().texture,
              "clothes/4/body");
    // The head has been carried up by the pose, whose head centre lies near 1.72 m.
    EXPECT_GT(f->find("model/head")->transform().localPosition().y, 1.4f);
}

TEST_F(SceneFixture, AnUnknownKitIsReportedAndDressesEveryPartInTheWearersSkin) {
    GameObject* f = FigureBuilder::build({"mate", true, false, 3});
    auto* cloth = f->find("model")->getComponent<ClothManager>();
    test::LogCapture log;
    cloth->forceSetclothID(999);
    EXPECT_TRUE(log.hasError("no kit 999"));
    const glm::vec4 skin = f->getComponent<FigureLook>()->skin;
    for (const char* part : ClothManager::parts) {
        Material m =
            f->find(std::string("model/") + part)->getComponent<MeshRenderer>()->material();
        EXPECT_EQ(m.color, skin) << part;
        // Without a kit the plain colour has to show, so no picture may remain on the part.
        EXPECT_TRUE(m.texture.empty()) << part;
    }
}

TEST_F(SceneFixture, TheStadiumBuildsWithTheChosenSurfaceAndTheThirdAsFallback) {
    GameObject* s = StadiumBuilder::build(9);
    BallBuilder::build();
    engine.step();
    EXPECT_NE(s->find("pitch/ground/surface3"), nullptr);
    // Surfaces are numbered from 1, so 1 of 4 gives index 0 and 4 gives index 3. A number that
    // names none, such as 0, gives index 2, the third.
    EXPECT_EQ(PitchGround::indexFor(1, 4), 0);
    EXPECT_EQ(PitchGround::indexFor(4, 4), 3);
    EXPECT_EQ(PitchGround::indexFor(0, 4), 2);
}

}  // namespace
}  // namespace brv
