/*
 * Downloads an XML text of tuning factors and puts the values, held to their ranges, into static
 * fields that can be read without an instance. Starting the component begins a web request; a
 * success goes to the parser, a failure to a timed routine that begins the load again. The loaded
 * flag is what ends this cycle.
 */
#include "data/config/GlobalSetting.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/NumberText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"

namespace brv {
namespace {
GlobalSetting* g_instance = nullptr;
// The static factors outlive the component, so the registered reset puts them back to 1 as well as
// clearing the pointer.
[[maybe_unused]] const bool g_reset = GlobalState::add("GlobalSetting", [] {
    g_instance = nullptr;
    GlobalSetting::keeperReactMultiper = 1.0f;
    GlobalSetting::myAbilityMultiper = 1.0f;
});
}  // namespace

GlobalSetting* GlobalSetting::instance() { return g_instance; }

std::string GlobalSetting::URL() {
    Settings& settings = Engine::current().settings();
    return settings.hasKey(kUrlSetting) ? settings.getString(kUrlSetting) : kDefaultUrl;
}

std::string GlobalSetting::propertyString(std::string_view key) {
    return "GlobalSetting>0>" + std::string(key) + ">0>_text";
}

void GlobalSetting::awake() {
    // A second copy destroys its own game object and leaves before claiming the pointer, so the
    // first copy and its load state stay in charge.
    if (g_instance && g_instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    g_instance = this;
    gameObject().dontDestroyOnLoad();
}

void GlobalSetting::start() { startLoad(); }

void GlobalSetting::onDestroy() {
    // A rejected duplicate also comes through here, and its end must not clear the pointer to the
    // surviving copy.
    if (g_instance == this) g_instance = nullptr;
}

void GlobalSetting::startLoad() {
    // Both routines are stopped first so that repeated calls do not leave two downloads or waits
    // side by side.
    stopRoutine(loadRoutine_);
    stopRoutine(retryRoutine_);
    if (!configLoaded_) loadRoutine_ = startRoutine(loadConfig());
}

Routine GlobalSetting::loadConfig() {
    // A random query keeps caches on the way from answering with an old file.
    std::string url = fmt::format("{}?ran={}", URL(), Random::value());
    std::shared_ptr<WebRequest> request = engine().web().get(url);
    // Polled frame by frame rather than through until(lambda): GCC 12 frees a capture made
    // inside a co_await expression too early, and the request with it.
    while (!request->done()) co_await nextFrame();
    const WebResponse& response = request->response();
    if (response.ok()) {
        onLoadConfigSuccess(response.body);
        co_return;
    }
    log::warn("tuning file not loaded ({}); retrying in {} s",
              response.error.empty() ? std::to_string(response.status) : response.error,
              kRetrySeconds);
    retryRoutine_ = startRoutine(retryLater());
}

Routine GlobalSetting::retryLater() {
    co_await seconds(kRetrySeconds);
    startLoad();
}

void GlobalSetting::readFactor(const XMLNode& root, std::string_view key, float& factor) {
    std::optional<std::string_view> text = root.GetValue(propertyString(key));
    // A missing or empty value leaves the factor as it was, unlike one that cannot be parsed.
    if (!text || text->empty()) return;
    std::optional<float> value = NumberText::parseFloat(*text);
    if (!value) log::error("tuning file: {} \"{}\" is not a finite number", key, *text);
    factor = value.value_or(0.0f);
}

void GlobalSetting::onLoadConfigSuccess(std::string_view xml) {
    // Set before parsing, so a text the parser refuses also ends the downloads for this component.
    configLoaded_ = true;
    std::optional<XMLNode> root = XMLParser().Parse(xml);
    if (!root) {
        log::error("tuning file is not readable; keeping the factors");
        return;
    }
    readFactor(*root, "keeperReactMultiper", keeperReactMultiper);
    readFactor(*root, "myAbilityMultiper", myAbilityMultiper);
    // A file value of 5 for keeperReactMultiper becomes 2 here, and 0.1 becomes 0.3.
    keeperReactMultiper = std::clamp(keeperReactMultiper, kMinFactor, kMaxKeeperReact);
    myAbilityMultiper = std::clamp(myAbilityMultiper, kMinFactor, kMaxAbility);
    log::info("{}  {}", keeperReactMultiper, myAbilityMultiper);
}

}  // namespace brv
