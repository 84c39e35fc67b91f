#pragma once
// The analytics facade. Screens and rules report what the player does ("seasonEnd", "cupEnd",
// "matchAdsClick", ...), but the game collects nothing: every report is dropped here, and
// nothing leaves the device. One AM lives on an object kept across scene loads; a second one
// made while it lives removes itself.

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class AM : public Component {
public:
    // The live facade, or null.
    static AM* instance() { return instance_.get(); }
    // Makes the kept facade unless one lives; returns the live one.
    static AM* create();

    // Reports through the live facade, when there is one.
    static void log(const std::string& category, const std::string& action,
                    const std::string& label, int64_t value) {
        if (AM* am = instance()) am->logEvent(category, action, label, value);
    }
    // A report of category, action, label and value; kept nowhere.
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline Handle<AM> instance_;
};

// The second analytics entry some callers use; it drops its reports too.
class GAManager {
public:
    static void LogEvent(const std::string& eventCategory, const std::string& eventAction,
                         const std::string& eventLabel, int64_t value);
};

}  // namespace brv
