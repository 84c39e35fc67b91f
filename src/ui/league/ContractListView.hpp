#pragma once
// The season-end offers "ui/league/ContractListView": one row per offer, offers from the
// player's expected clubs first, and while none is named a button to name one (that club then
// offers at once). Choosing a row opens its contract card with the pager over it; once a
// contract is signed, leaving the card returns to the hub. One list at a time.

#include <memory>

#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;

class ContractListView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ContractListView";
    static constexpr float kHideDuration = 1.0f;  // s
    static constexpr float kReturnFade = 0.5f;    // s

    static ContractListView* instance() { return instance_.get(); }
    // Opens the list; null while one is open.
    static ContractListView* create();

    void refreshView();
    void onChooseContract(const std::shared_ptr<PendingContractVO>& c);
    // Back from a card: to the hub once a contract is signed, else the list shows again.
    void onBack();
    // Name an expected club through the league-and-club picker.
    void onSet();
    // Appends the club to the expected clubs and has it offer, unless it has offered already.
    void onExpectTeamChosen(const std::string& teamId);
    void close();
    bool closing() const { return _closing; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void setCanvas(bool on);

    static inline InstanceSlot<ContractListView> instance_;
    Handle<SimpleVList> _list;
    bool _duplicate = false;
    bool _closing = false;
};

}  // namespace brv
