#include "economy/events/ShippedEvents.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "economy/events/EventConfProxy.hpp"

namespace brv {

namespace {

namespace ch = std::chrono;

constexpr std::string_view kOpen = "<endDate>";
constexpr std::string_view kClose = "</endDate>";
constexpr double kDaySeconds = 86400.0;

// The closing day that follows `written` on its cycle and has not ended by nowSeconds, or
// nothing when `written` is still ahead or is no calendar day.
std::optional<std::string> nextTurn(std::string_view written, double nowSeconds) {
    std::optional<double> end = EventConfProxy::strToSeconds(written);
    if (!end || *end <= 0.0 || *end > nowSeconds) return std::nullopt;
    const double cycle = ShippedEvents::kCycleDays * kDaySeconds;
    // At the very second a day ends, the event has closed: the next turn is a whole cycle on.
    const auto turns = static_cast<int>(std::floor((nowSeconds - *end) / cycle)) + 1;
    const ch::sys_days lastDay{ch::days{static_cast<int>(*end / kDaySeconds) - 1}};
    const ch::year_month_day next{lastDay + ch::days{turns * ShippedEvents::kCycleDays}};
    return fmt::format("{}.{}.{}", static_cast<int>(next.year()),
                       static_cast<unsigned>(next.month()), static_cast<unsigned>(next.day()));
}

}  // namespace

std::string ShippedEvents::comeRound(std::string_view xmlText, double nowSeconds) {
    std::string out;
    out.reserve(xmlText.size());
    size_t from = 0;
    for (size_t open; (open = xmlText.find(kOpen, from)) != std::string_view::npos;) {
        const size_t value = open + kOpen.size();
        const size_t close = xmlText.find(kClose, value);
        if (close == std::string_view::npos) break;
        out.append(xmlText.substr(from, value - from));
        const std::string_view written = xmlText.substr(value, close - value);
        out.append(nextTurn(written, nowSeconds).value_or(std::string(written)));
        from = close;
    }
    out.append(xmlText.substr(from));
    return out;
}

}  // namespace brv
