/*
 * Builds a career in memory from fixed arithmetic with no randomness, so equal arguments give
 * equal content. sampleCareer fills the scalar fields first, then the leagues, cups, match
 * records, mails, offers and items. The league and cup loops both take their clubs from
 * sampleTeamRecord, which keeps each club's totals in step with its round list. CareerSize scales
 * the leagues, cups, matches and mails, while offers and items stay the same at every size.
 */
#pragma once
// A career as a few seasons of play leave it: leagues full of team records, running cups, an
// inbox, offers with the accepted one shared by nextContract, owned items and match records.
// Scale sets the size: 1 is a small world, 25 leagues of 18 clubs a whole one.

#include <memory>
#include <string>

#include "data/career/LeagueStatusVO.hpp"

namespace brv::test {

struct CareerSize {
    int leagues = 3;
    int teamsPerLeague = 8;
    int playedRounds = 10;
    int cups = 2;
    int mails = 12;
};

// Values follow the field order of CareerSize, so a field added in the middle would shift them. 34
// rounds is 18 clubs meeting home and away: 2 * 17.
inline constexpr CareerSize kWholeWorld{25, 18, 34, 8, 120};

// The seed varies the scores between clubs: seed 2 in round 3 gives 5 % 4 = 1 goal for and 6 % 3 =
// 0 against, a win.
inline std::shared_ptr<TeamStatusVO> sampleTeamRecord(int id, int rounds, int seed) {
    auto team = std::make_shared<TeamStatusVO>();
    team->id = id;
    team->aiPlayerGoals = {seed % 7, 3, 0, 1};
    team->aiPlayerAssits = {1, seed % 5, 2};
    for (int r = 1; r <= rounds; ++r) {
        SimpleRoundRecords score;
        score.isHome = (r + id) % 2 == 0;
        score.myTeam = id;
        // Never the club itself, as r starts at 1, but the id need not belong to a club of the
        // career.
        score.opponentTeam = id + r;
        score.myTeamGoals = (seed + r) % 4;
        score.opponentGoals = (seed * r) % 3;
        score.round = r;
        team->simpleRoundRecords.push_back(score);
        team->goals += score.myTeamGoals;
        team->beGoals += score.opponentGoals;
        if (score.myTeamGoals > score.opponentGoals) ++team->win;
        if (score.myTeamGoals == score.opponentGoals) ++team->draw;
        if (score.myTeamGoals < score.opponentGoals) ++team->lose;
        ++team->playedRound;
    }
    return team;
}

inline std::shared_ptr<LeagueStatusVO> sampleCareer(CareerSize size = {}, int season = 3) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->myPlayerName = "Tomás Ålvik";  // texts keep every byte
    career->myTeam = 101;
    career->myLeagueIndex = "10000_1";
    career->myNation = 10000;
    career->season = season;
    // The first round not yet played: 11 at the default size.
    career->round = size.playedRounds + 1;
    career->date = "3/7/2026";
    career->coin = season * 10;
    career->exp = 12345;
    // The fraction is exact in a double but would be lost in a float or an integer.
    career->lastTrainTime = 1.0e9 + 0.25;
    career->skill->power = 12;
    career->skill->volly = 7;
    career->customTeamVO->teamID = 101;
    career->customTeamVO->name = "Lions";
    career->customTeamVO->attackPlayers = {"A. One", "B. Two"};
    career->customTeamVO->middlePlayers = {"C. Three", "D. Four"};
    for (int l = 0; l < size.leagues; ++l) {
        // Three leagues share each number before the underscore: l = 4 gives "10001_2". l = 0
        // gives "10000_1", the player's league.
        std::string index = std::to_string(10000 + l / 3) + "_" + std::to_string(l % 3 + 1);
        TeamStatusList& teams = career->teamsStatus[index];
        for (int t = 0; t < size.teamsPerLeague; ++t) {
            // Ids step by 100 per league, so they stay distinct up to 100 clubs a league; the very
            // first is 101, the player's club.
            auto team = sampleTeamRecord(101 + l * 100 + t, size.playedRounds, l + t);
            team->leagueIndex = index;
            teams.push_back(team);
        }
    }
    for (int c = 0; c < size.cups; ++c) {
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = c + 1;
        cup->round = 4;
        for (int t = 0; t < 32; ++t) {
            // Cup clubs start at 5000, above the league ids of both sizes, so the player's club is
            // in no cup.
            auto team = sampleTeamRecord(5000 + t, 3, c + t);
            team->cupID = cup->cupID;
            cup->teamsStatus.push_back(team);
            // 32 entrants fall into groups 0 to 7 of four; the first 16 also form pairs 0 to 7.
            cup->knokoutTeams32.push_back({team->id, t / 4, false});
            if (t < 16) cup->knokoutTeams16.push_back({team->id, t / 2, false});
        }
        cup->records.push_back(RoundRecords{});
        cup->records.back().playerGoals = 2;
        career->cupStatus.push_back(cup);
    }
    for (int r = 1; r <= size.playedRounds; ++r) {
        RoundRecords match;
        match.round = r;
        match.playerGoals = r % 3;
        match.assist = r % 2;
        match.isStarMan = r % 4 == 0;
        career->records.push_back(match);
    }
    for (int m = 0; m < size.mails; ++m) {
        auto mail = std::make_shared<MailVO>();
        mail->type = m % 2 ? MailVO::CLUB_WIN_3 : "CONTRACT_OFFER";
        mail->id = m;
        mail->awardCoins = m * 5;
        career->mails.push_back(mail);
    }
    for (int o = 0; o < 3; ++o) {
        auto offer = std::make_shared<PendingContractVO>();
        offer->team = 200 + o;
        if (o != 2) {  // the last offer has no terms yet: an absent reference
            offer->contract = std::make_shared<ContractVO>();
            offer->contract->salary = 1000 + o;
            offer->contract->goalRatio = 0.35f;
        }
        career->pendingContracts.push_back(offer);
    }
    // The same object as the list's entry, not a copy, so a change through one shows in the other.
    career->nextContract = career->pendingContracts[1];
    // Offer 0 must keep its terms, since its contract is dereferenced here.
    career->myContract = career->pendingContracts[0]->contract->clone();
    for (int i : {1, 6, 101, 202}) {
        auto item = std::make_shared<BoughtItemVO>();
        item->itemID = i;
        item->usedRounds = i % 5;
        item->startTime = 5000.5;
        career->boughtItems.push_back(item);
    }
    // Both ids are among the items bought above.
    career->_usingItemIDs = {6, 101};
    career->boughtCeleAnis = {300, 301};
    career->finishedEvents.push_back({"spring-cup", 2, 1, 101});
    career->expectTeams = {5, 45};
    return career;
}

}  // namespace brv::test
