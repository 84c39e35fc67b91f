#pragma once
// The last lines of the log on a test scene's panel, so that a developer at the window reads
// what the scene's tests report without a console. Lines may come from any thread; the panel's
// text is changed on the main thread, at most once a frame.

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiText;

class LogTail : public Component {
public:
    static constexpr size_t kLines = 40;

    // Where the lines are shown.
    Handle<UiText> text;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // Shared with the log's listener, which a thread may still be calling as this goes.
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> lines;  // newest last
        bool changed = false;
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    int listener_ = 0;
};

}  // namespace brv
