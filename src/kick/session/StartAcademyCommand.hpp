#pragma once
// TODO: enters the academy (arcade and coin-kick runs) and loads the kick scene. Not built yet:
// excute does nothing and answers false, and the caller stays where it is.

namespace brv {

class StartAcademyCommand {
public:
    static bool excute() { return false; }
};

}  // namespace brv
