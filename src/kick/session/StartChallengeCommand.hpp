#pragma once
// Enters challenge mode at the first level of a page of the challenge table.

namespace brv {

class StartChallengeCommand {
public:
    // A page without levels is a logged error and changes nothing.
    void excute(int pageID);
};

}  // namespace brv
