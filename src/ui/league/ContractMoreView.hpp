#pragma once
// The pager "ui/league/ContractMoreView" laid over the card of a season-end offer: previous
// and next step through all of the season's offers (in the list's order) with a short slide,
// the dots and the counter show where the card stands, and back closes card and pager. Steps
// come at most one per kStepInterval of real time, so a double tap turns one page.

#include <memory>
#include <vector>

#include "data/career/PendingContractVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class ContractDetailView;

class ContractMoreView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ContractMoreView";
    static constexpr float kStepInterval = 0.8f;  // real s between two accepted steps
    static constexpr float kSwitchSlide = 0.35f;  // s the outgoing card slides
    static constexpr float kSwitchDelay = 0.1f;   // s before the next card comes in
    static constexpr float kHideDuration = 0.7f;  // s

    static inline const std::string hintCookieName = "moreContractHint";

    Handle<ContractDetailView> currentView;

    static ContractMoreView* instance() { return instance_.get(); }
    // Opens the pager over card cv; null while one is open.
    static ContractMoreView* create(ContractDetailView* cv);

    // The offers in paging order.
    static std::vector<std::shared_ptr<PendingContractVO>> offers();
    int currentIndex() const { return _currentContractIndex; }

    void refreshView();
    void onNext() { step(+1); }
    void onPrev() { step(-1); }
    void onClickBack();
    void onClose();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void step(int by);
    void switchContract(bool left2Right);

    static inline InstanceSlot<ContractMoreView> instance_;
    double _lastTime = -1e9;  // real seconds of the last accepted step
    int _currentContractIndex = 0;
    bool _closing = false;
};

}  // namespace brv
