/*
 * Builds the lists of attempts the kick player cycles through, and the names under which the
 * report groups their results. The builders start from a default KickPlayCase and set only the
 * fields that matter to its source, so the rest keep the header's defaults. Their order matters:
 * the report mixes each outcome's case index into its hash, so moving or inserting entries changes
 * the hash of a run.
 */
#include "debug/autoplay/KickPlayCase.hpp"

namespace brv {
namespace {

// Has no default branch, so a compiler that warns about unhandled enum values can point at a new
// kind; the "?" covers a value outside the enum.
const char* leagueKindName(KickType kind) {
    switch (kind) {
        case KickType::NORMAL:
            return "open play";
        case KickType::CORNOR:
            return "corner";
        case KickType::SLIDELINE:
            return "side line";
        case KickType::FREEKICK:
            return "free kick";
        case KickType::PENALTY:
            return "penalty";
        case KickType::PASS:
            return "pass";
        case KickType::DRIBBLE:
            return "dribble";
    }
    return "?";
}

}  // namespace

// The source decides first, because academy and challenge cases leave kind at its default and
// would otherwise read as open play. Each level gets a name of its own, such as "academy 14", and
// so its own row in the report.
std::string KickPlayCase::kindName() const {
    if (source == KickLevelSource::Academy) return "academy " + std::to_string(academyLevel);
    if (source == KickLevelSource::Challenge) return "challenge " + std::to_string(challengeLevel);
    return leagueKindName(kind);
}

const char* KickPlayCase::policyName(KickAimPolicy policy) {
    return policy == KickAimPolicy::Aimed ? "aimed" : "random";
}

const char* KickPlayCase::keeperName(KeeperStrength keeper) {
    switch (keeper) {
        case KeeperStrength::Weak:
            return "weak";
        case KeeperStrength::Strong:
            return "strong";
        case KeeperStrength::Academy:
            return "academy";
    }
    return "?";
}

const char* KickPlayCase::difficultyName(KickDifficulty difficulty) {
    return difficulty == KickDifficulty::Low ? "low" : "high";
}

// Low gives the weak keeper, season 1, round 4 and league difficulty 1; High gives the strong
// keeper, season 4, round 20 and league difficulty 3. Setting difficulty is what puts the case in
// the report's table by difficulty.
KickPlayCase KickPlayCase::atDifficulty(KickType kind, KickAimPolicy policy, KickDifficulty level) {
    KickPlayCase c;
    c.kind = kind;
    c.policy = policy;
    c.difficulty = level;
    const bool low = level == KickDifficulty::Low;
    c.keeper = low ? KeeperStrength::Weak : KeeperStrength::Strong;
    // Round 4 of the first season: the first rounds' mild rules (slow defenders, a near keeper
    // who reacts late, few defenders, a wide slider zone) still hold.
    c.season = low ? 1 : 4;
    c.round = low ? 4 : 20;
    c.leagueDifficulty = low ? 1 : 3;
    return c;
}

// Seven kinds, two levels and two policies make 28 cases. The policy changes fastest, so the list
// opens with open play at low difficulty, aimed and then random.
std::vector<KickPlayCase> KickPlayCase::everyKind() {
    constexpr KickType kKinds[] = {KickType::NORMAL,   KickType::CORNOR,  KickType::SLIDELINE,
                                   KickType::FREEKICK, KickType::PENALTY, KickType::PASS,
                                   KickType::DRIBBLE};
    std::vector<KickPlayCase> cases;
    for (KickType kind : kKinds)
        for (KickDifficulty level : {KickDifficulty::Low, KickDifficulty::High})
            for (KickAimPolicy policy : {KickAimPolicy::Aimed, KickAimPolicy::Random})
                cases.push_back(atDifficulty(kind, policy, level));
    return cases;
}

// Both ends are included: 3 to 5 gives three cases. A first above last gives an empty list.
std::vector<KickPlayCase> KickPlayCase::challenge(int first, int last) {
    std::vector<KickPlayCase> cases;
    for (int level = first; level <= last; ++level) {
        KickPlayCase c;
        c.source = KickLevelSource::Challenge;
        c.challengeLevel = level;
        c.keeper = KeeperStrength::Academy;  // the table's levels bring their own keeper
        cases.push_back(c);
    }
    return cases;
}

// Five kinds, two policies, two keepers and two stages make 40 league cases; five academy levels
// with two policies add 10, so 50 in all. Passes and dribbles are left to everyKind(). The cases
// have no difficulty set and keep the default league difficulty of 3, whichever stage they use.
std::vector<KickPlayCase> KickPlayCase::standardSet() {
    std::vector<KickPlayCase> cases;
    constexpr KickAimPolicy kPolicies[] = {KickAimPolicy::Aimed, KickAimPolicy::Random};
    constexpr KeeperStrength kKeepers[] = {KeeperStrength::Weak, KeeperStrength::Strong};
    // Later in the first season (round 11: the early-season keeper rules no longer hold) and in
    // the fourth season.
    constexpr int kStages[][2] = {{1, 11}, {4, 20}};
    constexpr KickType kKinds[] = {KickType::NORMAL, KickType::FREEKICK, KickType::PENALTY,
                                   KickType::CORNOR, KickType::SLIDELINE};
    for (KickType kind : kKinds)
        for (KickAimPolicy policy : kPolicies)
            for (KeeperStrength keeper : kKeepers)
                for (const auto& stage : kStages) {
                    KickPlayCase c;
                    c.kind = kind;
                    c.policy = policy;
                    c.keeper = keeper;
                    c.season = stage[0];
                    c.round = stage[1];
                    cases.push_back(c);
                }
    // Free kicks without keeper, with a wall, with keeper, and open-play shots at a coming ball.
    for (int level : {2, 5, 8, 14, 24})
        for (KickAimPolicy policy : kPolicies) {
            KickPlayCase c;
            c.source = KickLevelSource::Academy;
            // The level alone picks the situation, so season, round and kind stay at their
            // defaults.
            c.academyLevel = level;
            c.policy = policy;
            c.keeper = KeeperStrength::Academy;
            cases.push_back(c);
        }
    return cases;
}

}  // namespace brv
