#pragma once
// The events table: the valid events of the last events file read to its end, in file order
// and by id. Starts empty and not inited; the first file read to its end sets inited for the
// rest of the run. A file that breaks off (no Events element with event children, a number
// that is not a decimal integer, a closing day that is not a calendar date) is logged and
// leaves the table exactly as it was, so a damaged download never empties a good table.
// Events that break a rule of their own are left out silently.
//
// File: <Events><event><id/><name/><team1/><team2/><endDate>2027.1.31</endDate><award/>
// <cost/><haveET/><exp/></event>...</Events>; each field is the first child of that name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "career/league/EventVO.hpp"

namespace brv {

class EventConfProxy {
public:
    using EventPtr = std::shared_ptr<const EventVO>;
    static constexpr int kMaxAwardCoins = 3000;
    static constexpr int kMaxExp = 500;

    static EventConfProxy& instance();

    // Reads an events file; false (and a logged error) when it breaks off, the table unchanged.
    bool initData(std::string_view xmlText);
    // The event with that id (the later one when two share it), or null.
    EventPtr getEventVO(std::string_view eventID) const;
    // Every valid event in file order, repeated ids included.
    const std::vector<EventPtr>& getEventList() const { return eventList_; }
    bool inited() const { return inited_; }

    // The end of the closing day "year.month.day" in server seconds since 1970-01-01: 2027.1.31
    // gives 2027-02-01 00:00:00. 0 (closed at once) without exactly three parts; nothing when
    // the parts are not a calendar date.
    static std::optional<double> strToSeconds(std::string_view endDateStr);

private:
    bool inited_ = false;
    std::vector<EventPtr> eventList_;
    std::unordered_map<std::string, EventPtr> dic_;
};

}  // namespace brv
