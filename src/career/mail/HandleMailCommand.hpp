#pragma once
// TODO: taken over by the inbox rules; this body sends no mail. The inbox rules, run after
// every round end and at each season change.

namespace brv {

class HandleMailCommand {
public:
    void excute(bool saveNow) { (void)saveNow; }
};

}  // namespace brv
