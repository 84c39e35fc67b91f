#pragma once
// Reads one replay file behind the loading overlay, a step a rendered frame: the file, then its
// decompression, then its XML. The callback hears the replay and the file's stored bytes, or none
// and none when the file is missing or holds no readable replay (the reason is logged). Destroying
// the worker's object first drops the callback unheard.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"
#include "replay/ReplayData.hpp"

namespace brv {

class ReplayLoader : public Component {
public:
    using Done = std::function<void(std::shared_ptr<ReplayData>, std::optional<std::string>)>;

    std::string replayName;
    Done callBack;

    static ReplayLoader* create(std::string replayName, Done callBack);

    void start() override;
    void onDestroy() override { callBack = nullptr; }

private:
    Routine load();
    void report(std::shared_ptr<ReplayData> data, std::optional<std::string> raw);
};

}  // namespace brv
