#pragma once
// What a rewind of a lost attempt costs in gems, and when the offer is not worth making. The
// price rises with the rewinds already made (retries): by one gem each in an event match,
// outside league play and from the second season on. The first season is kinder: the first
// three rounds are free, rounds 4 to 10 charge only every other rewind, and the free-rewind
// shoe makes the first rewind of a kick free and counts one rewind fewer after it.

namespace brv {

struct RewindPrice {
    int retries = 0;  // rewinds made for this kick or run
    bool league = false;
    bool eventMatch = false;  // a downloaded event fixture
    bool freeRewindShoe = false;
    int season = 1;
    int round = 1;
    int careerGems = 0;

    // From the session, the loaded career, the running fixture and the shoes in use.
    static RewindPrice current();

    int needUseNum() const;
    // The offer gives up by itself: free rewinds used up, or a price that a poor first-season
    // career cannot hope to pay.
    bool tooManyRetry() const;
};

}  // namespace brv
