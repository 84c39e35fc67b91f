#pragma once
// The shop "ui/league/ItemView": four tabs (shoes, boosts, coins and gems, other items) over one
// list of rows, and the pack offer's button. It remembers where it was opened from, so that
// closing it returns there: the replay list, nothing (the events list, the pre-match screen and
// the skill screen lie under it and show themselves again), or the career hub. While a match
// runs it offers only the coins and gems tab. One shop at a time.

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;

class ItemView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ItemView";
    static constexpr int kShoesTab = 0;
    static constexpr int kBoostsTab = 1;
    static constexpr int kMoneyTab = 2;
    static constexpr int kOtherTab = 3;
    static constexpr int kTabCount = 4;
    static constexpr float kHideDuration = 1.0f;  // s
    static constexpr size_t kRowsPerFrame = 6;    // about the rows a phone shows at once
    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

    static ItemView* instance() { return instance_.get(); }
    // Opens the shop on a tab; while one is open, that one is returned unchanged. Callers set
    // the return flags on the result.
    static ItemView* create(int tab, bool gemFirst, bool agentFirst);

    int tabIndex = 0;
    bool gemFirst = true;                // gem packs before coin packs
    bool agentFirst = true;              // see ShopOrder::Boosts
    bool showUnBoughtItemFirst = false;  // shoes in use go last
    bool isBackToReplayView = false;
    bool isBackToEventView = false;
    bool isBackToConfirmStartMatchView = false;
    bool isBackToSkillView = false;
    bool canOnlyBuyCoinOrGem = false;
    // Tab texts: the tabs that can be chosen, and the current one.
    glm::vec4 activeColor{0.6157f, 0.7059f, 0.8157f, 1.0f};
    glm::vec4 inactiveColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Restricted to the coins and gems tab (a match is running): the other tabs grey out.
    void setCanOnlyBuyCoinOrGem(bool on);
    void onSwitchTab(int dex);
    // A row bought or equipped something: every item row redraws its status.
    void onStatusChange();
    void refreshView();
    void close();
    void showPack();
    bool closing() const { return _closing; }
    SimpleVList* list() const { return _list.get(); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindButtons();
    void drawTabs();
    void fillList();
    void drawRestriction();
    // What opens once the shop is gone, decided by the flags as they stand at the close.
    std::function<void()> afterClose() const;

    static inline InstanceSlot<ItemView> instance_;
    Handle<SimpleVList> _list;
    bool _duplicate = false;
    bool _closing = false;
    bool _started = false;
};

}  // namespace brv
