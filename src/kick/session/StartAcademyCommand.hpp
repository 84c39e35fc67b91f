#pragma once
// Enters academy mode: the practice run with lives, and the once-a-day coin kick, whose time
// it stamps in the career unless the run is the free practice.

namespace brv {

class StartAcademyCommand {
public:
    void excute();
};

}  // namespace brv
