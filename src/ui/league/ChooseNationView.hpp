#pragma once
// The first screen of a new career, "ui/league/ChooseNationView": one row per nation, in the
// nations' own order, with its flag. Choosing one stores it in InitLeagueSession and leads to
// the first-contract chooser; the close button (and the back key) returns to the start page.

#include <vector>

#include "data/tables/league/NationVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class SimpleVList;

class ChooseNationView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseNationView";
    static constexpr float kCloseDelay = 0.8f;  // s from the close button to the start page
    // Rows built in the opening frame (what the first screenful shows); the others follow in
    // batches of this size, one batch a frame, while the panel slides in.
    static constexpr size_t kRowsPerFrame = 12;

    float hideDuration = 1.0f;  // s from a choice to the next screen

    // Opens the chooser; its panel enters moving towards showEffect.
    static ChooseNationView* create(SlideDirection showEffect = SlideDirection::rightToLeft);

    // Nations sorted by their order, smaller first.
    static std::vector<NationVO> sortedNations();

    void onSelectTeam(const NationVO& nation);
    void onClose();
    void hide(SlideDirection dir);
    // A choice or the close button has started the way out; further taps are ignored.
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override;

private:
    Handle<SimpleVList> _list;
    bool _leaving = false;
};

}  // namespace brv
