#pragma once
// TODO: owned by the inbox rules; the least body that lets a round end run. Replace with the
// real inbox rules.

namespace brv {

class HandleMailCommand {
public:
    void excute(bool /*saveNow*/) {}
};

}  // namespace brv
