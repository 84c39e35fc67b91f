/*
 * Finds, reads, packs and deletes the device's replay files and keeps the player's gallery marks.
 * A name becomes a path through pathOf, readStored fetches the bytes within a size limit, and
 * unpack inflates them and has ReplayXml read the result. The marks are cached in _crData, which
 * crData fills on first use; each method that changes them calls storeCrData straight after, so
 * cache and settings agree. Folder, settings and clock come from the current engine, which must
 * exist by then.
 */
#include "replay/file/CookieForReplay.hpp"

#include <algorithm>
#include <system_error>

#include "base/file/AtomicFile.hpp"
#include "base/gzip/GZip.hpp"
#include "base/log/Log.hpp"
#include "base/serialize/SeralizeUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "replay/file/ReplayXml.hpp"

namespace fs = std::filesystem;

namespace brv {

namespace {

// The initialiser runs for its effect: it hands GlobalState a call to reset, which drops the
// static _crData.
const bool registered = GlobalState::add("CookieForReplay", [] { CookieForReplay::reset(); });

// 2015-01-01 00:00:00 in seconds since 1970-01-01.
constexpr int64_t kEpoch2015 = 1420070400;

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 keeps the NUL in the set. The colon is there because on Windows a name such as
    // "D:x" carries a drive, and joining it to the folder could lead out of it.
    return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

Settings& settings() { return Engine::current().settings(); }

}  // namespace

fs::path CookieForReplay::folderPath() {
    return Engine::current().platform().dataDir() / "replays";
}

std::optional<fs::path> CookieForReplay::pathOf(std::string_view name) {
    if (isPlainFileName(name)) return folderPath() / fs::path(name);
    log::error("replay: \"{}\" is not a file name in the replay folder", name);
    return std::nullopt;
}

std::vector<ReplaySimpleData> CookieForReplay::getReplayList(int slot) {
    std::vector<ReplaySimpleData> list;
    std::error_code ec;
    // Made first, so that listing a new data folder gives an empty list and no error.
    fs::create_directories(folderPath(), ec);
    // increment(ec) reports a failure through ec instead of throwing. The loop then stops, the
    // error is logged below, and the replays found so far are still returned.
    for (fs::directory_iterator it(folderPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Files with another ending and things that are not files are passed over silently; only a
        // name with the replay ending is worth the warning.
        if (!endsWith(name, ReplaySimpleData::EXTENSION_STR) || !it->is_regular_file()) continue;
        ReplaySimpleData simple(name);
        if (!simple.valid()) {
            log::warn("replay: skipping {}, whose name is not a replay's", name);
            continue;
        }
        if (simple.slot == slot) list.push_back(std::move(simple));
    }
    if (ec) log::error("replay: cannot list {}: {}", folderPath().string(), ec.message());
    return list;
}

// Lists the folder on each call. Without a loaded career the limit is 5, so the fifth replay makes
// the slot full.
bool CookieForReplay::isFull(int slot) {
    const auto& career = CookieForLeague::currentLeagueData();
    const int most = career ? career->maxReplays : kDefaultMaxReplays;
    return static_cast<int>(getReplayList(slot).size()) >= most;
}

std::optional<std::string> CookieForReplay::readStored(std::string_view name) {
    const std::optional<fs::path> path = pathOf(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(*path, ec);
    if (ec) {
        log::error("replay: no file {}: {}", name, ec.message());
        return std::nullopt;
    }
    // Tested before reading, so an oversized file never comes into memory. Exactly 8388608 bytes
    // still pass.
    if (size > kMaxFileBytes) {
        log::error("replay: {} has {} bytes, more than a replay can", name, size);
        return std::nullopt;
    }
    std::optional<std::string> stored = readFile(*path);
    if (!stored) log::error("replay: cannot read {}", name);
    return stored;
}

std::optional<CompleteReplayData> CookieForReplay::loadReplay(const std::string& name,
                                                              std::optional<std::string>& rawData) {
    // Cleared first, so that bytes from an earlier load cannot be taken for this one's after a
    // failure.
    rawData.reset();
    std::optional<std::string> stored = readStored(name);
    if (!stored) return std::nullopt;
    std::optional<CompleteReplayData> record = unpack(*stored);
    // Moved only now, since unpack reads the same bytes.
    if (record) rawData = std::move(stored);
    return record;
}

std::string CookieForReplay::pack(std::string_view xml) { return GZip::Compress(xml, kPackLevel); }

std::optional<CompleteReplayData> CookieForReplay::unpack(std::string_view stored) {
    // Gzip can shrink repetitive data about a thousandfold, so a file within kMaxFileBytes could
    // still grow to gigabytes; the second limit stops that.
    std::optional<std::string> xml = GZip::Decompress(stored, kMaxContentBytes);
    if (!xml) return std::nullopt;
    return DeserializeObject(*xml);
}

std::string CookieForReplay::SerializeObject(const CompleteReplayData& record) {
    return ReplayXml::write(record);
}

std::optional<CompleteReplayData> CookieForReplay::DeserializeObject(std::string_view bytes) {
    return ReplayXml::read(bytes);
}

// A file that is already gone is no error for fs::remove, and its uploaded mark is taken out as
// well.
void CookieForReplay::deleteReplay(const std::string& name) {
    const std::optional<fs::path> path = pathOf(name);
    if (!path) return;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) log::error("replay: cannot delete {}: {}", name, ec.message());
    removeUploadReplay(name);
}

void CookieForReplay::deleteSlot(int slot) {
    // The list is complete before the first deletion, so the folder does not change while it is
    // being read.
    for (const ReplaySimpleData& replay : getReplayList(slot)) deleteReplay(replay.name);
}

std::string CookieForReplay::getName(int ver, int time, int team1, int team2, int slot) {
    const WallClock& clock = Engine::current().wallClock();
    // The offset is in minutes: at +120, 7200 seconds are added. One day after the 2015 epoch by
    // local time, sec is 86400. Counting from 2015 lets 32 bits last past the year 2150.
    const int64_t local = clock.nowUtcMillis() / 1000 + int64_t{clock.localOffsetMinutes()} * 60;
    const auto sec = static_cast<uint32_t>(local - kEpoch2015);
    return ReplaySimpleData::nameOf(ver, sec, time, team1, team2, slot);
}

// The returned reference points into _crData and must not be kept across reset.
CloudReplayUserData& CookieForReplay::crData() {
    if (_crData) return *_crData;
    if (!settings().hasKey(CLOUD_REPLAY_USER_DATA)) {
        // Set before storeCrData, which writes out whatever _crData holds. The new empty marks are
        // then read back below, as on any later run; text that cannot be read also gives empty
        // marks.
        _crData = CloudReplayUserData{};
        storeCrData();
    }
    const std::string text = settings().getString(CLOUD_REPLAY_USER_DATA);
    _crData = SeralizeUtil::DeserializeObjectFromXml<CloudReplayUserData>(text).value_or(
        CloudReplayUserData{});
    return *_crData;
}

void CookieForReplay::storeCrData() {
    settings().setString(CLOUD_REPLAY_USER_DATA, SeralizeUtil::SerializeObjectToXml(*_crData));
}

void CookieForReplay::addUploadReplay(const std::string& name) {
    crData().uploadedReplays.push_back(name);
    storeCrData();
}

void CookieForReplay::removeUploadReplay(const std::string& name) {
    // crData would write empty marks when none are stored, so deleting a replay stops here
    // instead.
    if (!settings().hasKey(CLOUD_REPLAY_USER_DATA)) return;
    auto& list = crData().uploadedReplays;
    // Removes every copy of the name, as addUploadReplay appends without looking for an earlier
    // one.
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    storeCrData();
}

bool CookieForReplay::isReplayUploaded(const std::string& name) {
    const auto& list = crData().uploadedReplays;
    return std::find(list.begin(), list.end(), name) != list.end();
}

void CookieForReplay::addLikedReplay(const std::string& name) {
    crData().likedReplays.push_back(name);
    storeCrData();
}

bool CookieForReplay::isReplayLiked(const std::string& name) {
    // Asking about a like leaves the settings untouched, whereas isReplayUploaded goes straight to
    // crData, which stores empty marks if there are none.
    if (!settings().hasKey(CLOUD_REPLAY_USER_DATA)) return false;
    const auto& list = crData().likedReplays;
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The text in the settings stays, and the next crData call reads it again.
void CookieForReplay::reset() { _crData.reset(); }

}  // namespace brv
