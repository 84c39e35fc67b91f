#pragma once
// The whole career of one save slot: the player, his club and national team, contracts and
// offers, season, round and date, energy, money and items, the inbox, skills, every team's
// season record per league, the cups and the player's own matches. It is saved and loaded as
// one unit; the field order is the order of the save file.
//
// Records are shared: a field may be absent (null) and two fields may hold the same record
// (the accepted offer is both nextContract and an entry of pendingContracts).

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/career/BoughtItemVO.hpp"
#include "data/career/ContractVO.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/career/CustomTeamVO.hpp"
#include "data/career/EventMatchResultVO.hpp"
#include "data/career/MailVO.hpp"
#include "data/career/OrderedMap.hpp"
#include "data/career/PendingContractVO.hpp"
#include "data/career/PlayerSkillVO.hpp"
#include "data/career/RoundRecords.hpp"
#include "data/career/TeamStatusVO.hpp"

namespace brv {

using TeamStatusList = std::vector<std::shared_ptr<TeamStatusVO>>;

struct LeagueStatusVO {
    std::string myPlayerName;
    int myPlayerNumber = 9;
    int myTeam = 0;
    int myNationalTeam = 0;  // 0 = not called up
    std::string myLeagueIndex;
    int joinNationalTeamLv = 0;
    int myNation = 0;
    int difficulty = 1;
    std::shared_ptr<PlayerSkillVO> skill = std::make_shared<PlayerSkillVO>();
    int lastAddSKillDex = -1;  // skill last raised, 0..4; -1 = none yet
    int lastLevelShowed = 1;
    double lastTrainTime = 0.0;          // server-clock seconds of the last daily coin kick
    double lastGotDailyAwardTime = 0.0;  // server-clock seconds
    int getDailyAwardNum = 0;
    int exp = 0;
    double energyBeginTime = 0.0;  // local-clock seconds the refill counts from
    std::vector<std::shared_ptr<CupStatusVO>> cupStatus;
    OrderedMap<std::string, TeamStatusList> teamsStatus;  // by league index
    int saveSlotID = 0;                                   // 0..2
    int round = 1;
    int season = 1;
    std::string date;  // "month/day/year" of creation
    bool retired = false;
    int initAge = 17;
    std::shared_ptr<CustomTeamVO> customTeamVO = std::make_shared<CustomTeamVO>();
    int startYear = 2017;
    int lastWatchADWeek = -12;
    int bestTrainGoals = 0;
    bool finalAwardGot = false;
    bool sharedVideo = false;
    bool energyRecoverFast = false;
    bool moreClothes = false;
    bool gotFreeEnergy = false;
    double noLimitEnergyStartServerTime = 0.0;
    double noLimitEnergyStartTime = 0.0;
    bool haveNoLimitEnergyItem = false;
    int celeAni = 0;  // chosen celebration item; 0 = none
    std::vector<int> boughtCeleAnis;
    std::vector<EventMatchResultVO> finishedEvents;
    std::vector<RoundRecords> records;  // this season's league matches of the player
    int energy = 5;
    int gems = 0;
    int gotGems = 0;
    int usedGems = 0;
    int maxReplays = 5;
    std::vector<std::shared_ptr<PendingContractVO>> pendingContracts;
    std::vector<std::shared_ptr<MailVO>> mails;
    std::shared_ptr<ContractVO> myContract;
    std::shared_ptr<PendingContractVO> nextContract;  // the accepted offer, held in the list too
    int totalWeeks = 0;
    std::vector<int> expectTeams;
    int coin = 0;
    std::vector<std::shared_ptr<BoughtItemVO>> boughtItems;
    std::vector<int> _usingItemIDs;  // in the order they were put in use
    bool finishContract = false;

    int age() const { return initAge + season - 1; }
    int year() const { return startYear + season - 1; }
    // This season's league matches only.
    int playerGoals() const;
    int playerAssists() const;
    // The player's club's record in his league, or null when the league has none.
    std::shared_ptr<TeamStatusVO> myTeamStatus() const;
    // Every league's season is over: round is past the longest season of all leagues, not
    // only past the player's own.
    bool isAllSeasonEnd() const;

    // The owned items in use, in the order they were put in use; a new list on each call.
    std::vector<std::shared_ptr<BoughtItemVO>> usingItems() const;
    // Those in use whose item kind is type (shoes or boost).
    std::vector<std::shared_ptr<BoughtItemVO>> getUsingItems(int type) const;
    // Puts an owned, unexpired item in use; one of the same use slot that can be used only
    // one at a time goes out of use. None of these saves.
    void addUsingItem(int itemID);
    void removeUsingItem(int itemID);
    // Gives an item for a number of rounds (more rounds when it is owned already).
    void addFreeItem(int itemID, int totalRounds);
    // Owns, or renews, an item bought now.
    void addItem(int itemID);
    // Drops an expired item, out of use first.
    void removeItem(int itemID);

    // A deep copy that shares what this career shares; the save worker writes it while play
    // goes on with the original.
    std::shared_ptr<LeagueStatusVO> snapshot() const;
    void cloneRefs(RecordCloner& clone);

    template <class Archive>
    void serialize(Archive& ar) {
        ar(myPlayerName, myPlayerNumber, myTeam, myNationalTeam, myLeagueIndex, joinNationalTeamLv,
           myNation, difficulty, skill, lastAddSKillDex, lastLevelShowed, lastTrainTime,
           lastGotDailyAwardTime, getDailyAwardNum, exp, energyBeginTime, cupStatus, teamsStatus,
           saveSlotID, round, season, date, retired, initAge, customTeamVO, startYear,
           lastWatchADWeek, bestTrainGoals, finalAwardGot, sharedVideo, energyRecoverFast,
           moreClothes, gotFreeEnergy, noLimitEnergyStartServerTime, noLimitEnergyStartTime,
           haveNoLimitEnergyItem, celeAni, boughtCeleAnis, finishedEvents, records, energy, gems,
           gotGems, usedGems, maxReplays, pendingContracts, mails, myContract, nextContract,
           totalWeeks, expectTeams, coin, boughtItems, _usingItemIDs, finishContract);
    }
};

}  // namespace brv
