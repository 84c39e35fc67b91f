#pragma once
// A league chance of the current career whose kick camera is the given one: the chance kinds
// (passes among them, early rounds shoot only from the front) are generated under seed after seed
// until one gives that camera. A forward view is best judged with a wall in it, so one with a wall
// is looked for first.

#include <cstdint>

#include "data/match/KickType.hpp"
#include "engine/core/Random.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"

namespace brv::test {

inline const LevelData* leagueLevelFor(CamType cam) {
    GameSession::mode = GameMode::LEAGUE;
    const KickType kinds[] = {KickType::FREEKICK, KickType::NORMAL, KickType::CORNOR,
                              KickType::SLIDELINE, KickType::PASS};
    for (bool wall : {cam == CamType::FORWARD, false})
        for (uint64_t seed = 1; seed < 200; ++seed)
            for (KickType kind : kinds) {
                Random::seed(seed);
                LevelDataCondition c;
                c.kickType = kind;
                LeagueLevelManager::generate(c);
                const LevelData* l = LeagueLevelManager::current().get();
                if (l->camType == cam && (!wall || l->playerWallNum > 0)) return l;
            }
    return nullptr;
}

}  // namespace brv::test
