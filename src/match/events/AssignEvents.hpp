#pragma once
// The rules of the match's event draw: how many chances each side gets, in which order they
// come and at which minutes. Stateless; every draw uses the engine's uniform generator.

#include <vector>

#include "data/match/DrawnChance.hpp"

namespace brv {

class AssignEvents {
public:
    using ChanceList = std::vector<DrawnChance>;

    // The chances of the player's team and of the opponent from the two teams' strengths.
    static void setTeamChances(int myTeam, int enemeyTeam, int homeTeam, int awayTeam,
                               int& myChance, int& oppChance);
    // 1 while the equipped shoes give an extra own chance.
    static int getExtraChance();
    // The chances in match order with their minutes; the extra chance is added to myChanceNum.
    static ChanceList getEvents(int myChanceNum, int oppChanceNum);

    // Insert positions after a run of two or more own chances that are no shots.
    static std::vector<int> getMustShootIndex(const ChanceList& list);
    // Insert positions that make no three shot chances in a row (0 when there is none).
    static std::vector<int> getNoContinus3Dex(const ChanceList& list);
    // The same for opponent chances; never the end, and the first one in the later half.
    static std::vector<int> getNoContinus3DexForOppo(const ChanceList& list, int oppDex);
    static bool isShootChance(const ChanceList& list, int dex);
    static bool isOppotChance(const ChanceList& list, int dex);

    // Overall minutes for the list in order: the first part in 3..44, the rest in 46..95.
    static void assignTime(ChanceList& list);
    // num distinct minutes of min..max, ascending, spread two or three minutes apart.
    static std::vector<int> getTimeList(int min, int max, int num);
    // num of the candidates, each chosen uniformly among those left, in the order chosen.
    static std::vector<int> takeRandom(std::vector<int> candidates, int num);
};

}  // namespace brv
