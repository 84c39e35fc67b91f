#pragma once
// The three career save slots: their files, the career loaded now and the slot saved last.
// Saves during play go to the save worker (SaveLeagueThread); only a new career is written at
// once. Slot files are replaced atomically, so a crash or a full disk leaves the previous
// career; a damaged slot is reported and reads as empty, and is never changed by reading.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/career/LeagueStatusVO.hpp"

namespace brv {

class CookieForLeague {
public:
    static inline const std::string lastUsedLeagueNameKey = "lastUsedLeagueName";
    static inline const std::array<std::string, 3> LEAGUE_DATA_NAMES = {
        "NEW_LEAGUE_DATA1", "NEW_LEAGUE_DATA2", "NEW_LEAGUE_DATA3"};
    // Settings keys of an older storage of careers; only their presence is reported.
    static inline const std::array<std::string, 3> OLD_LEAGUE_DATA_NAMES = {
        "LEAGUE_DATA1", "LEAGUE_DATA2", "LEAGUE_DATA3"};

    // The slot file name of slot 0..2; empty (and a logged error) for any other index.
    static std::string getNameBySlotIndex(int dex);

    // The whole slot file, or nothing when it does not exist.
    static std::optional<std::string> retrive(const std::string& key);
    static bool haveDataInSlot(int dex);
    // A new record read from the slot file, or null when the file is missing or holds no
    // readable career (then the reason is logged as an error).
    static std::shared_ptr<LeagueStatusVO> getLeagueData(const std::string& name);

    static void setCurrentLeauge(int slotDex);
    static void setCurrentLeauge(const std::string& name);
    static const std::string& current_league_name() { return currentName_; }
    static const std::shared_ptr<LeagueStatusVO>& currentLeagueData() { return data_; }
    static void setCurrentLeagueData(std::shared_ptr<LeagueStatusVO> data);
    // Keeps current_league_name.
    static void clearCurrentLeagueData() { data_ = nullptr; }

    static std::optional<std::string> lastUsedLeagueName();
    static void setLastUsedLeagueName(const std::string& name);

    // Saves the current career on the save worker; the flag is kept for callers' sake, every
    // such save runs in the background.
    static void saveCurrentLeague(bool asyc = true);
    // Writes a new career at once and makes it the last used slot; false when it could not.
    static bool createLeagueData(const LeagueStatusVO& vo, const std::string& name);
    // Replaces the slot file with the bytes (temporary file, flush, rename); false on failure,
    // with the previous file intact. Safe on any thread once the path is known.
    static bool save(const std::filesystem::path& file, std::string_view bytes);
    static bool save(const std::string& key, std::string_view bytes) {
        return save(filePath(key), bytes);
    }

    // leaguedata/ in the data folder, computed once.
    static const std::filesystem::path& folderPath();
    static std::filesystem::path filePath(const std::string& key) { return folderPath() / key; }

    // Deletes the slot file, the slot's replays (through onSlotDeleted) and its history.
    static void remove(const std::string& key, int slotID);
    // Removes a slot's stored replays; wired by the application to the replay storage.
    static inline std::function<void(int slotID)> onSlotDeleted;

    static bool haveOldData();

    // Back to the state of a fresh start (tests).
    static void reset();

private:
    // Lets the team table show the career's own name and players for the player's club.
    static void installCustomTeam();

    static inline std::string currentName_;
    static inline std::shared_ptr<LeagueStatusVO> data_;
    static inline std::filesystem::path folderPath_;
};

}  // namespace brv
