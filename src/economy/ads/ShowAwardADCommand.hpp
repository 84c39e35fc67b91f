#pragma once
// The one way to play a rewarded video: the loading overlay goes up, the advert service shows
// the video, and once it has paid its reward the overlay goes and the caller's callback runs
// after its delay. No video ready, or a video closed early or failing: nothing is called back,
// and the overlay goes by itself. Callers check haveRewardAds first and tell the player
// "noAdsForNow" when it is false.

#include <functional>

namespace brv {

class ShowAwardADCommand {
public:
    // The overlay shown while a video opens; the application installs the screen, and without
    // one none is shown.
    static inline std::function<void()> openLoading;
    static inline std::function<void()> closeLoading;

    // A rewarded video is ready to show.
    static bool haveRewardAds();
    // Plays the video when one is ready; once it grants its reward, callBack runs after
    // callBackDelay seconds of game time (at once for 0).
    static void excute(std::function<void()> callBack, float callBackDelay);

private:
    // The reward handler: called at most once, by the advert service.
    void onRewarded();

    std::function<void()> _callBack;
    float _callBackDelay = 0.0f;  // game seconds
};

}  // namespace brv
