/*
 * Keeps one process-wide indicator, made on first demand or installed from outside, and shows it
 * by instantiating a template object. Start and Stop act as a switch, not a count: one Stop ends
 * any number of Starts.
 */
#include "framework/ui/commands/BusyIndicator.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {
namespace {

constexpr const char* kTemplate = "ui/framework/BusyIndicator";

std::unique_ptr<BusyIndicator>& installed() {
    static std::unique_ptr<BusyIndicator> indicator;
    return indicator;
}

[[maybe_unused]] const bool g_reset =
    GlobalState::add("BusyIndicator", [] { installed().reset(); });

}  // namespace

// The reference is valid only until the next Install or global reset, which destroys the indicator
// behind it.
BusyIndicator& BusyIndicator::Current() {
    auto& indicator = installed();
    if (!indicator) indicator = std::make_unique<BusyIndicator>();
    return *indicator;
}

void BusyIndicator::Install(std::unique_ptr<BusyIndicator> indicator) {
    installed() = std::move(indicator);
}

void BusyIndicator::SetStyle(Style style) {
    _style = style;
    // While nothing is shown the style is only remembered; Start applies it to the new object.
    if (auto* element = _shown ? _shown->getComponent<UiElement>() : nullptr)
        element->set("small", style == Style::Small);
}

void BusyIndicator::Start() {
    if (_shown) return;
    GameObject* shown = UiElement::instantiate(kTemplate);
    if (!shown) return;  // the engine logged the missing template
    shown->dontDestroyOnLoad();
    _shown = shown;
    SetStyle(_style);
}

void BusyIndicator::Stop() {
    if (GameObject* shown = _shown.get()) shown->engine().destroy(shown);
    // Emptied at once, so a Start right after Stop makes a new object instead of returning early.
    _shown.reset();
}

bool BusyIndicator::Spinning() const { return static_cast<bool>(_shown); }

}  // namespace brv
