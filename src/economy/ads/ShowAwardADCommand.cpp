/*
 * Plays one rewarded video for a caller and passes its reward on. excute puts the callback and
 * delay into a command object, raises the overlay and hands the advert service a handler;
 * onRewarded later lowers the overlay and schedules the callback.
 */
#include "economy/ads/ShowAwardADCommand.hpp"

#include <memory>
#include <utility>

#include "economy/ads/AdMediationService.hpp"
#include "framework/time/DelayCall.hpp"

namespace brv {

bool ShowAwardADCommand::haveRewardAds() {
    return AdMediationService::Instance()->IsRewardedAdLoaded();
}

void ShowAwardADCommand::excute(std::function<void()> callBack, float callBackDelay) {
    auto command = std::make_shared<ShowAwardADCommand>();
    command->_callBack = std::move(callBack);
    command->_callBackDelay = callBackDelay;
    if (!haveRewardAds()) return;
    if (openLoading) openLoading();
    // The handler shares ownership of the command, which keeps it alive after excute returns,
    // until the service lets go of the handler.
    AdMediationService::Instance()->ShowRewardedVideo([command] { command->onRewarded(); },
                                                      nullptr);
}

void ShowAwardADCommand::onRewarded() {
    if (closeLoading) closeLoading();
    std::function<void()> call = std::exchange(_callBack, nullptr);
    if (call) DelayCall::call(std::move(call), _callBackDelay);
}

}  // namespace brv
