#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/Resources.hpp"
#include "kick/stadium/BallBuilder.hpp"
#include "kick/stadium/PitchGround.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/KitBook.hpp"
#include "kick/visual/PoseLibrary.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

TEST(PoseLibrary, EveryNameInItsFixedOrderWithFramesAndAPositiveInterval) {
    const auto& names = PoseLibrary::names();
    ASSERT_EQ(names.size(), 94u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 94u);
    EXPECT_EQ(names.front(), "stand");
    EXPECT_EQ(names[*PoseLibrary::indexOf("fly1")], "fly1");
    EXPECT_EQ(*PoseLibrary::indexOf("fly1"), 54);
    EXPECT_EQ(names.back(), "disappoint5");
    const auto& all = PoseLibrary::animations();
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
        int last = static_cast<int>(PoseLibrary::animations()[a].frames.size()) - 1;
        EXPECT_LT(PoseLibrary::frame(a, last).rig.tiltDegrees(), 20.0f) << name;
    }
    const auto& stand = PoseLibrary::frame(0, 0).rig;
    EXPECT_NEAR(std::min(stand.footCentre(true).y, stand.footCentre(false).y), 0.04f, 0.03f);
    EXPECT_NEAR(stand.headCentre().y, 1.72f, 0.08f);
}

TEST(KitBook, EveryKitDressesAllTenParts) {
    Resources::install(std::make_unique<FolderResources>(std::getenv("BRV_ASSETS")));
    const KitBook& book = KitBook::shared();
    auto ids = book.kitIds();
    EXPECT_EQ(ids.size(), 53u);  // the keeper's, 32 clubs, 20 nations
    for (int id : ids)
        for (const char* part : ClothManager::parts)
            EXPECT_TRUE(
                book.find("clothes/" + std::to_string(id) + "/" + ClothManager::GetMatName(part)))
                << id << " " << part;
    EXPECT_TRUE(book.find(KitBook::kFallback));
    EXPECT_FALSE(book.kit(0)->shirt == book.kit(1)->shirt);
}

struct SceneFixture : testing::Test {
    void SetUp() override {
        Resources::install(std::make_unique<FolderResources>(std::getenv("BRV_ASSETS")));
        engine.setRender(std::make_unique<NullRenderBackend>());
    }
    Engine engine;
};

TEST_F(SceneFixture, AFigureHasItsBodyAnimationsAndDressedParts) {
    KitChoice::current() = {};
    KitChoice::current().enemyKit = 6;
    GameObject* f = FigureBuilder::build({"defender", false, false, 3});
    GameObject* keeper = FigureBuilder::build({"keeper", false, true, 4});
    engine.step();
    auto* ani = f->find("body")->getComponent<SimpleAni>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->aniList.size(), 94u);
    EXPECT_NE(f->find("body/pick_low/0/holdPoint"), nullptr);
    EXPECT_NE(f->find("body/shoot_middle/5/body"), nullptr);
    EXPECT_EQ(f->find("model")->getComponent<ClothManager>()->clothID, 6);
    EXPECT_EQ(keeper->find("model")->getComponent<ClothManager>()->clothID, 0);
    auto shirt = f->find("model/body")->getComponent<MeshRenderer>()->material();
    EXPECT_EQ(shirt.texture, "clothes/6/body");

    ani->playAni("run", true);
    EXPECT_EQ(ani->currentAniName(), "run");
    ani->playAni("no such pose");
    EXPECT_EQ(ani->currentAniName(), "run");
    bool done = false;
    ani->playAni("land", false, [&] { done = true; });
    engine.runFor(0.2f);
    EXPECT_FALSE(done);
    engine.runFor(0.3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(ani->currentFrame(), 3);
    EXPECT_EQ(ani->getCurrentAniObj(), f->find("body/land/2"));
    EXPECT_EQ(ani->getCurrentAniParentObj(), f->find("body/land"));
}

TEST_F(SceneFixture, TheStadiumBuildsWithTheChosenSurfaceAndTheThirdAsFallback) {
    GameObject* s = StadiumBuilder::build(9);
    BallBuilder::build();
    engine.step();
    EXPECT_NE(s->find("pitch/ground/surface3"), nullptr);
    EXPECT_EQ(PitchGround::indexFor(1, 4), 0);
    EXPECT_EQ(PitchGround::indexFor(4, 4), 3);
    EXPECT_EQ(PitchGround::indexFor(0, 4), 2);
}

}  // namespace
}  // namespace brv
