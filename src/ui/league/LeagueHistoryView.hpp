#pragma once
// The career history "ui/league/LeagueHistoryView", opened from the more menu: the titles and
// leading-scorer titles of the whole career, then one page per season, the stored seasons of
// the slot followed by the season being played (unless the player has retired), paged sideways
// and opened on the latest. A loading mask covers the pages while they are built. It only
// reads the career. Closing (also by the back key) folds the pages and returns to the more
// menu after hideDuration.

#include <vector>

#include "data/save/HistroyVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class SimpleVList;
class ViewFlipper;

class LeagueHistoryView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueHistoryView";
    static constexpr const char* kPages = "Panel/pages";
    static constexpr float kMaskFade = 0.85f;   // s for the loading mask to show
    static constexpr float kBuildTime = 1.15f;  // s the mask stays while the pages fill
    static constexpr size_t kPagesPerFrame = 3;

    static LeagueHistoryView* create();

    // The stored seasons of the career's slot in stored order, then the running one unless the
    // player has retired.
    static std::vector<HistroyVO> seasons();

    float hideDuration = 1.0f;  // s from close to the more menu

    void close();
    void submitScore();
    bool closed() const { return _closed; }
    ViewFlipper* pager() const { return _pager.get(); }

protected:
    void awake() override;
    void start() override;

private:
    Routine open();
    void writeTotals();
    void showLoading(bool on);

    Handle<SimpleVList> _list;
    Handle<ViewFlipper> _pager;
    bool _closed = false;
};

}  // namespace brv
