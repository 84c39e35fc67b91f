/*
 * Makes the situation for a league kick and keeps it as the current level. generate picks one of
 * three paths by kick type: passes and dribbles start from a common level without keeper, and
 * everything else goes through generateShot. There the camera, ball, keeper and wind are drawn
 * first, and the figure layouts come last because they work on that data and may replace the
 * ball's place. Numbers of players and the use of wind come from DifficultyUtil, while the
 * career's season and round set the pitch and the early free kicks. The camera turn carries over
 * from one shot to the next.
 */
#include "kick/level/LeagueLevelManager.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "career/league/DifficultyUtil.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "kick/level/PlayerPosForCornor.hpp"
#include "kick/level/PlayerPosForPass.hpp"
#include "kick/level/PlayerPosForShoot.hpp"

namespace brv {

struct LeagueLevelManagerAccess {
    static void reset() {
        LeagueLevelManager::_lastCamTypeDex = 0;
        LeagueLevelManager::_data.reset();
    }
};

namespace {
const bool registered =
    GlobalState::add("LeagueLevelManager", [] { LeagueLevelManagerAccess::reset(); });

constexpr float kGoalLineSlotWidth = 0.2007353f;  // ratio x of one side's band by the posts
constexpr int kGoalLineDefendersMax = 4;          // no goal-line defender joins more than this
constexpr float kKeeperUnit = 2.5f;               // metres a keeper-distance draw is scaled by
constexpr float kWindChance = 0.45f;
constexpr float kGoalLineChance = 0.1f;
constexpr float kThreeTeammatesChance = 0.1f;
constexpr int kEarlyFreeKickRound = 12;

struct Progress {
    int season = 1;
    int round = 1;
};
// Without a career the first season's first round is assumed.
Progress progress() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? Progress{career->season, career->round} : Progress{};
}

// Cycles through pitches 1 to 4: round 1 is played on 2, round 3 on 4, round 4 on 1.
int pitchOfRound() { return progress().round % 4 + 1; }

glm::vec3 drawBall(float xSpan, float zMin, float zMax) {
    const float x = Random::range(-xSpan, xSpan);
    const float z = Random::range(zMin, zMax);
    return glm::vec3(x, 0.0f, z);
}

// Pass and dribble situations: forward camera or one of the side ones, anywhere across.
void choosePassCamera(LevelData& data) {
    static constexpr std::array<CamType, 3> kCams{CamType::FORWARD, CamType::LEFT_SIDE,
                                                  CamType::RIGHT_SIDE};
    data.camType = kCams[static_cast<size_t>(Random::range(0, 3))];
    data.forwardCamType = LeagueLevelManager::forwardCamTypes[static_cast<size_t>(
        Random::range(0, static_cast<int>(LeagueLevelManager::forwardCamTypes.size())))];
}

// Pass and dribble situations: no keeper, no targets in the goal.
LevelData keeperlessLevel(KickType kind) {
    LevelData data;
    choosePassCamera(data);
    data.haveKeeper = false;
    data.kickType = kind;
    data.groundID = pitchOfRound();
    data.bullEye = false;
    return data;
}
}  // namespace

void LeagueLevelManager::generate(const LevelDataCondition& condition) {
    LevelData data;
    if (condition.kickType == KickType::PASS)
        data = generateDataForPass();
    else if (condition.kickType == KickType::DRIBBLE)
        data = generateDataForDribble();
    else
        data = generateShot(condition);
    // A new object takes the place of the old one, so whoever still holds the previous level keeps
    // it unchanged.
    _data = std::make_shared<const LevelData>(std::move(data));
}

// The order matters: the kind and isGT are set before the steps that read them, and the free-kick
// and penalty branches come after the general camera, ball and keeper draws because they overwrite
// them.
LevelData LeagueLevelManager::generateShot(const LevelDataCondition& condition) {
    LevelData data;
    data.isGT = condition.isGT;
    data.kickType = condition.kickType;
    chooseCamera(data);
    data.haveKeeper = true;
    placeBall(data, condition.isEasyShoot);
    if (data.isNormal()) setNormalKeeper(data);
    data.groundID = pitchOfRound();
    if (Random::value() < kWindChance) setWind(data);
    if (data.isFreeKick()) {
        const Progress p = progress();
        // Up to round 12 of the first season the ball lies nearer the middle and in a narrower
        // band of depth.
        data.ballPos = p.season == 1 && p.round <= kEarlyFreeKickRound
                           ? drawBall(0.35f, 0.28f, 0.35f)
                           : drawBall(0.5f, 0.3f, 0.45f);
        data.playerWallNum = kFreeKickWall;
        // Between 1.25 m and 2.5 m.
        data.keeperDis = Random::range(0.0f, 0.5f) * kKeeperUnit + 1.25f;
    } else if (data.isPenalty()) {
        data.camType = CamType::FORWARD;
        data.forwardCamType = ForwardCamType::MIDDLE;
    }
    // Drawn for every kind, though a free kick or penalty ignores it and keeps a resting ball.
    const bool comes = Random::value() < 0.5f;
    data.ballComeTime = comes && !data.isFreeKick() && !data.isPenalty() ? 1.0f : 0.0f;
    placeFigures(data, condition.isEasyShoot);
    if (data.isNormal()) data.bullEye = true;
    return data;
}

void LeagueLevelManager::chooseCamera(LevelData& data) {
    data.camType = camTypes[static_cast<size_t>(_lastCamTypeDex)];
    // The turn advances even when isGT then forces the middle forward camera, so such a shot still
    // uses up one place in the rotation.
    _lastCamTypeDex = (_lastCamTypeDex + 1) % static_cast<int>(camTypes.size());
    data.forwardCamType = forwardCamTypes[static_cast<size_t>(
        Random::range(0, static_cast<int>(forwardCamTypes.size())))];
    if (data.isGT) {
        data.camType = CamType::FORWARD;
        data.forwardCamType = ForwardCamType::MIDDLE;
    }
}

void LeagueLevelManager::placeBall(LevelData& data, bool easy) {
    // Replaced by the layouts for every kind but the penalty, whose ball the camera puts on
    // the spot.
    if (Random::value() < 0.5f || easy)
        data.ballPos = drawBall(0.5f, 0.31f, 0.45f);
    else
        data.ballPos = drawBall(0.6f, 0.31f, 0.8f);
}

// An ordinary shot gets 1.25 m to 6.25 m or 1.25 m to 3.75 m with equal chance. With isGT the
// value is drawn again, from 1.25 m to 3.125 m.
void LeagueLevelManager::setNormalKeeper(LevelData& data) {
    const float reach = Random::value() < 0.5f ? 2.0f : 1.0f;
    data.keeperDis = Random::range(0.0f, reach) * kKeeperUnit + 1.25f;
    if (data.isGT) data.keeperDis = Random::range(0.5f, 1.25f) * kKeeperUnit;
}

void LeagueLevelManager::placeFigures(LevelData& data, bool easy) {
    switch (data.kickType) {
        case KickType::NORMAL:
            if (Random::value() <= kGoalLineChance && !data.isGT && !easy)
                placeGoalLineVariant(data);
            else
                placeNormalFigures(data, easy);
            break;
        case KickType::CORNOR:
        case KickType::SLIDELINE: {
            const bool corner = data.isCornor();
            const int defenders = DifficultyUtil::getCornorEnemeyNum();
            const int teammates = corner ? DifficultyUtil::getPassFriendNum() : 1;
            // The object is not read afterwards: building it is what lays the figures out in data.
            // A SLIDELINE kick gets one teammate but takes its number of defenders from the same
            // source as a corner.
            const PlayerPosForCornor layout(data, teammates, defenders, corner,
                                            PlayerPosForCornor::CORNOR_RANDOM,
                                            DifficultyUtil::getCornorDifficulty());
            break;
        }
        default:
            break;  // free kicks have their wall, penalties only the keeper
    }
}

void LeagueLevelManager::placeGoalLineVariant(LevelData& data) {
    const int teammates = Random::between(0, 1);
    const int defenders = Random::between(2, 3);
    const PlayerPosForShoot layout(teammates, defenders, data, PlayerPosForShoot::BALL_DIS_FAR,
                                   DifficultyUtil::LeagueDifficulty(), false);
    // Replaces the distance from setNormalKeeper with 7.5 m to 13.75 m.
    data.keeperDis = Random::range(2.0f, 4.5f) * kKeeperUnit + 2.5f;
    // Comes after the layout, because the limit on goal-line defenders counts those already in
    // data.
    setDoorLineEnemey(Random::between(0, 1), data);
}

void LeagueLevelManager::placeNormalFigures(LevelData& data, bool easy) {
    const int a = Random::between(0, 1);
    int teammates = 0;
    int defenders = 0;
    bool alone = false;
    MatchSession* match = MatchSession::instance();
    // The shoes' extra teammate works once a match: the flag is set on first use, and later shots
    // take the ordinary draw. Without a match there is nowhere to note it, so the effect is
    // skipped.
    if (ShoesBuff::extraTeammate && match && !match->moreTeammateBuffWorked) {
        match->moreTeammateBuffWorked = true;
        defenders = DifficultyUtil::getShootDefenderNum();
        teammates = 2;
    } else {
        const float r = Random::value();
        const bool none = DifficultyUtil::noFriendForShoot();
        defenders = DifficultyUtil::getShootDefenderNum();
        // One draw in ten gives two teammates; otherwise it is the none or one drawn at the top.
        teammates = r <= kThreeTeammatesChance ? 2 : a;
        if (none || teammates == 0) {
            teammates = 0;
            // A kicker without teammates faces fewer defenders: 6 with a draw of 3 become 3, while
            // 2 stay 2.
            defenders = std::min(defenders, Random::between(3, 4));
            alone = true;
        }
    }
    // The first match wins: isGT goes before easy, and easy before a lone kicker's near ball.
    const int ballType = data.isGT ? PlayerPosForShoot::BALL_DIS_GT
                         : easy    ? PlayerPosForShoot::BALL_DIS_EASY
                         : alone   ? PlayerPosForShoot::BALL_DIS_NEAR
                                   : PlayerPosForShoot::BALL_DIS_RANDOM;
    // There are at least as many defenders as teammates: 2 teammates and 1 defender make it 2.
    const PlayerPosForShoot layout(teammates, std::max(defenders, teammates), data, ballType,
                                   DifficultyUtil::LeagueDifficulty(), easy);
}

LevelData LeagueLevelManager::generateDataForPass() {
    LevelData data = keeperlessLevel(KickType::PASS);
    setWind(data);
    data.ballNoDribble = false;
    data.ballComeTime = 1.0f;
    // The ball rolls in by default; when the difficulty asks for a resting one, both fields change
    // together.
    if (DifficultyUtil::ballDontMoveInPass()) {
        data.ballNoDribble = true;
        data.ballComeTime = 0.0f;
    }
    const int teammates = DifficultyUtil::getPassFriendNum();
    const int defenders = DifficultyUtil::getPassDefenderNum();
    const PlayerPosForPass layout(teammates, defenders, data, DifficultyUtil::getPassDifficulty());
    return data;
}

LevelData LeagueLevelManager::generateDataForDribble() {
    LevelData data = keeperlessLevel(KickType::DRIBBLE);
    // Only their number matters: the dribbling challenge places these defenders itself.
    data.enemeys.assign(static_cast<size_t>(DifficultyUtil::getDribbleDefenderNum()),
                        glm::vec3(0.0f));
    data.ballPos = drawBall(0.5f, 0.7f, 0.8f);
    return data;
}

// The strength is drawn before the difficulty is asked, so the generator advances by the same
// amount whether or not the wind is then stilled.
void LeagueLevelManager::setWind(LevelData& data) {
    data.blowWind(Random::value());
    if (!DifficultyUtil::useWind()) data.calm();
}

// Each defender takes a slot out of the list, so no two share one within a side, and the sides
// alternate from a random first one.
void LeagueLevelManager::setDoorLineEnemey(int num, LevelData& data) {
    std::vector<int> slots(static_cast<size_t>(kMaxGoalLineSlots));
    std::iota(slots.begin(), slots.end(), 0);
    const bool firstRight = Random::value() < 0.5f;
    for (int i = 0; i < num && !slots.empty(); ++i) {
        const auto at = static_cast<size_t>(Random::range(0, static_cast<int>(slots.size())));
        const int k = slots[at];
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
        const float z = Random::range(0.02f, 0.15f);
        // With 4 defenders in data one more may still join, making 5; with 5 the rest are skipped.
        // The slot and depth have been drawn by then, so a skipped defender uses up the same draws
        // as a placed one.
        if (static_cast<int>(data.enemeys.size()) > kGoalLineDefendersMax) continue;
        const bool right = firstRight != (i % 2 == 1);
        // The right band starts at 0.2007 and the left one at -0.4015, and slots are a fifth of a
        // band apart. Slot 2 is thus at about 0.281 on the right and -0.321 on the left.
        const float b = right ? kGoalLineSlotWidth : -2.0f * kGoalLineSlotWidth;
        data.enemeys.emplace_back(b + static_cast<float>(k) * kGoalLineSlotWidth / 5.0f, 0.0f, z);
    }
}

}  // namespace brv
