#pragma once
// The XML form of a replay file's content: the UTF-8 byte-order mark, an XML declaration and
// the root CompleteReplayData, one element per field named after it, with no indentation.
// Floats are written in their shortest text that reads back to the same value; enumerations by
// member name; an absent pose or sound has no element.
//
// Reading is strict about the document (it must be well-formed XML) and about what playback
// relies on: every frame has a ball, the keeper is in every frame or in none, the numbers of
// teammates and defenders do not change from frame to frame, and no list is longer than a
// recording can make it. Elements may come in any order, unknown ones are skipped and a
// missing one keeps its default. Anything else is logged as an error and gives nothing.

#include <optional>
#include <string>
#include <string_view>

#include "replay/record/CompleteReplayData.hpp"

namespace brv {

class ReplayXml {
public:
    // More figures of one side than any level places.
    static constexpr size_t kMaxFigures = 32;

    static std::string write(const CompleteReplayData& record);
    static std::optional<CompleteReplayData> read(std::string_view bytes);
    // Why the replay could not be played back, or empty when it can.
    static std::string checkPlayable(const ReplayData& data);
};

}  // namespace brv
