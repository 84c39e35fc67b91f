#include "replay/cloud/GoodReplaysConfProxy.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/NumberText.hpp"

namespace brv {

GoodReplaysConfProxy& GoodReplaysConfProxy::instance() {
    static GoodReplaysConfProxy proxy;
    return proxy;
}

long long GoodReplaysConfProxy::score(const ReplayItem& item) {
    // Worked out in doubles, which hold every score of a real list exactly, and held within
    // the range of the result: a list may carry any time, even one ages from now.
    constexpr double kMostScore = 9.0e18;
    const double days = std::trunc(item.time / kSecondsPerDay);
    const double score = item.like + static_cast<double>(kLikesPerDay) * days;
    return static_cast<long long>(std::clamp(score, -kMostScore, kMostScore));
}

std::optional<std::vector<ReplayItem>> GoodReplaysConfProxy::getReplayByXML(
    std::string_view xmlText) const {
    std::optional<XMLNode> root = XMLParser().Parse(xmlText);
    // A text without the list's root element (an error page, say) is no list, not an empty one.
    if (!root || !root->GetNodeList("Replays")) {
        log::error("curated replay list is not readable XML");
        return std::nullopt;
    }
    std::vector<ReplayItem> items;
    if (const XMLNodeList* nodes = root->GetNodeList("Replays>0>replay")) {
        for (const XMLNode& node : *nodes) {
            auto text = [&node](const char* name) {
                return std::string(node.GetValue(std::string(name) + ">0>_text").value_or(""));
            };
            std::optional<int> like = NumberText::parseInt(text("like"));
            std::optional<double> time = NumberText::parseDouble(text("time"));
            if (!like || !time) {
                log::error("curated replay list: replay \"{}\" has no readable like or time",
                           text("id"));
                return std::nullopt;
            }
            items.push_back({text("mainKey"), text("id"), text("title"), text("url"), text("owner"),
                             text("ownerIcon"), *time, *like});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const ReplayItem& a, const ReplayItem& b) { return score(a) > score(b); });
    return items;
}

}  // namespace brv
