/*
 * Turns a figure on the pitch toward the ball from the x and z differences alone, so a ball higher
 * or lower than the figure doesn't tilt it.
 */
#include "kick/setup/FigureTurn.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "base/random/Randomor.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

namespace {
constexpr float kSamePlace = 0.00001f;
constexpr float kMaxExtraTurn = 50.0f;  // degrees
}  // namespace

glm::vec3 FigureTurn::flatDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d(to.x - from.x, 0.0f, to.z - from.z);
    const float len = glm::length(d);
    return len > kSamePlace ? d / len : glm::vec3(0.0f);
}

void FigureTurn::faceBall(GameObject& figure, glm::vec3 ball) {
    const glm::vec3 d = flatDirection(figure.transform().position(), ball);
    // With no direction to look along, the figure keeps the turn it had.
    if (d == glm::vec3(0.0f)) return;
    figure.transform().setRotation(Transform::lookRotation(d));
}

void FigureTurn::faceBallRandomly(GameObject& figure, glm::vec3 ball) {
    faceBall(figure, ball);
    // A ball at x -3, z 10 gives the seed 13, as does one at x 3.
    Randomor draw(std::abs(ball.z) + std::abs(ball.x));
    figure.transform().rotate({0.0f, draw.Range(-kMaxExtraTurn, kMaxExtraTurn), 0.0f});
}

}  // namespace brv
