#pragma once
// The house advert "ui/ads/HouseAdView": a full-screen card that shows off one of the game's
// own features (the boots in the shop, the starter pack, the daily coin kick, taken in turn)
// under a countdown ring. A rewarded card pays only when its countdown runs out; the close
// button (or the back key) ends it early with nothing paid. An interstitial card can be closed
// at any time and closes itself when its countdown ends. The countdown runs on real time, so a
// paused game does not hold it, and stands still while the application is in the background.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class HouseAdView : public Component {
public:
    enum class Kind { Rewarded, Interstitial };
    // Told once when the card goes; watched is true when its countdown ran out.
    using Ended = std::function<void(bool watched)>;

    static constexpr const char* kTemplate = "ui/ads/HouseAdView";
    static constexpr double kZ = 980.0;                  // over every screen and overlay
    static constexpr float kRewardedSeconds = 10.0f;     // real s to watch for the reward
    static constexpr float kInterstitialSeconds = 5.0f;  // real s before it closes itself

    HouseAdView(Kind kind, Ended ended);

    // Builds the card, kept across scene loads; null (with a logged error) when it cannot.
    static HouseAdView* create(Kind kind, Ended ended);
    static HouseAdView* instance() { return instance_.get(); }

    // The close button: ends the card now.
    void onClose();
    void setPaused(bool paused) { paused_ = paused; }
    float secondsLeft() const { return left_; }
    Kind kind() const { return kind_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void showPitch();
    void drawCountdown();
    void finish(bool watched);
    float total() const;

    static inline InstanceSlot<HouseAdView> instance_;
    Kind kind_ = Kind::Rewarded;
    Ended ended_;
    float left_ = 0.0f;  // real s
    bool paused_ = false;
    bool finished_ = false;
};

}  // namespace brv
