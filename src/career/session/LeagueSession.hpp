#pragma once
// What an open career shares beyond its saved record: the fixture being played, the boosts of
// the next match, a per-fixture random value and the change notices (coins, gems, experience,
// energy, items, replay slots, the shop screen) that let the top bar and lists refresh without
// knowing who changed what. One persistent object named "LeagueSession"; a second one placed in
// a scene removes itself on its first frame and leaves the first untouched.

#include <optional>

#include "career/league/EncounterVO.hpp"
#include "data/tables/items/BoostVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

class LeagueSession : public Component {
public:
    static constexpr const char* kObjectName = "LeagueSession";
    static constexpr double kSlideSeconds = 1.0;   // a slide counts as running this long
    static constexpr int kMaxRandomValue = 99999;  // randomValue is 1..kMaxRandomValue - 1

    // The instance; creates the object when there is none.
    static LeagueSession& instance();
    static bool hasInstance() { return _instance != nullptr; }

    // Every notice starts with one handler that does nothing, so raising one never finds it
    // empty. Handlers take no arguments and run in the order they were added.
    Signal<> onCoinChange;
    Signal<> onGemChange;
    Signal<> onExpChange;
    Signal<> onEnergyChange;
    Signal<> onItemExpire;
    Signal<> onItemAdd;
    Signal<> onBuyPack;
    Signal<> onItemViewStartClose;
    Signal<> onItemViewShow;
    Signal<> onItemViewHide;
    Signal<> onReplaySlotChange;

    bool isPracticeForCoinKick = false;  // the academy session is practice, not the daily kick
    BoostVO expBoost;                    // of the next match, set when it starts
    BoostVO coinBoost;
    bool showAwardAD = false;  // the result screen offers the reward advert

    const std::optional<EncounterVO>& evo() const { return _evo; }
    // Stores the fixture and draws a new randomValue, also for the same fixture again.
    void setEvo(std::optional<EncounterVO> evo);
    int randomValue() const { return randomValue_; }

    // A screen starts sliding now (game clock).
    void slidingUI();
    // A slide started at most a second of game time ago.
    bool isSlideUI() const;

    bool needSave() const { return _needSave; }
    void setNeedSave(bool on) { _needSave = on; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    template <class Fn>
    void forEachEvent(Fn fn);

    static inline LeagueSession* _instance = nullptr;
    double _slideUITime = 0.0;  // game seconds
    int randomValue_ = 0;
    std::optional<EncounterVO> _evo;
    bool _needSave = false;
};

}  // namespace brv
