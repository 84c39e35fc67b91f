#pragma once
// One kind of generated attempt for the automatic kick player: where its level comes from, how
// the shot is aimed and how strong a keeper it meets. A run cycles through a list of these, so a
// new situation to cover is one more entry.

#include <optional>
#include <string>
#include <vector>

#include "data/match/KickType.hpp"

namespace brv {

// Challenge levels are rows of the shipped level table.
enum class KickLevelSource { League, Academy, Challenge };
// Aimed: toward a corner of the goal away from the keeper, with a measured power and a clean
// contact. Random: any direction, power and contact point.
enum class KickAimPolicy { Aimed, Random };
// The opponent of the running career match whose ability the keeper's strength is read from:
// the weakest or the strongest club of the tables. Academy levels have their own keeper.
enum class KeeperStrength { Weak, Strong, Academy };
// Two ends of a career for a league level: early in the first season, in the lowest league,
// against the weakest club; or late in the fourth season, in the top league, against the
// strongest. Every ability and layout rule reads one of these inputs.
enum class KickDifficulty { Low, High };

struct KickPlayCase {
    KickLevelSource source = KickLevelSource::League;
    KickType kind = KickType::NORMAL;  // of a league level
    int academyLevel = 1;              // of an academy level
    int challengeLevel = 1;            // of a challenge level
    KickAimPolicy policy = KickAimPolicy::Aimed;
    KeeperStrength keeper = KeeperStrength::Weak;
    int season = 2;  // of the career the league level is generated for
    int round = 12;
    int leagueDifficulty = 3;                  // of the league the career plays in, 1..3
    std::optional<KickDifficulty> difficulty;  // set when the case stands for one end

    // A league level of this kind at one end of a career.
    static KickPlayCase atDifficulty(KickType kind, KickAimPolicy policy, KickDifficulty level);

    std::string kindName() const;
    static const char* policyName(KickAimPolicy policy);
    static const char* keeperName(KeeperStrength keeper);
    static const char* difficultyName(KickDifficulty difficulty);

    // The shot kinds of league chances and a spread of academy levels, each with both policies
    // against a weak and a strong keeper, over two points of a career.
    static std::vector<KickPlayCase> standardSet();
    // Every kind of league chance (open play, corner, side line, free kick, penalty, pass,
    // dribble) at low and high difficulty, each with both policies.
    static std::vector<KickPlayCase> everyKind();
    // One aimed case for each challenge level from `first` to `last`.
    static std::vector<KickPlayCase> challenge(int first, int last);
};

}  // namespace brv
