#pragma once
// The achievements the career rules earn, reported through whatever the application wires in
// (the platform's game services); unwired, nothing is reported. Reset with global state.

#include <functional>
#include <string>

namespace brv {

class CareerAchievements {
public:
    static constexpr const char* kPrefix = "com.quorvane.brevantis.achievement.";

    // Reports a finished achievement, by its short name ("topclub").
    static void unlock(const std::string& name);
    // Adds num to a counted achievement.
    static void increase(const std::string& name, int num);

    using Unlock = std::function<void(const std::string& id)>;
    using Increase = std::function<void(const std::string& id, int num)>;
    // Both take the full key: kPrefix and the short name.
    static void wire(Unlock unlock, Increase increase);
};

}  // namespace brv
