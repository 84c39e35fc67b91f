#pragma once
// One page of challenge levels as a row of the page list: its number, and its levels from the
// level table.

#include <vector>

#include "kick/level/LevelManager.hpp"

namespace brv {

struct MissionPageVO {
    int page = 0;

    bool finished() const { return false; }  // pages show stars, not a finished mark
    int star() const { return 0; }           // the stored stars are read by the row
    std::vector<LevelManager::Level> levelList() const {
        return LevelManager::instance().getDataByPage(page);
    }
};

}  // namespace brv
