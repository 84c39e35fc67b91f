#pragma once
// The gallery pages fetched in this run, so that paging back, switching tabs and reopening the
// gallery show them without asking the network again. The newest tab's pages come one query
// at a time, each after the last; the best tab's are cut from one download of the curated list.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "replay/cloud/ReplayItem.hpp"

namespace brv {

class ReplayCloudSession {
public:
    using Page = std::vector<ReplayItem>;
    using Pages = std::map<int, Page>;
    // Heard with the page a newest-first query was asked for and its records, or nullopt.
    using PageAnswer = std::function<void(int page, std::optional<Page> items)>;

    static constexpr int kPageSize = 10;

    static inline Pages dic;        // the newest tab, by page index from 0
    static inline Pages dicForHot;  // the best tab, by page index from 0

    // Forgets the newest tab's pages and starts its paging again at the newest record.
    static void reset();

    // Fetches the next newest-first page unless one is on its way. Its answer is kept in dic
    // under the page it was asked for whoever still waits for it, then heard by `answer`.
    // False when a query is already on its way (its answer will come, to its own listener).
    static bool fetchNextNewest(PageAnswer answer);
    static bool fetchingNewest() { return _fetching; }
    // The page the next newest-first query brings: the one after those already kept.
    static int nextNewestPage();

    // The best tab's pages from the sorted curated list: record i on page i / 10.
    static Pages pagesOf(const Page& sorted);

private:
    static inline bool _fetching = false;
    static inline int _generation = 0;  // raised by reset; older answers are dropped
};

}  // namespace brv
