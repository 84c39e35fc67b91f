/*
 * Holds the gallery's pages for the run and lets one newest-first query run at a time.
 * fetchNextNewest asks for the first page number not kept in dic; a failed query keeps nothing, so
 * the same page is asked for next.
 */
#include "ui/replay/ReplayCloudSession.hpp"

#include "engine/core/GlobalState.hpp"
#include "replay/cloud/AWSManager.hpp"

namespace brv {

namespace {
const bool g_reset = GlobalState::add("ReplayCloudSession", [] {
    ReplayCloudSession::dic.clear();
    ReplayCloudSession::dicForHot.clear();
    ReplayCloudSession::reset();
});
}  // namespace

void ReplayCloudSession::reset() {
    dic.clear();
    AWSManager::instance().lastKeyEvaluated.clear();
    _fetching = false;
    ++_generation;
}

int ReplayCloudSession::nextNewestPage() {
    int page = 0;
    while (dic.count(page)) ++page;
    return page;
}

bool ReplayCloudSession::fetchNextNewest(PageAnswer answer) {
    if (_fetching) return false;
    _fetching = true;
    const int page = nextNewestPage();
    const int generation = _generation;
    AWSManager::instance().getReplays(
        [page, generation, answer = std::move(answer)](std::optional<Page> items) {
            // An answer from before a reset belongs to a paging that no longer exists.
            if (generation != _generation) return;
            // Cleared before the listener runs, so the listener can start the next query itself.
            _fetching = false;
            if (items) dic[page] = *items;
            if (answer) answer(page, std::move(items));
        });
    return true;
}

ReplayCloudSession::Pages ReplayCloudSession::pagesOf(const Page& sorted) {
    // 23 records give pages 0 and 1 with ten and page 2 with three; an empty list gives no page.
    Pages pages;
    for (size_t i = 0; i < sorted.size(); ++i)
        pages[static_cast<int>(i) / kPageSize].push_back(sorted[i]);
    return pages;
}

}  // namespace brv
