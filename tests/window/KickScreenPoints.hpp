#pragma once
// Where the kick scene's things lie on the screen, in the layout points UiDriver and Input use
// (the renderer's pixels scaled to the stage), seen through the scene's active camera.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv::test {

inline glm::vec2 kickPixelsToPoints(Engine& engine, glm::vec2 pixels) {
    const glm::vec2 view = engine.render().viewSize();
    return pixels * glm::vec2(engine.input().screenWidth(), engine.input().screenHeight()) / view;
}

inline glm::vec2 onKickScreen(Engine& engine, glm::vec3 world) {
    Camera* cam = InitScene::instance->enableCam()->camera();
    return kickPixelsToPoints(engine, glm::vec2(cam->worldToScreenPoint(world)));
}

inline glm::vec2 ballOnKickScreen(Engine& engine) {
    return onKickScreen(engine, InitScene::instance->ball->transform().position());
}

}  // namespace brv::test
