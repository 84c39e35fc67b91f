/*
 * Checks downloaded bytes step by step: size, unpacking through CookieForReplay, frames, then the
 * name. The first check that fails logs its reason and ends the read, so a returned record has at
 * least one frame and a valid name.
 */
#include "replay/file/DownloadedReplay.hpp"

#include "base/log/Log.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

namespace {
constexpr size_t kLoggedName = 80;  // characters of a stranger's name worth a log line
}  // namespace

std::optional<CompleteReplayData> DownloadedReplay::read(std::string_view stored) {
    if (stored.size() > CookieForReplay::kMaxFileBytes) {
        log::error("downloaded replay: {} bytes, more than a replay file can hold", stored.size());
        return std::nullopt;
    }
    std::optional<CompleteReplayData> record = CookieForReplay::unpack(stored);
    if (!record) {
        log::error("downloaded replay: not a readable replay file");
        return std::nullopt;
    }
    // data may be null even in a record that was read, so it is tested before its frames.
    if (!record->data || record->data->frames.empty()) {
        log::error("downloaded replay {}: no frames", record->name.substr(0, kLoggedName));
        return std::nullopt;
    }
    if (!record->simpleData().valid()) {
        log::error("downloaded replay: \"{}\" is not a replay file name",
                   record->name.substr(0, kLoggedName));
        return std::nullopt;
    }
    return record;
}

}  // namespace brv
