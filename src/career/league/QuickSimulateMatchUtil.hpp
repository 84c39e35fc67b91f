#pragma once
// The result of every match the player does not play, from the two teams' abilities alone:
// six chances shared by relative strength, brakes on runaway scores, cup bonus goals for a
// clearly stronger side and a winning goal when no draw is allowed. It also names which of
// the first two attackers scored and which of the first two midfielders set the goal up.
//
// Its random numbers come from one table of 300 values, read cyclically and shared by all
// quick results; the order of reads is part of a result. The table is drawn from the engine's
// seeded generator, so a seed repeats a season. Not thread-safe: one caller at a time (the
// round-end worker runs while the main thread waits).

#include <vector>

#include "data/match/MatchResult.hpp"

namespace brv {

class QuickSimulateMatchUtil {
public:
    static constexpr int ranNum = 300;
    static constexpr int kChances = 6;

    // Draws a new table and reads from its start.
    static void initRandom();
    // The next table value mapped to iDown..iUp, truncated toward zero. Before the table was
    // drawn this logs "Random not inited", draws it and goes on.
    static int getRandomValue(int iDown, int iUp);
    // One match, team1 at home. Throws std::invalid_argument for a team the table lacks: the
    // round-end worker reports that as a failure of the round.
    static MatchResult getResult(int team1, int team2, bool canDraw, bool isCup);

    // The table and read position, for tests that pin them.
    static std::vector<float>& randomList() { return randomList_; }
    static int& index() { return _index; }

private:
    struct Sides;
    static void playChance(MatchResult& result, const Sides& sides);
    static bool braked(bool home, int lead, const Sides& sides);
    static void addCupBonus(MatchResult& result, const Sides& sides);

    static inline std::vector<float> randomList_;
    static inline int _index = 0;
    static inline bool _inited = false;
};

}  // namespace brv
