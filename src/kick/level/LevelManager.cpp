/*
 * Turns the rows of the level table into shared, read-only records and files each one under its
 * number and under its page. Loading clears both indexes, reads row by row and drops a row that
 * fails, so the lookups meet only complete levels. A request by number is first routed by the
 * session's mode and reaches the table only for challenge and replay. The page queries use the
 * table in every mode.
 */
#include "kick/level/LevelManager.hpp"

#include <string>

#include "base/log/Log.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/TableReader.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
LazyInstance<LevelManager> g_instance("LevelManager");
constexpr std::string_view kRows = "LevelData>0>LevelDataNode";
constexpr int kLastCamType = static_cast<int>(CamType::RIGHT_SIDE);
// The table cannot ask for a random forward placement.
constexpr int kLastTableForwardCam = static_cast<int>(ForwardCamType::RIGHT);
constexpr int kLastKickType = static_cast<int>(KickType::DRIBBLE);

// Guards the cast from a table number to an enumeration: outside 0..last the field is left as it
// was, so no value without an enumerator is stored.
template <class E>
void storeIfIn(int value, int last, E& field) {
    if (value >= 0 && value <= last) field = static_cast<E>(value);
}
}  // namespace

LevelManager& LevelManager::instance() { return g_instance.get(); }

LevelManager::LevelManager() { load(); }

void LevelManager::reset() {
    loaded_ = false;
    maxLevels_ = 0;
    dic_.clear();
    pageDic_.clear();
}

void LevelManager::load() {
    reset();
    // Set after reset(), which clears it, and before reading. A table that cannot be opened thus
    // leaves an empty manager instead of being tried again on every request.
    loaded_ = true;
    if (std::optional<TableReader> table = TableReader::open(kResource, kRows)) read(*table);
}

void LevelManager::setSource(std::string_view xml) {
    reset();
    // Marks the given text as the loaded table; otherwise the next request would call load() and
    // replace it with the shipped resource.
    loaded_ = true;
    if (std::optional<TableReader> table = TableReader::parse(xml, kResource, kRows)) read(*table);
}

void LevelManager::read(const TableReader& table) {
    for (size_t i = 0; i < table.rowCount(); ++i) {
        if (std::optional<LevelData> data = readRow(table, i))
            add(std::move(*data));
        else
            log::error("{}: level row {} left out", table.name(), i);
    }
}

// Reads the whole row before judging it: a bad value is noted on the row and reading goes on with
// a substitute, and the check at the end discards the record.
std::optional<LevelData> LevelManager::readRow(const TableReader& table, size_t index) {
    TableRow row = table.row(index);
    LevelData data;
    data.level = row.integer("level");
    data.haveKeeper = row.flag("haveKeeper");
    data.ballNoDribble = row.flag("ballUnmove");
    std::optional<glm::vec3> ball = stringToVec3(row.text("ballPos"));
    if (!ball) row.fail("ballPos", "is not \"x|y|z\"");
    data.ballPos = ball.value_or(glm::vec3(0.0f));
    data.ballComeTime = row.decimal("ballComeTime");
    storeIfIn(row.integer("camType"), kLastCamType, data.camType);
    storeIfIn(row.integer("forwardCamType"), kLastTableForwardCam, data.forwardCamType);
    // Needs camType from above. Under a corner camera the element is not even read, so its absence
    // cannot fail the row. A positive wind draws its direction here, so loading the table advances
    // the engine's generator.
    if (!data.isCornorCam()) {
        const float wind = row.decimal("wind");
        if (wind > 0.0f)
            data.blowWind(wind);
        else
            data.wind = wind;
    }
    data.playerWallNum = row.integer("playerWallNum");
    data.keeperDis = row.decimal("keeperDis");
    data.groundID = kTablePitch;
    data.useModel = row.flag("useModel", false);
    storeIfIn(row.integer("kickType"), kLastKickType, data.kickType);
    data.tuto = row.integer("tuto");
    if (!readPositions(table, index, "enemey", data.enemeys))
        row.fail("enemey", "is not \"x|y|z\"");
    if (!readPositions(table, index, "friend", data.friends))
        row.fail("friend", "is not \"x|y|z\"");
    if (!row.ok()) return std::nullopt;
    return data;
}

bool LevelManager::readPositions(const TableReader& table, size_t index, const char* tag,
                                 std::vector<glm::vec3>& out) {
    // Row 4 gives the path "LevelData>0>LevelDataNode>4>enemey".
    const std::string path = std::string(kRows) + ">" + std::to_string(index) + ">" + tag;
    const XMLNodeList* list = table.root().GetNodeList(path);
    // The positions are optional, so a row without the element succeeds with an empty list.
    if (!list) return true;
    for (size_t i = 0; i < list->size(); ++i) {
        std::optional<glm::vec3> p = stringToVec3((*list)[i].text());
        // Positions read before the bad one stay in out; the caller drops the whole row.
        if (!p) return false;
        out.push_back(*p);
    }
    return true;
}

void LevelManager::add(LevelData data) {
    auto level = std::make_shared<const LevelData>(std::move(data));
    pageDic_[level->page()].push_back(level);
    dic_[level->level] = level;  // a repeated number: the later row answers, both stay listed
    // Counts stored rows, so a repeated number counts twice.
    ++maxLevels_;
}

LevelManager::Level LevelManager::getDataByLevel(int level) {
    switch (GameSession::mode) {
        case GameMode::LEAGUE:
            return LeagueLevelManager::current();
        case GameMode::ACADEMY:
            return AcademyLevelManager::getLevelData(level);
        case GameMode::CHALLANGE:
        case GameMode::REPLAY:
            break;
    }
    if (!loaded_) load();
    auto it = dic_.find(level);
    return it == dic_.end() ? nullptr : it->second;
}

std::vector<LevelManager::Level> LevelManager::getDataByPage(int page) {
    if (!loaded_) load();
    auto it = pageDic_.find(page);
    return it == pageDic_.end() ? std::vector<Level>{} : it->second;
}

// Only level + 1 is looked up, so a gap in the numbering also ends the page. With all levels
// present, 4 is followed by 5 on the same page and gives false, while 5 is followed by 6 on page 2
// and gives true.
bool LevelManager::isLastLevelInPage(int level) {
    if (!loaded_) load();
    auto next = dic_.find(level + 1);
    LevelData probe;
    probe.level = level;
    return next == dic_.end() || next->second->page() != probe.page();
}

std::optional<glm::vec3> LevelManager::stringToVec3(std::string_view text) {
    float v[3] = {0.0f, 0.0f, 0.0f};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // Past the end means the previous part had no bar after it: "1|2" sets start to 4 for a
        // text of length 3 and stops here, before substr could throw.
        if (start > text.size()) return std::nullopt;
        size_t bar = text.find('|', start);
        std::string_view part =
            text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        std::optional<float> number = NumberText::parseFloat(part);
        if (!number) return std::nullopt;
        v[i] = *number;
        start = bar == std::string_view::npos ? text.size() + 1 : bar + 1;
    }
    return glm::vec3(v[0], v[1], v[2]);
}

}  // namespace brv
