/*
 * Draws a fading ribbon behind a fast ball. update records positions with their times and drops
 * the old ones, and draw spreads a fixed set of line segments over what is left. The lines live
 * outside the tail object, so disabling or destroying the tail has to hide or destroy them
 * explicitly.
 */
#include "kick/effects/BallTrail.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/effects/LineRender.hpp"

namespace brv {

BallTrail* BallTrail::attach(GameObject& ball) {
    GameObject* tail = GameObject::create("tail", &ball);
    auto* trail = tail->addComponent<BallTrail>();
    // Left inactive, so no trail shows until a caller activates the tail.
    tail->setActive(false);
    return trail;
}

void BallTrail::start() {
    // The ribbon lies in the world beside the ball, not under its scale.
    GameObject* ball = gameObject().parent();
    GameObject* scene = ball ? ball->parent() : nullptr;
    for (int i = 0; i < kSegments; ++i) {
        LineRender* line = LineRender::create("ballTrail", scene);
        line->show(false);
        segments_.emplace_back(line);
    }
}

void BallTrail::update() {
    GameObject* ball = gameObject().parent();
    if (!ball) return;
    const double now = engine().clock().time;
    const auto* body = ball->getComponent<Rigidbody>();
    const bool fast = body && glm::length(body->velocity()) > kMinSpeed;
    // A slow ball adds no points while old ones still expire, so the ribbon shortens from its far
    // end instead of vanishing at once.
    if (fast) history_.push_back({ball->transform().position(), now});
    while (!history_.empty() && now - history_.front().time > kSeconds) history_.pop_front();
    draw();
}

void BallTrail::draw() {
    // Newest first: segment 0 touches the ball.
    const int points = static_cast<int>(history_.size());
    for (int i = 0; i < kSegments; ++i) {
        LineRender* line = segments_[i].get();
        if (!line) continue;
        // Neighbouring segments share a point. With 11 points and 5 segments, the first runs from
        // index 10 to 8 and the last from 2 to 0.
        const int a = points - 1 - i * (points - 1) / kSegments;
        const int b = points - 1 - (i + 1) * (points - 1) / kSegments;
        // With fewer steps than segments some get a equal to b and are hidden: 3 points over 5
        // segments show just two.
        const bool on = points >= 2 && a > b && b >= 0;
        line->show(on);
        if (!on) continue;
        const float near = 1.0f - static_cast<float>(i) / kSegments;
        const float far = 1.0f - static_cast<float>(i + 1) / kSegments;
        line->setPositions(history_[a].at, history_[b].at);
        line->setWidth(kWidth * near);
        line->setColors({1.0f, 1.0f, 1.0f, kAlpha * near}, {1.0f, 1.0f, 1.0f, kAlpha * far});
    }
}

int BallTrail::shownSegments() const {
    int n = 0;
    for (const auto& s : segments_)
        if (s && s->shown()) ++n;
    return n;
}

void BallTrail::onDisable() {
    // Without this, re-enabling the tail soon after could draw a line from the old place to the
    // new one.
    history_.clear();
    for (auto& s : segments_)
        if (LineRender* line = s.get()) line->show(false);
}

void BallTrail::onDestroy() {
    for (auto& s : segments_)
        if (LineRender* line = s.get()) engine().destroy(&line->gameObject());
}

}  // namespace brv
