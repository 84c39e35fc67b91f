#pragma once
// What the game asks of its advert service: show a rewarded video or an interstitial, and load
// one ahead of its break. An advert that cannot be shown never holds the caller up: its close
// callback runs at once.

#include <functional>

namespace brv {

class IAdMediationService {
public:
    using Action = std::function<void()>;

    virtual ~IAdMediationService() = default;
    // onRewarded runs once if the video pays its reward; onClosed once when it closes, or at
    // once when no video is ready. Either may be empty; a later call replaces both.
    virtual void ShowRewardedVideo(Action onRewarded, Action onClosed) = 0;
    // onClosed (may be empty) runs once when the interstitial closes, or at once when none is
    // shown.
    virtual void ShowInterstitial(Action onClosed) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
};

}  // namespace brv
