/*
 * Joins the scene and its active UI roots into one screen string, counts repeats of that string,
 * and keeps each root name once, in first-met order.
 */
#include "monkey/ScreenWatch.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

std::string ScreenWatch::screenOf(const Engine& engine) {
    std::string screens;
    for (const auto& root : engine.roots()) {
        if (!root->activeInHierarchy() || !root->getComponent<UiElement>()) continue;
        screens += (screens.empty() ? "" : "+") + root->name();
    }
    return engine.activeScene() + ":" + screens;
}

// The last active root: "Game:Menu+Popup" gives "Popup", and "Game:" with no root gives an empty
// string.
std::string ScreenWatch::topOf(const std::string& screen) {
    size_t cut = screen.find_last_of(":+");
    return cut == std::string::npos ? screen : screen.substr(cut + 1);
}

bool ScreenWatch::note(const std::string& screen) {
    if (screen == current_) {
        ++sameFor_;
        return false;
    }
    current_ = screen;
    // Counts repeats, so the first sighting is 0.
    sameFor_ = 0;
    remember(screen);
    return true;
}

void ScreenWatch::remember(const std::string& screen) {
    // Without a colon, npos + 1 wraps to 0 and the whole string is split.
    size_t from = screen.find(':') + 1;
    while (from <= screen.size()) {
        size_t to = screen.find('+', from);
        if (to == std::string::npos) to = screen.size();
        std::string name = screen.substr(from, to - from);
        if (!name.empty() && known_.insert(name).second) seen_.push_back(name);
        from = to + 1;
    }
}

}  // namespace brv
