#pragma once
// The daily award popup "ui/league/DailyAwardView": a gift box shakes, bursts open in a flash
// of light, and the award's three rows (coins, gems, the shoes for their matches) pop in one
// after another with a chime while the award is paid. Its buttons wake once the rows are in:
// close goes back to the activity hub, and a rewarded video (when one is ready) opens a second
// popup, fromAD, that pays the next award at once.

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "economy/activity/DailyAward.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class DailyAwardView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/DailyAwardView";
    static constexpr const char* kRowNames[] = {"coinRender", "gemRender", "itemRender"};
    static constexpr float kFlashDelay = 2.5f;    // s from the start to the flash of light
    static constexpr float kFlashIn = 1.1f;       // s
    static constexpr float kBackdropOut = 0.15f;  // s
    static constexpr float kLightOut = 0.1f;      // s
    static constexpr float kBurst = 0.9f;         // s the sparks fly
    static constexpr float kRowsAt = 3.5f;  // s from the start: the rows come, the award is paid
    static constexpr float kRowStagger = 0.3f;  // s between two rows
    static constexpr float kRowIn = 0.5f;       // s of each row's fade and swell
    static constexpr float kRowStartScale = 0.5f;
    static constexpr float kButtonsAfter = 1.2f;  // s after the rows start
    // s before the buttons come back while a video plays: the advert covers the popup, and a
    // video closed without its reward leaves the player a way out.
    static constexpr float kAdReturn = 1.0f;
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    static DailyAwardView* instance() { return instance_.get(); }
    static DailyAwardView* create(bool fromAD);

    bool fromAD = false;
    int coins = 0;
    int gems = 0;
    int itemID = DailyAward::kDefaultItemID;
    int rounds = DailyAward::kDefaultRounds;
    std::vector<int> coinsArr = DailyAward::defaultCoins();
    float hideDuration = 1.0f;  // s from closing to the activity hub

    // Chooses the award from the loaded career's award count; nothing without a career.
    void setAward();
    // Pays the chosen award (a cooling-down one only fromAD); false when nothing was paid.
    bool giveMeAwardNow();
    void onAd();
    void close();
    bool paid() const { return _paid; }
    bool destroyed() const { return _destroyed; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fillRows();
    void setButtons(bool on);
    Routine reveal();
    Routine flash();
    void showRow(int row, float delay);
    void onAdRewarded();

    static inline InstanceSlot<DailyAwardView> instance_;
    bool _destroyed = false;
    bool _paid = false;
    bool _closing = false;
};

}  // namespace brv
