#pragma once
// The league news shown after a match of the player: gathers what the news table asks about the
// career (this season's league records, the standings, the names) and lets the table pick an
// item. Only a league fixture has news.

#include <optional>
#include <string>

#include "data/text/NewsFacts.hpp"

namespace brv {

struct LeagueStatusVO;

class LeagueNews {
public:
    // The facts of the career as it stands now, with the fixture being played.
    static NewsFacts factsOf(const LeagueStatusVO& vo);
    // The text of one applicable news item, or none.
    static std::optional<std::string> getEnableNews(const LeagueStatusVO& vo);
    // The filled text of item id, or none when the table has no such item.
    static std::optional<std::string> getStrByID(int id, const LeagueStatusVO& vo);
};

}  // namespace brv
