/*
 * Rebuilds a set of UI markers from a freshly computed pass layout, once at start and again on a
 * Space or pointer press. Markers are created hidden, one per cell, and the layout's ball, friend
 * and opponent cells then find theirs by cell index, so objList has to stay in cell order.
 */
#include "debug/scenes/TestPos.hpp"

#include <glm/vec4.hpp>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/level/PlayerPosForPass.hpp"

namespace brv {

namespace {

constexpr glm::vec4 kHidden{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kBall{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTeammate{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOpponent{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void TestPos::start() {
    rebuild();
    finish();
}

void TestPos::update() {
    const Input& input = engine().input();
    if (input.keyPressed(Key::Space) || input.pointerPressed()) rebuild();
}

void TestPos::rebuild() {
    // A handle whose marker is already gone gives null and is skipped.
    for (const Handle<GameObject>& marker : objList)
        if (GameObject* m = marker.get()) engine().destroy(m);
    objList.clear();
    LevelData data;
    const PlayerPosForPass layout(kTeammates, kOpponents, data, kDifficulty);
    for (const PosGrid& cell : layout.cells()) {
        GameObject* marker = makeMarker(cell.pos);
        if (!marker) return;  // the template is missing: the error is logged once
        objList.emplace_back(marker);
    }
    colour(layout);
}

GameObject* TestPos::makeMarker(const glm::vec3& cellPos) {
    GameObject* marker = UiElement::instantiate(gridTemplate, &gameObject());
    if (!marker) return nullptr;
    auto* element = marker->getComponent<UiElement>();
    // Offsets count from the middle of the panel. At 720 by 1280, a cell at x 0.5, z 0.25 lands at
    // (180, 320); z 0.5 gives height 0 and a larger z goes below it.
    element->setOffset(
        {cellPos.x * screenWidth * 0.5f, -(cellPos.z * screenHeight - screenHeight * 0.5f)});
    element->setScale(kMarkerScale);
    element->set("color", kHidden);
    return marker;
}

void TestPos::colour(const PlayerPosForPass& layout) {
    const auto paint = [this](const PosGrid& cell, glm::vec4 rgba) {
        // A negative index turns into a huge size_t, so the bounds check catches it as well.
        const auto at = size_t(cell.index);
        if (at >= objList.size() || !objList[at]) {
            log::error("pass layout cell {} has no marker", cell.index);
            return;
        }
        objList[at]->getComponent<UiElement>()->set("color", rgba);
    };
    // Later paints win: a cell that is also in one of the lists below ends in that list's colour.
    paint(layout.ballCell(), kBall);
    for (const PosGrid& cell : layout.friendCells()) paint(cell, kTeammate);
    for (const PosGrid& cell : layout.enemeyCells()) paint(cell, kOpponent);
}

}  // namespace brv
