#pragma once
// League news: after a league match, one short item about the player (a goal streak, a first
// win, a dry spell, a relegation fight), picked among those whose condition holds, preferring
// the important ones and never repeating the item shown last. Texts come from the per-language
// tables "conf/league/news_<code>" (element "lang" + item id), read when first needed and
// dropped on a language switch.

#include <optional>
#include <string>
#include <vector>

#include "base/xml/XMLNode.hpp"
#include "data/text/NewsFacts.hpp"

namespace brv {

struct NewsWithPriority {
    int id = 0;
    bool highPriority = false;
};

class NewsLangConfig {
public:
    static constexpr const char* kResourcePrefix = "conf/league/news_";
    // Every item id, in the order candidates are gathered.
    static const std::vector<int>& allIDs();

    static NewsLangConfig& instance();
    // Follows language switches; use instance().
    NewsLangConfig();

    // The text of one applicable item, or nothing (no league match, or no new item applies).
    std::optional<std::string> getEnableNews(const NewsFacts& facts);
    // Item id filled from the facts, or nothing when the table has no such item.
    std::optional<std::string> getStrByID(int id, const NewsFacts& facts);
    // Forgets the read table.
    void reset() {
        root_.reset();
        rootFailed_ = false;
    }

    // Every item whose condition holds, in table order.
    static std::vector<NewsWithPriority> candidates(const NewsFacts& facts);

    // Trailing matches in which the player scored, the team won, the player did not score,
    // the team did not win, the team drew.
    static int getGoalRounds(const NewsFacts& facts);
    static int getWinRounds(const NewsFacts& facts);
    static int getUnGoalRounds(const NewsFacts& facts);
    static int getUnWinRounds(const NewsFacts& facts);
    static int getDrawRounds(const NewsFacts& facts);

    int lastID() const { return lastID_; }

private:
    const XMLNode* root();

    int lastID_ = -1;
    std::optional<XMLNode> root_;
    bool rootFailed_ = false;  // reported once until the next language switch
};

}  // namespace brv
