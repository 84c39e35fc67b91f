#pragma once
// Two tuning factors that can change without a new build: downloaded at start-up from
// "GlobalSetting.xml", each kept within a safe range. The game plays with 1 and 1 until a
// download succeeds; a failed download is retried every 60 s, a successful one is never
// repeated in the run. Placed once in the start-up scene and kept across scene loads.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace brv {

class Routine;
class XMLNode;

class GlobalSetting : public Component {
public:
    // Factor on the goalkeepers' reaction delay in the kick scene, 0.3..2.
    static inline float keeperReactMultiper = 1.0f;
    // Factor on the player's team strength in the match simulation, 0.3..3.
    static inline float myAbilityMultiper = 1.0f;

    static constexpr float kMinFactor = 0.3f;
    static constexpr float kMaxKeeperReact = 2.0f;
    static constexpr float kMaxAbility = 3.0f;
    static constexpr float kRetrySeconds = 60.0f;
    // The setting that holds the file's address, and the address when it is not set.
    static constexpr const char* kUrlSetting = "globalSettingUrl";
    static constexpr const char* kDefaultUrl =
        "https://brevantis-live.s3.eu-west-1.amazonaws.com/GlobalSetting.xml";

    static GlobalSetting* instance();
    static std::string URL();

    bool configLoaded() const { return configLoaded_; }

    // Stops a running download and, unless a file was already applied, starts one.
    void startLoad();
    // Applies a downloaded file. Numbers are read with a decimal point whatever the device's
    // number format; a value that is not a finite number is logged and read as 0, which the
    // range raises to 0.3. A text the XML reader refuses changes nothing.
    void onLoadConfigSuccess(std::string_view xml);
    // The path of a value in the file.
    static std::string propertyString(std::string_view key);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine loadConfig();
    Routine retryLater();
    static void readFactor(const XMLNode& root, std::string_view key, float& factor);

    bool configLoaded_ = false;
    int loadRoutine_ = 0;
    int retryRoutine_ = 0;
};

}  // namespace brv
