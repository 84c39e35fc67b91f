#pragma once
// The offer "ui/league/RewindByAdsView" to go on with a lost coin-kick practice by watching a
// rewarded advert, under a countdown bar that gives up when full. The advert buttons do
// nothing unless an advert is ready; a watched advert's reward gives another rewind: full
// lives at the run's level, or the league kick again from its start. An advert closed without
// its reward leaves the offer with its bar stopped until the player gives up; a reward that
// arrives after the offer has gone is ignored.

#include <functional>

#include "engine/core/Component.hpp"
#include "ui/kick/RewindScreen.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class RewindByAdsView : public RewindScreen {
public:
    static constexpr const char* kTemplate = "ui/league/RewindByAdsView";
    static constexpr float kLeagueLoadDelay = 0.08f;  // s behind the loading overlay

    static RewindByAdsView* create();
    static RewindByAdsView* instance() { return instance_.get(); }

    void tryAgainForAcademy();
    void tryAgainForLeague();
    void onRewind() {}
    void onCancel() override;

    bool _destroyed = false;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Plays the advert when one is ready and none has been played; its reward counts a rewind
    // and runs reward, unless the offer has gone by then.
    void watchFor(const char* event, std::function<void()> reward);

    static inline InstanceSlot<RewindByAdsView> instance_;
    bool _watching = false;
};

}  // namespace brv
