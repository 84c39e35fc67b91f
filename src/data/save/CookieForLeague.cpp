/*
 * Keeps the loaded career and its slot name in static state and connects them to the slot files.
 * Loading goes from a slot index to a file name, then to the bytes, then through
 * CareerFile::decode, and ends in setCurrentLeagueData, which also installs the custom team hook.
 * Saving the loaded career is handed to SaveLeagueThread, while createLeagueData encodes and
 * writes directly; both routes end in writeFileAtomic. The last used slot name is held apart from
 * the files, in Settings.
 */
#include "data/save/CookieForLeague.hpp"

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "data/save/CareerFile.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("CookieForLeague", [] { CookieForLeague::reset(); });
}  // namespace

std::string CookieForLeague::getNameBySlotIndex(int dex) {
    if (dex < 0 || dex >= static_cast<int>(LEAGUE_DATA_NAMES.size())) {
        log::error("no save slot {}", dex);
        return "";
    }
    return LEAGUE_DATA_NAMES[static_cast<size_t>(dex)];
}

std::optional<std::string> CookieForLeague::retrive(const std::string& key) {
    // An empty key would make filePath name the folder itself.
    if (key.empty()) return std::nullopt;
    return readFile(filePath(key));
}

bool CookieForLeague::haveDataInSlot(int dex) {
    // An empty name marks a bad index: 2 gives NEW_LEAGUE_DATA3, 3 gives an empty name. The file
    // is read but not decoded, so a damaged career still counts as data.
    std::string name = getNameBySlotIndex(dex);
    return !name.empty() && retrive(name).has_value();
}

std::shared_ptr<LeagueStatusVO> CookieForLeague::getLeagueData(const std::string& name) {
    std::optional<std::string> bytes = retrive(name);
    if (!bytes) return nullptr;
    return CareerFile::decode(*bytes, name);
}

void CookieForLeague::setCurrentLeauge(int slotDex) {
    std::string name = getNameBySlotIndex(slotDex);
    if (!name.empty()) setCurrentLeauge(name);
}

void CookieForLeague::setCurrentLeauge(const std::string& name) {
    currentName_ = name;
    // When the file gives no career, the name is set but the data is null, and a later
    // saveCurrentLeague writes nothing.
    setCurrentLeagueData(getLeagueData(name));
    log::warn("set current league {}", name);
}

void CookieForLeague::setCurrentLeagueData(std::shared_ptr<LeagueStatusVO> data) {
    data_ = std::move(data);
    installCustomTeam();
}

void CookieForLeague::installCustomTeam() {
    // The hook looks at data_ on each call instead of capturing a career, so it follows later
    // loads and clears. It returns null unless the team is the career's own and the custom record
    // carries the same ID. Changes go into a clone, which leaves the configured team as it was.
    TeamsConfigProxy::setCustomTeamHook([](const TeamVO& configured) -> TeamsConfigProxy::TeamPtr {
        const LeagueStatusVO* career = data_.get();
        if (!career || configured.id != career->myTeam) return nullptr;
        const CustomTeamVO* custom = career->customTeamVO.get();
        if (!custom || custom->teamID != configured.id) return nullptr;
        TeamVO team = configured.clone();
        team.name = custom->name;
        team.nick = custom->name;
        team.attackPlayers = custom->attackPlayers;
        team.middlePlayers = custom->middlePlayers;
        return std::make_shared<const TeamVO>(std::move(team));
    });
}

std::optional<std::string> CookieForLeague::lastUsedLeagueName() {
    Settings& settings = Engine::current().settings();
    if (!settings.hasKey(lastUsedLeagueNameKey)) return std::nullopt;
    return settings.getString(lastUsedLeagueNameKey);
}

void CookieForLeague::setLastUsedLeagueName(const std::string& name) {
    Engine::current().settings().setString(lastUsedLeagueNameKey, name);
}

void CookieForLeague::saveCurrentLeague(bool /*asyc*/) {
    SaveLeagueThread::run(data_, currentName_);
}

bool CookieForLeague::createLeagueData(const LeagueStatusVO& vo, const std::string& name) {
    if (!save(name, CareerFile::encode(vo))) return false;
    setLastUsedLeagueName(name);
    return true;
}

bool CookieForLeague::save(const std::filesystem::path& file, std::string_view bytes) {
    return writeFileAtomic(file, bytes);
}

const std::filesystem::path& CookieForLeague::folderPath() {
    if (folderPath_.empty()) folderPath_ = Engine::current().platform().dataDir() / "leaguedata";
    return folderPath_;
}

void CookieForLeague::remove(const std::string& key, int slotID) {
    // The error_code form reports failure without throwing, and a file that is already gone is no
    // error. Replays and history are removed whatever happened to the file.
    std::error_code ec;
    if (!key.empty()) std::filesystem::remove(filePath(key), ec);
    if (ec) log::error("cannot delete career {}: {}", key, ec.message());
    if (onSlotDeleted) onSlotDeleted(slotID);
    CookieForHistory::remove(slotID);
}

bool CookieForLeague::haveOldData() {
    Settings& settings = Engine::current().settings();
    for (const std::string& key : OLD_LEAGUE_DATA_NAMES)
        if (settings.hasKey(key)) return true;
    return false;
}

void CookieForLeague::reset() {
    currentName_.clear();
    data_ = nullptr;
    folderPath_.clear();
}

}  // namespace brv
