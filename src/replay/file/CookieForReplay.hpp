#pragma once
// The replay files of the device: one gzip-compressed XML file per replay in replays/ of the
// data folder, shared by the three save slots, whose names say which slot a replay belongs to.
// Also the two lists of uploaded and liked replays, kept in the settings store.
//
// Every name given here must be a plain file name: one that would reach outside the folder
// (a separator, "." or "..") is refused with a logged error. A file that is too large, cut
// short, not gzip, not a well-formed replay or one that playback could not follow is logged
// and gives no replay.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/file/CloudReplayUserData.hpp"
#include "replay/file/ReplaySimpleData.hpp"
#include "replay/record/CompleteReplayData.hpp"

namespace brv {

class CookieForReplay {
public:
    static constexpr const char* CLOUD_REPLAY_USER_DATA = "CLOUD_REPLAY_USER_DATA";
    // A longest recording with a full field packs to well under a megabyte and unpacks to some
    // seven; anything much larger is not a replay of this game.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    static constexpr size_t kMaxContentBytes = 48u << 20;
    static constexpr int kDefaultMaxReplays = 5;  // a career that has bought no slots
    // Level 3 packs a 10 s attempt in a third of the time of zlib's default for a tenth more
    // bytes: about 11 ms against 28, which a frame of the kick scene can carry.
    static constexpr int kPackLevel = 3;

    // replays/ in the data folder.
    static std::filesystem::path folderPath();

    // The slot's replay files, in the order the folder lists them; creates the folder. Files
    // whose names do not follow the pattern are skipped with a warning.
    static std::vector<ReplaySimpleData> getReplayList(int slot);
    // The slot holds as many replays as the loaded career may keep.
    static bool isFull(int slot);
    // The replay in the file, with the file's stored (compressed) bytes in rawData; none, and
    // rawData none, when the file is missing or cannot be read as a replay.
    static std::optional<CompleteReplayData> loadReplay(const std::string& name,
                                                        std::optional<std::string>& rawData);
    // The stored bytes of a replay file, or none (logged) when the file is missing, too large
    // or not readable.
    static std::optional<std::string> readStored(std::string_view name);
    // A file's stored bytes for a replay's XML.
    static std::string pack(std::string_view xml);
    // The replay in a file's stored bytes, as loadReplay reads them.
    static std::optional<CompleteReplayData> unpack(std::string_view stored);
    // The UTF-8 XML bytes of a replay file's content, and back.
    static std::string SerializeObject(const CompleteReplayData& record);
    static std::optional<CompleteReplayData> DeserializeObject(std::string_view bytes);
    static void deleteReplay(const std::string& name);
    static void deleteSlot(int slot);
    // The file name for a replay saved now (by the device's local wall-clock time).
    static std::string getName(int ver, int time, int team1, int team2, int slot);
    // The file's full path, or none (with a logged error) for a name that is not a plain file
    // name in the folder.
    static std::optional<std::filesystem::path> pathOf(std::string_view name);

    // The marks for the gallery, read from the settings store at first use.
    static CloudReplayUserData& crData();
    static void addUploadReplay(const std::string& name);
    static void removeUploadReplay(const std::string& name);
    static bool isReplayUploaded(const std::string& name);
    static void addLikedReplay(const std::string& name);
    static bool isReplayLiked(const std::string& name);

    // Forgets the cached marks (tests, a new data folder).
    static void reset();

private:
    static void storeCrData();

    static inline std::optional<CloudReplayUserData> _crData;
};

}  // namespace brv
