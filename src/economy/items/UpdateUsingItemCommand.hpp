#pragma once
// Ageing the items in use after a league or cup match: a round-limited item uses up a round, a
// time-limited one is stamped with the device time; items out of rounds or time go, and so
// does every time-limited item when the device clock has been set back behind its last stamp
// (its remaining time can no longer be trusted). onItemExpire is raised once when anything
// was really removed.

namespace brv {

class UpdateUsingItemCommand {
public:
    void excute(bool saveNow);
};

}  // namespace brv
