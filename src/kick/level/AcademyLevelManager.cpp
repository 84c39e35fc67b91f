/*
 * Makes each academy level on its first request and serves the stored copy afterwards.
 * getLevelData draws the pitch and camera, setShootData the ball, wind and kind of kick, and
 * setWall then adjusts the wall and keeper by level number. The counter setDataNum steers the
 * camera and the ball's side, so a level's data depends on how many were made before it as well as
 * on its number. Award levels go into the same store.
 */
#include "kick/level/AcademyLevelManager.hpp"

#include <algorithm>

#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

struct AcademyLevelManagerAccess {
    // Unlike the public reset, this also sets the counter back, so the alternation of sides starts
    // over.
    static void reset() {
        AcademyLevelManager::_dic.clear();
        AcademyLevelManager::setDataNum = 0;
    }
};

namespace {
const bool registered =
    GlobalState::add("AcademyLevelManager", [] { AcademyLevelManagerAccess::reset(); });

constexpr int kPitches = 4;
constexpr float kSideCamChance = 0.65f;
constexpr float kKeeperDis = 2.5f;
constexpr float kBallNearZ = 0.25f;    // ratio depth of the first levels' ball
constexpr float kBallMoveOut = 0.35f;  // added by level 100
constexpr float kBallJitter = 0.05f;
constexpr float kBallSide = 0.45f;
constexpr int kWindFrom = 10;
constexpr int kOpenPlayFrom = 20;
constexpr float kAwardBallNear = 0.7f;  // ratio depth of the award kick's ball
constexpr float kAwardBallFar = 0.8f;

}  // namespace

std::shared_ptr<const LevelData> AcademyLevelManager::getLevelData(int level) {
    auto it = _dic.find(level);
    if (it != _dic.end()) return it->second;
    // Raised before the draws that read it, so the first level made counts as 1 and gets its ball
    // on the right.
    ++setDataNum;
    LevelData data;
    data.level = level;
    data.haveKeeper = false;
    data.groundID = Random::between(1, kPitches);
    data.bullEye = true;
    // Drawn even for level 1, which does not use it.
    const float u = Random::value();
    if (level <= 1)
        data.camType = CamType::FORWARD;
    else
        data.camType =
            u <= kSideCamChance ? camTypes[static_cast<size_t>(setDataNum % 3)] : CamType::FORWARD;
    data.forwardCamType = forwardCamTypes[static_cast<size_t>(
        Random::range(0, static_cast<int>(forwardCamTypes.size())))];
    data.keeperDis = kKeeperDis;
    setShootData(data, level);
    auto made = std::make_shared<const LevelData>(std::move(data));
    _dic[level] = made;
    return made;
}

void AcademyLevelManager::setShootData(LevelData& data, int level) {
    data.kickType = KickType::FREEKICK;
    // Newly made levels alternate the ball's side.
    const float x =
        setDataNum % 2 == 1 ? Random::range(0.0f, kBallSide) : Random::range(-kBallSide, 0.0f);
    const float progress = std::clamp(static_cast<float>(level) / 100.0f, 0.0f, 1.0f);
    // Level 50 gives 0.25 + 0.175 = 0.425, give or take 0.05; from level 100 on the depth grows no
    // more.
    const float z = kBallNearZ + kBallMoveOut * progress + Random::range(-kBallJitter, kBallJitter);
    data.ballPos = glm::vec3(x, 0.0f, z);
    data.playerWallNum = Random::between(6, 8);
    data.useModel = true;
    data.ballNoDribble = true;
    data.ballComeTime = 0.0f;
    data.haveKeeper = true;
    // Has to follow the wall and keeper values above, since it overwrites them for the lower
    // levels.
    setWall(data, level);
    if (level < kWindFrom) return;
    if (Random::value() < 0.5f) data.blowWind(Random::value());
    // An open-play level keeps any wind drawn just before.
    if (level >= kOpenPlayFrom && Random::value() <= 0.5f) {
        data.kickType = KickType::NORMAL;  // the wall stays
        data.ballComeTime = 1.0f;
        data.ballNoDribble = true;
    }
}

void AcademyLevelManager::setAwardData(LevelData& data) {
    data.kickType = KickType::NORMAL;
    // These two lines change the session and not the level, so merely making an award level
    // already affects the run.
    GameSession::showBezier = true;
    GameSession::hitBullEyeNum = 0;
    data.enemeys.clear();
    data.friends.clear();
    data.useModel = true;
    data.camType = CamType::FORWARD;
    data.forwardCamType = ForwardCamType::MIDDLE;
    data.ballComeTime = 0.0f;
    data.showBezier = true;
    data.ballNoDribble = true;
    data.bullEye = false;
    data.ballPos = glm::vec3(0.0f, 0.0f, Random::range(kAwardBallNear, kAwardBallFar));
    data.playerWallNum = 0;
    data.wind = 0.0f;
}

std::shared_ptr<const LevelData> AcademyLevelManager::makeAwardLevel(int level) {
    LevelData data;
    data.level = level;
    data.haveKeeper = false;
    data.groundID = Random::between(1, kPitches);
    data.keeperDis = kKeeperDis;
    setAwardData(data);
    auto made = std::make_shared<const LevelData>(std::move(data));
    // Replaces any level stored under this number, so getLevelData returns the award kick from now
    // on. The counter is left alone, and the next generated level keeps its turn.
    _dic[level] = made;
    return made;
}

// Wall and keeper come in by turns: neither up to level 3, a small wall alone to 6, the keeper
// alone to 9, then both. Levels above 15 match no branch and keep the wall of 6 to 8 drawn by
// setShootData.
void AcademyLevelManager::setWall(LevelData& data, int level) {
    if (level <= 3) {
        data.playerWallNum = 0;
        data.haveKeeper = false;
    } else if (level <= 6) {
        data.playerWallNum = Random::between(2, 3);
        data.haveKeeper = false;
    } else if (level <= 9) {
        data.playerWallNum = 0;
    } else if (level <= 12) {
        data.playerWallNum = Random::between(1, 2);
    } else if (level <= 15) {
        data.playerWallNum = Random::between(3, 4);
    }
}

}  // namespace brv
