/*
 * Turns the career into a flat NewsFacts record and lets the news table choose or fill a text from
 * it. Both text getters go through factsOf(), so they judge the same set of facts. Neither checks
 * the kind of fixture itself: that travels to the table as isLeague.
 */
#include "career/news/LeagueNews.hpp"

#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/text/NewsLangConfig.hpp"

namespace brv {

namespace {

bool playingLeagueFixture() {
    // Without a session, or with one that has no evo, the answer is false; hasInstance() is asked
    // first so that instance() is only reached when a session exists.
    if (!LeagueSession::hasInstance()) return false;
    const auto& evo = LeagueSession::instance().evo();
    return evo && evo->isLeague();
}

}  // namespace

NewsFacts LeagueNews::factsOf(const LeagueStatusVO& vo) {
    NewsFacts facts;
    facts.isLeague = playingLeagueFixture();
    for (const RoundRecords& r : vo.records)
        facts.records.push_back(
            {r.playerGoals, r.assist, r.points, r.myTeamGoals, r.opponentGoals});
    facts.round = vo.round;
    facts.seasonGoals = vo.playerGoals();
    // The StatisticsUtil calls without an argument cannot see vo, so the facts only agree with
    // each other when vo is the career those calls work on.
    facts.teamOrder = StatisticsUtil::teamOrder();
    facts.assistOrder = StatisticsUtil::assistOrder();
    facts.isTopScorer = StatisticsUtil::isTopScorer();
    facts.isTopScorerInTeam = StatisticsUtil::isTopScorerInTeam();
    facts.isInDegrade = StatisticsUtil::isInDegrade(vo.myTeam);
    facts.difficulty = vo.difficulty;
    facts.myTeam = vo.myTeam;
    // The opponent comes from the last record; the empty check is needed because back() on an
    // empty vector is undefined, and 0 then means no opponent.
    facts.opponentTeam = vo.records.empty() ? 0 : vo.records.back().opponentTeam;
    facts.playerName = vo.myPlayerName;
    facts.age = vo.age();
    return facts;
}

std::optional<std::string> LeagueNews::getEnableNews(const LeagueStatusVO& vo) {
    return NewsLangConfig::instance().getEnableNews(factsOf(vo));
}

std::optional<std::string> LeagueNews::getStrByID(int id, const LeagueStatusVO& vo) {
    return NewsLangConfig::instance().getStrByID(id, factsOf(vo));
}

}  // namespace brv
