#pragma once
// Starting a match from the pre-match screen: spends the match's energy point (none while the
// unlimited-energy item runs, none at 0) and fixes which experience boost and which coin boost
// act on it: the first of each kind in use, a blank one when there is none or it has run out.

namespace brv {

class StartMatchCommand {
public:
    void excute();
};

}  // namespace brv
