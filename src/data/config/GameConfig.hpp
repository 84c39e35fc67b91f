#pragma once
// The game's fixed numbers: energy and cooldowns, limits of a career, the kick scene's
// placement distances and the kit counts. The remote tuning factors are in GlobalSetting.

#include <glm/vec3.hpp>
#include <string_view>

namespace brv {

class GameConfig {
public:
    static constexpr int TOTAL_ENERGY = 6;                // energy points when full
    static constexpr int ENERGY_RECOVER_SECONDS = 1800;   // to refill one point
    static constexpr int MAX_LEVEL = 150;                 // highest player level
    static constexpr int COIN_KICK_CD_SECONDS = 86400;    // between two coin-kick sessions
    static constexpr int DAILY_AWARD_CD_SECONDS = 86400;  // between two daily awards
    static constexpr int NO_ENERGY_LIMIT_TIME = 86400;    // life of the unlimited-energy item, s

    // Kick-scene geometry, in scene units (metres).
    static constexpr float doorWidth = 7.8f;
    static constexpr float doorHeight = 3.0f;
    static constexpr float doorToPitchMinDis = 2.0f;
    static constexpr float playerToDoorMinDis = 10.0f;
    static constexpr float playerToPitchMinDis = 2.0f;
    static constexpr float ballToPitchMinDis = 0.0f;
    static constexpr float ballToDoorMinDis = 0.0f;
    static constexpr float pitchWidth = 68.0f;
    static constexpr float pitchHeight = 1000.0f;  // the placement's length bound, not the pitch
    static constexpr float doorOffset = 3.0f;
    static constexpr float playerToBallMinDis = 10.0f;
    static constexpr float teamMateToBallMinDis = 10.0f;
    static constexpr float wallToBallDis = 9.15f;
    static constexpr float keeperToDoorDis = 2.5f;
    static constexpr float gravity = 11.0f;  // a little above 9.81 for livelier flights
    static constexpr float freekickDis = 4.0f;

    static constexpr float coinsPerGem = 50.0f;
    static constexpr int kitsNumForLeague = 32;        // club kits 1..32
    static constexpr int kitsNumForCup = 20;           // national kits 101..120
    static constexpr int PLAY_EVENT_MATCH_LEVEL = 10;  // player level for event matches
    static constexpr std::string_view APP_STORE{};
    static constexpr int bullEyeAwardHitNum = 4;  // bull's-eye hits that earn the award
    static constexpr int maxAge = 55;
    static constexpr int SKILL_TOP_VALUE = 100;  // highest value of one skill
    static constexpr int START_YEAR = 2017;      // calendar year of season 1
    static constexpr int START_SKILL_POINTS = 5;
    static constexpr float AWARD_AD_INTERVAL_SEC = 1800.0f;
    static constexpr int upgradeOrder = 5;
    static constexpr int downgradeOrder = 3;
    static constexpr bool ALLOW_DEBUG = false;
    static constexpr std::string_view ver = "1.0.0";

    // Store pages the review prompt opens.
    static constexpr std::string_view GOOGLE_PLAY_URL =
        "https://play.google.com/store/apps/details?id=com.quorvane.brevantis";
    static constexpr std::string_view ITUNES_URL = "https://apps.apple.com/search?term=Brevantis";
    // The game's community page, opened by the title screen's like button.
    static constexpr std::string_view SOCIAL_PAGE_URL = "https://quorvane.com/brevantis/community";

    // Advert units of the mediation provider, per platform; empty until an account exists.
    struct Ads {
        std::string_view androidAppId, androidInterstitial, androidRewarded, androidBanner;
        std::string_view iosAppId, iosInterstitial, iosRewarded, iosBanner;
    };
    static constexpr Ads ads{};

    static constexpr glm::vec3 doorPos{0.0f, 0.0f, 50.5f};  // the goal in the kick scene
    static inline bool useDynamicShadow = false;
    // Set only by automatic play.
    static inline bool IS_DEBUG = false;

    static constexpr int MAX_SKILL_POINTS = 500;  // the five skills together
    static constexpr int FRAME_RATE = 60;         // frames a second asked for at start-up
    // Automatic play runs only in a debug run, whatever was asked for.
    static bool AUTO_PLAY() { return autoPlay_ && IS_DEBUG; }
    static void AUTO_PLAY(bool on) { autoPlay_ = on; }

private:
    static inline bool autoPlay_ = false;
};

}  // namespace brv
