#pragma once
// The skills overview "ui/league/SKillView": the five skills as bars with their values, the
// total out of 100, and for each skill that the shoes in use raise a second bar with the
// shoe's mark; each row leads to the shoes of the shop. Opened from the hub, or from the more
// menu (backToMoreView), to which it then returns.

#include <array>

#include "career/player/SkillAssignment.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SkillView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/SKillView";
    static constexpr const char* kRows = "Panel/ItemBuffUI";
    static constexpr float kFirstBarDelay = 0.8f;  // s
    static constexpr float kBarDelay = 0.35f;      // s on later redraws
    static constexpr float kHideDuration = 1.0f;   // s
    static constexpr float kChangeEpsilon = 0.005f;
    static constexpr float kShopReturnFade = 0.5f;  // s

    using ShoeFlags = SkillAssignment::Rows;

    bool backToMoreView = false;
    // Some bar moved in the last redraw.
    bool valueChanged = false;

    static SkillView* instance() { return instance_.get(); }
    static SkillView* create(bool backToMoreView);

    // Which skills the shoes in use of the loaded career raise.
    static ShoeFlags shoeFlags();
    // "SKILL 8/100": the skills' sum / 5, halves to even, out of the most points.
    static std::string totalText();

    void refreshView();
    // The shop's shoes, for a better pair for skill dex.
    void addItem(int dex);
    void onFaq();
    void showHelp(int /*dex*/) {}
    void close();
    bool closing() const { return _closing; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void animateBars(const ShoeFlags& flags);
    void onShopShown();
    void onShopHidden();

    static inline InstanceSlot<SkillView> instance_;
    bool _isFirstRefresh = true;
    bool _closing = false;
};

}  // namespace brv
