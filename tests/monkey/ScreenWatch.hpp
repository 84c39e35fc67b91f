#pragma once
// Which screen the game shows, as the random-input run tells screens apart: the scene and the
// UI screens standing in it, bottom first ("LeagueScene:LeagueMainView+MailHintView"). It counts
// the events spent on one screen, so the run knows when to try every way out of it.

#include <set>
#include <string>
#include <vector>

namespace brv {

class Engine;

class ScreenWatch {
public:
    static std::string screenOf(const Engine& engine);
    // The screen on top, for short log lines.
    static std::string topOf(const std::string& screen);

    // Notes the screen after an event; true when it differs from the last one noted.
    bool note(const std::string& screen);
    // Events in a row on the current screen.
    int sameFor() const { return sameFor_; }
    void restartCount() { sameFor_ = 0; }
    const std::string& current() const { return current_; }
    // Every screen met, in the order first met.
    const std::vector<std::string>& seen() const { return seen_; }

private:
    void remember(const std::string& screen);

    std::string current_;
    int sameFor_ = 0;
    std::vector<std::string> seen_;
    std::set<std::string> known_;
};

}  // namespace brv
