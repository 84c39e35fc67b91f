#pragma once
// The challenge levels, read from the shipped table "conf/leveldata", and the one door through
// which the kick scene asks for the level it plays: getDataByLevel answers by the session's
// mode with the table's level, the academy's generated one or the league chance's.
//
// The table is read on first use and kept for the run. Records are shared: every request for a
// number returns the same record, so callers treat it as read-only.
//
// Table format: <LevelData> holds one <LevelDataNode> per level with the elements level,
// haveKeeper, ballUnmove, ballPos ("x|y|z"), ballComeTime, camType, forwardCamType, wind (not
// needed under a corner camera), playerWallNum, keeperDis, kickType and tuto, the optional
// useModel, and any number of enemey and friend positions ("x|y|z"). Flags are true only for 1;
// numbers are written with a decimal point. An enumeration value out of range keeps the field's
// default. A row with a missing or unreadable value is logged and left out; the other levels
// still play.

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kick/level/LevelData.hpp"

namespace brv {

class TableReader;

class LevelManager {
public:
    using Level = std::shared_ptr<const LevelData>;
    static constexpr const char* kResource = "conf/leveldata";
    static constexpr int kTablePitch = 3;  // every challenge level is played on this surface

    static LevelManager& instance();
    LevelManager();

    // The level the current mode plays: league the last generated chance whatever the number,
    // academy the generated level of the number, challenge and replay the table's; null when
    // there is none.
    Level getDataByLevel(int level);
    // The page's levels in table order; empty for a page without levels.
    std::vector<Level> getDataByPage(int page);
    bool isLastLevelInPage(int level);
    // Forgets the table; the next request reads it again.
    void reset();
    // Reads the table from a text in place of the shipped resource (tests, tools).
    void setSource(std::string_view xml);

    int maxLevels() const { return maxLevels_; }
    // "x|y|z" (further parts ignored); nothing when fewer than three numbers are written.
    static std::optional<glm::vec3> stringToVec3(std::string_view text);

private:
    void load();
    void read(const TableReader& table);
    static std::optional<LevelData> readRow(const TableReader& table, size_t index);
    static bool readPositions(const TableReader& table, size_t index, const char* tag,
                              std::vector<glm::vec3>& out);
    void add(LevelData data);

    bool loaded_ = false;
    int maxLevels_ = 0;
    std::map<int, Level> dic_;
    std::map<int, std::vector<Level>> pageDic_;
};

}  // namespace brv
