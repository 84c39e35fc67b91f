#pragma once
// What the player's own league or cup match earns, and paying it: coins from the contract
// (salary, goal and assist awards), the shoes' win bonus and the bull's-eye bonus, experience
// for the match and for each goal, assist, pass, dribble and the man of the match, and what
// the boosts of the match add. Experience grows with the difficulty of the player's league.
// Worked out on the loaded career when made; paying changes it.

#include <array>
#include <cstddef>

#include "data/match/MatchResult.hpp"

namespace brv {

struct LeagueStatusVO;

class MatchRewards {
public:
    static constexpr int kWinBonus = 100;      // coins, with win-bonus shoes
    static constexpr int kBullEyeBonus = 200;  // coins
    static constexpr int kAdBonus = 100;       // coins for watching the reward video
    static constexpr int kFreeEnergy = 1;      // points

    // The lines of the reward list, in the order they are filled.
    enum class Line { goal, assist, salary, win, bullEye, match, pass, dribble, man };
    static constexpr int kLineCount = 9;

    struct Row {
        Line line = Line::goal;
        int coins = 0;
        int exp = 0;
        int count = 0;  // the goals, assists, passes or dribbles behind it; 0 for the rest
        bool shown = false;
    };

    // 1 below difficulty 2, 1.5 at 2, 2 from 3 on.
    static float getExpRatio(int difficulty);
    // By the difficulty of the loaded career's league (1 without one).
    static float getExpRatio();
    static int getExpByMatch(float ratio);
    static int getExpByGoal(float ratio, int goals);
    static int getExpByAssit(float ratio, int assists);
    static int getExpByPass(float ratio, int passes);
    static int getExpByDribble(float ratio, int dribbles);
    static int getExpByMan(float ratio);
    // A boost in use gives an energy point back with this match: its free-energy period N is
    // at least 1 and the rounds it has been used, this match included, are a multiple of N.
    static bool haveFreeEnergy();
    // The side the player played for in this match: his club, or his national team in a
    // national cup; 0 when the result has neither.
    static int playerSide(const MatchResult& result, const LeagueStatusVO& career);

    // Works the rewards out from the result, the loaded career's contract, shoes and the
    // session's boosts of the match.
    explicit MatchRewards(const MatchResult& result);

    const std::array<Row, kLineCount>& rows() const { return _rows; }
    const Row& row(Line line) const { return _rows[static_cast<std::size_t>(line)]; }
    int totalCoin() const { return _totalCoin; }
    int totalExp() const { return _totalExp; }
    int extraCoin() const { return _extraCoin; }
    int extraExp() const { return _extraExp; }
    bool freeEnergy() const { return _freeEnergy; }
    // The reward video's bonus joins the match coins.
    void addAdBonus() { _totalCoin += kAdBonus; }

    // Credits everything to the loaded career once per call: the free energy point, coins and
    // experience with the boosts' extras, clears the gems noted on the result, ages the items
    // in use, saves, raises the coin, experience and gem notices and reports achievements.
    void pay(MatchResult& result) const;

private:
    void setRow(Line line, int coins, int exp, int count, bool shown);
    static void reportAchievements(const MatchResult& result);

    std::array<Row, kLineCount> _rows{};
    int _totalCoin = 0;
    int _totalExp = 0;
    int _extraCoin = 0;
    int _extraExp = 0;
    bool _freeEnergy = false;
};

}  // namespace brv
