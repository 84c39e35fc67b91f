#pragma once
// One recorded kick attempt.
// TODO: only the match minute is here yet; the recording itself (ball, figures, sounds) comes
// with the replays.

namespace brv {

class ReplayData {
public:
    int time = 0;  // the match minute as shown (plus 45 in the second half, plus 90 in extra time)
};

}  // namespace brv
