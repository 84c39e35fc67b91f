#pragma once
// A replay file that came from someone else, as the gallery downloads it: the same bytes as a
// local replay file, but from a stranger, so everything playback relies on is checked before
// it is played. Too many bytes, a gzip that is damaged or grows too large, XML that is not a
// playable replay, a replay with no frames or a name that is not a replay file name give
// nothing, with the reason logged.

#include <optional>
#include <string_view>

#include "replay/record/CompleteReplayData.hpp"

namespace brv {

class DownloadedReplay {
public:
    static std::optional<CompleteReplayData> read(std::string_view stored);
};

}  // namespace brv
