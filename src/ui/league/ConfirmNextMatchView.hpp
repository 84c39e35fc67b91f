#pragma once
// The last screen before a match of the career: both clubs with crest, name, stars and kit, the
// competition and round (with the first leg's score in a second leg), the coach and agent boosts
// and the shoes taken into the match, what the match costs, and the big kick-off button. Starting
// spends the energy point (asking for a refill at 0) or pays an event's gems, then opens the match
// screen; back returns to the hub, or to the event screen for an event match. One at a time; once
// leaving, every button is ignored, so a double tap starts one match and pays once.

#include <optional>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class LeagueKitsView;
class SimpleVList;

class ConfirmNextMatchView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConfirmNextMatchView";
    static constexpr float kToMatchDelay = 0.85f;  // s from kick-off to the match screen
    static constexpr float kBackDelay = 1.0f;      // s from back to the screen before
    static constexpr float kFadeIn = 0.55f;        // s, coming back from the shop
    static constexpr float kGrey = 0.5f;           // boost icons in an event match

    static ConfirmNextMatchView* instance() { return instance_.get(); }
    // Opens the screen for LeagueSession's encounter; costGems is an event match's price, 0
    // for league and cup matches. Null while one is open.
    static ConfirmNextMatchView* create(int costGems);

    int costGems() const { return _costGems; }
    bool hiding() const { return _hiding; }

    void refreshView();
    void refreshItems();

    void confirmStartNextMatch();
    void onCancel();
    void onAddCoach();
    void onAddAgent();
    // The empty shoe slot's plus.
    void onClickItemRender();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void drawTeams(const EncounterVO& evo);
    void drawTitle(const EncounterVO& evo);
    void drawFirstLeg(const EncounterVO& evo);
    void drawBoostSlot(const char* path, bool coinBoost, bool event);
    void addBoost(bool coinBoost);
    void startLeagueOrCup();
    void startEvent();
    void kickOff();
    void back(bool withSound);
    void leave();
    void onShopShow();
    void onShopHide();

    static inline InstanceSlot<ConfirmNextMatchView> instance_;
    int _costGems = 0;
    bool _duplicate = false;
    bool _hiding = false;
    Handle<SimpleVList> _shoes;
    Handle<LeagueKitsView> _kits;
};

}  // namespace brv
