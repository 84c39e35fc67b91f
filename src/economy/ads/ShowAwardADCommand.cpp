#include "economy/ads/ShowAwardADCommand.hpp"

#include "engine/core/GlobalState.hpp"
#include "framework/time/DelayCall.hpp"

namespace brv {

namespace {
std::unique_ptr<ShowAwardADCommand::Provider>& provider() {
    static std::unique_ptr<ShowAwardADCommand::Provider> installed;
    return installed;
}
const bool registered =
    GlobalState::add("ShowAwardADCommand", [] { ShowAwardADCommand::install(nullptr); });
}  // namespace

bool ShowAwardADCommand::haveRewardAds() { return provider() && provider()->ready(); }

void ShowAwardADCommand::excute(std::function<void()> callBack, float callBackDelay) {
    if (!haveRewardAds() || !callBack) return;
    provider()->play([callBack = std::move(callBack), callBackDelay] {
        if (callBackDelay > 0.0f) {
            DelayCall::call(callBack, callBackDelay);
        } else {
            callBack();
        }
    });
}

void ShowAwardADCommand::install(std::unique_ptr<Provider> p) { provider() = std::move(p); }

}  // namespace brv
