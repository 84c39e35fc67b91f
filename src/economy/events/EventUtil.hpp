#pragma once
// TODO: the open-event queries over the downloaded events. Not built yet: no event is ever
// waiting, so the events row and the event badges stay dark.

namespace brv {

class EventUtil {
public:
    // At least one downloaded event waits for the player.
    static bool haveEvent() { return false; }
    // How many downloaded events wait for the player.
    static int eventNum() { return 0; }
};

}  // namespace brv
