/*
 * Parses the events XML into a list and an id map, and replaces the table only after the last
 * event has been read. initData() takes each event through EventFields, valid() and strToSeconds()
 * in that order. A bad number or date gives up the whole file, while a broken event rule drops
 * just that event. Everything is built in locals until the end, so an early return leaves the
 * members untouched.
 */
#include "economy/events/EventConfProxy.hpp"

#include <chrono>

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/LazyInstance.hpp"
#include "data/tables/NumberText.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

LazyInstance<EventConfProxy> g_table("EventConfProxy");

// chrono's year type holds only about -32767 to 32767, so the parsed int is held to this range
// before it is converted.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// The fields of one <event>. A number that is not a decimal integer is a fault of the file,
// kept in fault so that the reading breaks off.
class EventFields {
public:
    explicit EventFields(const XMLNode& node) : node_(node) {}

    std::string text(std::string_view field) const {
        std::optional<std::string_view> value = node_.GetValue(path(field));
        return value ? std::string(*value) : std::string();
    }
    int number(std::string_view field, int fallback) {
        std::optional<std::string_view> value = node_.GetValue(path(field));
        if (!value) return fallback;
        std::optional<int> n = NumberText::parseInt(*value);
        // Only the first fault is kept for the log. A missing field is no fault and simply takes
        // the fallback.
        if (!n && !fault) fault = fmt::format("{} \"{}\" is not a whole number", field, *value);
        return n.value_or(fallback);
    }

    std::optional<std::string> fault;

private:
    static std::string path(std::string_view field) { return std::string(field) + ">0>_text"; }
    // A reference, so the node must outlive this reader; initData() makes one per loop step.
    const XMLNode& node_;
};

bool knownTeam(int id) { return TeamsConfigProxy::instance().getTeamVOByID(id) != nullptr; }

// The rules an event must keep to be offered; one that breaks them is left out.
bool valid(const EventVO& e) {
    // Absent team fields were read as 0, so the zero tests catch them as well as a written 0.
    if (e.id.empty() || e.endDate.empty() || e.team1 == 0 || e.team2 == 0 || e.name.empty())
        return false;
    // An event must give something, but coins or exp alone will do.
    if (e.awardCoins == 0 && e.exp == 0) return false;
    return knownTeam(e.team1) && knownTeam(e.team2);
}

// Returns false so that initData() can log and give up in one statement.
bool broken(const EventVO& e, const std::string& why) {
    log::error("events file: event \"{}\": {}; the events stay as they were", e.id, why);
    return false;
}

}  // namespace

EventConfProxy& EventConfProxy::instance() { return g_table.get(); }

std::optional<double> EventConfProxy::strToSeconds(std::string_view endDateStr) {
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        size_t dot = endDateStr.find('.', from);
        // On the last part dot is npos; the count is then larger than what remains, and substr
        // cuts it to the end of the text.
        parts.push_back(endDateStr.substr(from, dot - from));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    // Unlike nullopt, which makes initData() refuse the file, 0 keeps the event with an end long
    // past.
    if (parts.size() != 3) return 0.0;
    std::optional<int> year = NumberText::parseInt(parts[0]);
    std::optional<int> month = NumberText::parseInt(parts[1]);
    std::optional<int> day = NumberText::parseInt(parts[2]);
    // Zero and negative values are stopped here, before the casts to unsigned.
    if (!year || !month || !day || *year < kMinYear || *year > kMaxYear || *month < 1 || *day < 1)
        return std::nullopt;
    namespace ch = std::chrono;
    ch::year_month_day date{ch::year{*year}, ch::month{static_cast<unsigned>(*month)},
                            ch::day{static_cast<unsigned>(*day)}};
    // Catches days the month does not have, such as 2027.2.30.
    if (!date.ok()) return std::nullopt;
    // The event stays open for the whole closing day.
    ch::sys_days end = ch::sys_days{date} + ch::days{1};
    return static_cast<double>(ch::duration_cast<ch::seconds>(end.time_since_epoch()).count());
}

bool EventConfProxy::initData(std::string_view xmlText) {
    // The reader leaves unclosed elements open, so a file cut off in transit would still read.
    if (xmlText.find("</Events>") == std::string_view::npos) {
        log::error("events file: cut off before </Events>; the events stay as they were");
        return false;
    }
    // Each step passes a null on to the next, so the single test of list covers a failed parse, a
    // missing Events element and missing event children.
    std::optional<XMLNode> root = XMLParser().Parse(xmlText);
    const XMLNode* events = root ? root->GetNode("Events>0") : nullptr;
    const XMLValue* rows = events ? events->Get("event") : nullptr;
    const auto* list = rows ? std::get_if<XMLNodeList>(rows) : nullptr;
    if (!list || list->empty()) {
        log::error("events file: no Events element with events; the events stay as they were");
        return false;
    }
    std::vector<EventPtr> eventList;
    std::unordered_map<std::string, EventPtr> dic;
    for (const XMLNode& node : *list) {
        EventFields fields(node);
        auto e = std::make_shared<EventVO>();
        e->id = fields.text("id");
        e->name = fields.text("name");
        e->endDate = fields.text("endDate");
        e->team1 = fields.number("team1", 0);
        e->team2 = fields.number("team2", 0);
        e->awardCoins = fields.number("award", 0);
        e->costGems = fields.number("cost", EventVO::kDefaultCostGems);
        e->haveET = fields.number("haveET", 0) == 1;
        e->exp = fields.number("exp", 0);
        // Must come before valid(): a faulty team number falls back to 0, and valid() would then
        // drop the event quietly instead of refusing the file.
        if (fields.fault) return broken(*e, *fields.fault);
        if (!valid(*e)) continue;
        std::optional<double> end = strToSeconds(e->endDate);
        if (!end) return broken(*e, fmt::format("endDate \"{}\" is no calendar day", e->endDate));
        e->endSeconds = *end;
        e->awardCoins = std::min(e->awardCoins, kMaxAwardCoins);
        e->exp = std::min(e->exp, kMaxExp);
        // A repeated id overwrites the map entry while the list keeps both. This has to precede
        // the move below, which leaves e null.
        dic[e->id] = e;
        eventList.push_back(std::move(e));
    }
    // A file whose events all broke their own rules also gets here, leaving an empty table with
    // inited_ set.
    eventList_ = std::move(eventList);
    dic_ = std::move(dic);
    inited_ = true;
    return true;
}

EventConfProxy::EventPtr EventConfProxy::getEventVO(std::string_view eventID) const {
    auto it = dic_.find(std::string(eventID));
    return it == dic_.end() ? nullptr : it->second;
}

}  // namespace brv
