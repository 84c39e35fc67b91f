#pragma once
// What the round rules show while they work: the loading overlay that blocks input while a
// round-end worker runs, and the progress panel of the round skipper. The application installs
// the real screens; without them (tests, headless runs) nothing is shown.

#include <memory>
#include <string>

namespace brv {

class RoundScreens {
public:
    virtual ~RoundScreens() = default;

    // Opens the blocking overlay; a second open while one is up does nothing.
    virtual void openLoading() {}
    // Closes it; nothing when none is open.
    virtual void closeLoading() {}
    // Opens the progress panel, or changes its text when it is up.
    virtual void showProgress(const std::string& /*text*/) {}
    virtual void hideProgress() {}

    static RoundScreens& current();
    // Null restores the default that shows nothing.
    static void install(std::unique_ptr<RoundScreens> screens);
};

}  // namespace brv
