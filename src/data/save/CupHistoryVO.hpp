#pragma once
// The player's side in one cup of a finished season: placing, his goals and assists, matches
// and his places among the cup's scorers and assisters.

namespace brv {

struct CupHistoryVO {
    int cupID = 0;
    int order = 0;  // placing code
    int playerGoals = 0;
    int playerAssists = 0;
    int team = 0;  // club or national team
    int playedRounds = 0;
    int goalOrder = 0;
    int assistOrder = 0;

    bool operator==(const CupHistoryVO&) const = default;

    template <class Fields>
    void fields(Fields& f) {
        f("cupID", cupID);
        f("order", order);
        f("playerGoals", playerGoals);
        f("playerAssists", playerAssists);
        f("team", team);
        f("playedRounds", playedRounds);
        f("goalOrder", goalOrder);
        f("assistOrder", assistOrder);
    }
};

}  // namespace brv
