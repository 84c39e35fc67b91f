#pragma once
// The energy refill popup: the time until energy is full, and the ways to refill it now: the
// career's one free refill, one point for coins, the rest for gems, or one point for watching
// a rewarded video. Each row shows only while it applies; a full bar closes the popup. One popup
// at a time. Paying goes through EnergyRefill; after a paid refill the paying rows take no tap
// until its save is written and kRepeatGuard has passed, so the second tap of a double tap
// buys nothing, however quickly the save ends. A shortage offers the shop.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class AddEnergyView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AddEnergyView";
    static constexpr float kEnergyVolume = 0.9f;
    static constexpr float kCountdownStep = 1.0f;  // s between countdown redraws
    // Real seconds after a paid refill in which a tap counts as the same press: about as long
    // as the bar shows the bought point flaring.
    static constexpr float kRepeatGuard = 0.6f;

    static AddEnergyView* instance() { return instance_.get(); }
    // Null while a popup is open.
    static AddEnergyView* create();

    void refreshView();
    void onFree();
    void onAddOne();
    void onFillUp();
    void onAdvert();
    void onClose();

    bool destroyed() const { return _destroyed; }
    // A paid refill has just been made; the paying rows ignore taps.
    bool settling() const { return _settling; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void showRow(const char* path, bool shown);
    void drawCountdown();
    void refilled();
    // The sound of a paid refill, and the paying rows held until it has settled.
    void paid();
    Routine settle();
    void offerShop(const char* alertKey, bool gemsFirst);
    void advertWatched();
    // Zooms out and goes; onClose is the close button, with its click.
    void close();

    static inline InstanceSlot<AddEnergyView> instance_;
    bool _destroyed = false;
    bool _closing = false;
    bool _settling = false;
};

}  // namespace brv
