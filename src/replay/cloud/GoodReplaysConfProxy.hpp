#pragma once
// Reads the curated list of good replays, a file the gallery's operators prepare:
// <Replays><replay><mainKey/><id/><owner/><ownerIcon/><title/><url/><like/><time/></replay>...

#include <optional>
#include <string_view>
#include <vector>

#include "replay/cloud/ReplayItem.hpp"

namespace brv {

class GoodReplaysConfProxy {
public:
    static GoodReplaysConfProxy& instance();

    // The records sorted by score, highest first: likes plus 100 for every whole day of
    // upload time, so a day of recency is worth 100 likes (a score is held within +-9e18, so
    // any time sorts). Nullopt when the text is not readable or a replay lacks a readable like
    // or time.
    std::optional<std::vector<ReplayItem>> getReplayByXML(std::string_view xmlText) const;

    static constexpr double kSecondsPerDay = 86400.0;
    static constexpr long long kLikesPerDay = 100;
    static long long score(const ReplayItem& item);
};

}  // namespace brv
