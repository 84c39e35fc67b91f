#pragma once
// The extra goal attempt offer "ui/league/UseGTCDView", opened by the match when the second
// half ends with a result one more goal could change: the score (and the aggregate of a second
// leg), the price in gems and a bar that fills in `duration` seconds after a short delay, ticking
// as it goes. Taking the offer pays the gems once and gives the match one more moment of the
// player; cancelling, the back key or a full bar let the match end. With too few gems the shop
// opens on its gems tab and the bar waits for it to close.

#include <optional>
#include <string>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class UiText;
class UiSlider;

class UseGTCDView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/UseGTCDView";
    static constexpr int kLeaguePrice = 3;          // gems
    static constexpr int kCupPrice = 5;             // gems
    static constexpr float kFirstDelay = 0.8f;      // s before the bar starts, the zoom-in
    static constexpr float kAfterShopDelay = 1.0f;  // s before it starts again after the shop
    static constexpr float kTickInterval = 0.25f;   // s of game time between two ticks
    static constexpr float kTickVolume = 0.5f;
    static constexpr float kTickPitch = 0.8f;

    // evo: the fixture; without one the running match's is taken. Null while one is open.
    static UseGTCDView* create(std::optional<EncounterVO> evo = std::nullopt);
    static UseGTCDView* instance() { return instance_.get(); }

    // The price in gems: 5 for a cup match, else 3.
    int gemsForGT() const;

    void onUse();
    void onCancel();
    void refreshGTNum();
    void refreshTotalScore();
    void onItemViewShow();
    void onItemViewHide();
    void onTweenUpdate();
    void close();

    // The bar's share, 0 to 1.
    float barValue() const;
    bool answered() const { return _answered; }

    UiText* team1NameTxt = nullptr;
    UiText* team2NameTxt = nullptr;
    UiText* team1ScoreTxt = nullptr;
    UiText* team2ScroeTxt = nullptr;
    UiText* gtTxt = nullptr;
    UiText* aggText = nullptr;
    int team1 = 0;
    int team2 = 0;
    std::optional<EncounterVO> evo;
    float duration = 1.8f;  // s for the bar to fill
    float didaTime = 0.0f;  // game time of the last tick

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void startCountdown(float delay);
    void setBar(float value);
    void drawTeams();
    void openShop();
    // The player has answered (or the bar ran out): the screen goes, and nothing more is paid.
    bool settle();

    static inline InstanceSlot<UseGTCDView> instance_;
    UiSlider* _bar = nullptr;
    Tween _tween;
    bool _answered = false;
};

}  // namespace brv
