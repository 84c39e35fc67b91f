// The pass-layout markers: one per grid cell, the ball, teammates and opponents coloured and the
// rest invisible, and every press replacing the last layout's markers by new ones.
#include <gtest/gtest.h>

#include <set>

#include "SceneTestSupport.hpp"
#include "debug/scenes/TestPos.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/level/PlayerPosForPass.hpp"

namespace brv::test {
namespace {

constexpr const char* kMarker = "ui/Marker";

class PassLayoutMarkers : public ::testing::Test {
protected:
    PassLayoutMarkers() {
        auto ui = std::make_unique<MemoryUiBackend>();
        ui->addTemplate(kMarker, MemoryTemplate{"Marker"});
        ui->addTemplate("ui/Field", MemoryTemplate{"Field"});
        engine.setUi(std::move(ui));
        pos = UiElement::instantiate("ui/Field")->addComponent<TestPos>();
        pos->gridTemplate = kMarker;
        engine.step();
    }

    // How many markers show each colour.
    std::map<std::string, int> colours() const {
        std::map<std::string, int> seen;
        for (const auto& marker : pos->objList) {
            const auto c = std::get<glm::vec4>(marker->getComponent<UiElement>()->get("color"));
            const char* name = c.a == 0.0f                  ? "hidden"
                               : c == glm::vec4(1, 1, 1, 1) ? "ball"
                               : c == glm::vec4(0, 1, 0, 1) ? "teammate"
                               : c == glm::vec4(1, 0, 0, 1) ? "opponent"
                                                            : "other";
            ++seen[name];
        }
        return seen;
    }

    Engine engine;
    TestPos* pos = nullptr;
};

TEST_F(PassLayoutMarkers, OneMarkerACellWithTheFiguresColoured) {
    const auto cells = size_t(PlayerPosForPass::kBounds.numW * PlayerPosForPass::kBounds.numH);
    ASSERT_EQ(pos->objList.size(), cells);
    auto seen = colours();
    EXPECT_EQ(seen["ball"], 1);
    EXPECT_EQ(seen["teammate"], TestPos::kTeammates);
    EXPECT_EQ(seen["opponent"], TestPos::kOpponents);
    EXPECT_EQ(seen["hidden"], int(cells) - 1 - TestPos::kTeammates - TestPos::kOpponents);
    // Cell ratios become offsets from the field's centre: x across the width, z down from the
    // top edge (a z of 0.5 is the centre), at 0.8 of the marker's size.
    const auto& first = *pos->objList.front()->getComponent<UiElement>();
    EXPECT_EQ(first.scale(), glm::vec2(TestPos::kMarkerScale));
    const glm::vec3 cell = PosGrid::build(PlayerPosForPass::kBounds).front().pos;
    EXPECT_FLOAT_EQ(first.offset().x, cell.x * 360.0f);
    EXPECT_FLOAT_EQ(first.offset().y, 640.0f - cell.z * 1280.0f);
}

TEST_F(PassLayoutMarkers, SpaceAndAPressEachReplaceTheMarkers) {
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press == 0 ? "Space" : "pointer");
        const auto before = pos->objList;
        if (press == 0) {
            pressKey(engine, Key::Space);
        } else {
            engine.input().pointerDown(0, {100, 100});
            engine.step();
            engine.input().pointerUp(0, {100, 100});
            engine.step();
        }
        for (const auto& old : before) EXPECT_FALSE(old) << "the last layout's markers are gone";
        ASSERT_EQ(pos->objList.size(), before.size());
        EXPECT_EQ(engine.findObjectsOfType<UiElement>().size(), before.size() + 1);
        EXPECT_EQ(colours()["ball"], 1);
    }
}

}  // namespace
}  // namespace brv::test
