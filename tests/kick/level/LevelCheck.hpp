#pragma once
// Where a generated level puts its figures on the pitch under the cameras at rest, and the
// checks every generated level must pass: numbers, the pitch, the view, no two figures on one
// spot.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "kick/camera/GroundView.hpp"
#include "kick/level/LevelData.hpp"

namespace brv::test {

inline constexpr float kFigureGap = 1.0f;  // metres: two bodies side by side

struct Placed {
    std::string what;
    glm::vec3 ratio;
    glm::vec3 world;
};

// How far pass and dribble cameras move back from their resting z, nearest or farthest.
inline float passBacking(CamType cam, bool far) {
    using namespace KickPitch;
    if (cam == CamType::FORWARD) return far ? kPassForwardBackFar : kPassForwardBackNear;
    return kSideCamRestLocalZ - (far ? kPassSideLocalZFar : kPassSideLocalZNear);
}

// Ball, teammates and defenders as the resting camera of the level's type places them (pass
// and dribble views backed off the goal). The camera puts a corner ball on the corner spot and
// a penalty ball on the spot; a dribble level's defenders are only a count.
inline std::vector<Placed> placeOnPitch(const LevelData& l, bool farBacking = false) {
    const float back = l.isPassOrDribble() ? passBacking(l.camType, farBacking) : 0.0f;
    const GroundView view =
        GroundView::of(GroundView::restingPose(l.camType), KickPitch::kPortraitAspect, back);
    const RatioFrame frame(view, l.camType, l.isPassOrDribble());
    std::vector<Placed> out;
    glm::vec3 ball = frame.ratioToPos(l.ballPos);
    const glm::vec3 door = KickPitch::kDoorPos;
    if (l.isPenalty()) ball = door - glm::vec3(0.0f, 0.0f, KickPitch::kPenaltySpot);
    if (l.isCornor() && l.isCornorCam()) {
        const float side = l.camType == CamType::LEFT_CORNOR ? -1.0f : 1.0f;
        ball = glm::vec3(door.x + side * (KickPitch::kTouchLineX - KickPitch::kCornerInset), 0.0f,
                         door.z - KickPitch::kCornerInset);
    }
    out.push_back({"ball", l.ballPos, ball});
    for (size_t i = 0; i < l.friends.size(); ++i)
        out.push_back(
            {"friend " + std::to_string(i), l.friends[i], frame.ratioToPos(l.friends[i])});
    if (!l.isDribble())
        for (size_t i = 0; i < l.enemeys.size(); ++i)
            out.push_back(
                {"enemey " + std::to_string(i), l.enemeys[i], frame.ratioToPos(l.enemeys[i])});
    return out;
}

inline bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void expectOnPitch(const LevelData& l, const std::string& name, bool farBacking);

// Every check at once; the message names the level and the figure.
inline void expectPlayable(const LevelData& l, const std::string& name) {
    EXPECT_TRUE(finite(l.windVel)) << name;
    EXPECT_TRUE(std::isfinite(l.keeperDis) && l.keeperDis > 0.0f) << name;
    for (bool far : {false, true}) expectOnPitch(l, name, far);
}

inline void expectOnPitch(const LevelData& l, const std::string& name, bool farBacking) {
    const auto placed = placeOnPitch(l, farBacking);
    const glm::vec3 door = KickPitch::kDoorPos;
    for (const Placed& p : placed) {
        const std::string at = name + " " + p.what;
        ASSERT_TRUE(finite(p.ratio) && finite(p.world)) << at;
        EXPECT_LE(std::abs(p.ratio.x), 1.0f) << at;
        EXPECT_GE(p.ratio.z, 0.0f) << at;
        EXPECT_LE(p.ratio.z, 1.0f) << at;
        EXPECT_LE(std::abs(p.world.x - door.x), KickPitch::kTouchLineX) << at;
        EXPECT_LT(p.world.z, door.z) << at;
        EXPECT_GT(p.world.z, door.z - KickPitch::kLength) << at;
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_GE(glm::distance(placed[i].world, placed[j].world), kFigureGap)
                << name << " " << placed[i].what << " and " << placed[j].what;
}

// A level as text, to compare two runs.
inline std::string describe(const LevelData& l) {
    std::ostringstream s;
    auto v = [&](glm::vec3 p) { s << p.x << "|" << p.y << "|" << p.z << " "; };
    s << static_cast<int>(l.kickType) << " " << static_cast<int>(l.camType) << " "
      << static_cast<int>(l.forwardCamType) << " " << l.haveKeeper << l.useModel << l.bullEye
      << l.ballNoDribble << l.isGT << " " << l.keeperDis << " " << l.playerWallNum << " "
      << l.ballComeTime << " " << l.wind << " " << l.groundID << " ";
    v(l.ballPos);
    v(l.windVel);
    for (auto p : l.friends) v(p);
    s << "/ ";
    for (auto p : l.enemeys) v(p);
    return s.str();
}

}  // namespace brv::test
