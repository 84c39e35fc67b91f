#pragma once
// Writes one replay to its file, a step a rendered frame so that no frame of the kick scene
// carries more than one of them: the XML, then the compression, then the file. The callback
// hears true once the file is written, false when the replay is not saved (none, or too short
// to be worth keeping, or the disk refused it). Destroying the worker's object first drops the
// callback unheard.

#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"
#include "replay/ReplayData.hpp"

namespace brv {

class ReplaySaver : public Component {
public:
    static constexpr int kMinFrames = 30;

    std::shared_ptr<ReplayData> data;
    std::function<void(bool)> callBack;

    // A worker on an object of its own; it starts on the next frame. The object stays until
    // the scene ends.
    static ReplaySaver* create(std::shared_ptr<ReplayData> data,
                               std::function<void(bool)> callBack);

    void start() override;
    void onDestroy() override { callBack = nullptr; }

private:
    Routine save();
    void report(bool saved);
};

}  // namespace brv
