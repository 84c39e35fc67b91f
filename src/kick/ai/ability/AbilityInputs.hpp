#pragma once
// What the strength of the computer's side is made of, read from the career at the moment a
// state starts: the kind of kick, the opponent's ability, the point of the season, the score of
// the running match, the academy run, the league's difficulty and the remote tuning. The
// set-ups turn it into numbers (InitKeeperAbility, InitEnemeyPlayerAbility,
// InitDribblingAIAiblity); tests fill it by hand.

#include <optional>

namespace brv {

struct AbilityInputs {
    bool careerKick = false;  // the kick belongs to a career match
    bool academy = false;
    bool matchRunning = false;  // a match simulation exists, in any mode
    float A = 0.0f;             // the opponent's ability / 100, 0.2..0.99; 0 without a match
    bool careerLoaded = false;
    int season = 1;  // the first season is 1
    int round = 1;   // rounds count from 1
    // The user's goals minus the opponent's in the running match; empty without one.
    std::optional<int> lead;
    float g = 0.0f;  // academy progress: goals / 50 within 0..1, then / 100
    int difficulty = 0;
    bool leagueEncounter = false;  // a league match, not a cup match
    bool freeKick = false;
    bool corner = false;
    float multiplier = 1.0f;  // remote tuning of the keeper's reaction delay
    float dribbleSkill = 0.0f;

    // The situation of the running game. A league kick without a running match against a known
    // opponent is logged and treated as a kick outside the career.
    static AbilityInputs read();

    // lerp(a, b, t) with t held within 0..1.
    static float lerp(float a, float b, float t);
    // The common factor of the user's lead: 3 or more 0.6, 2 0.75, 1 0.85, otherwise 1.
    static float leadFactor(int lead);
};

}  // namespace brv
