#pragma once
// The second screen of a new career, "ui/league/ChooseFirstContractView": one offer from a
// club of each league a newcomer may start in (the bottom division of every nation, and every
// league without promotion or relegation), the clubs of the player's nation first. Choosing an
// offer stores its club in InitLeagueSession and opens the contract card; the back button
// returns to the nation chooser. Each opening draws new clubs.

#include <random>
#include <vector>

#include "data/career/PendingContractVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class SimpleVList;

class ChooseFirstContractView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseFirstContractView";
    // Offer cards built in the opening frame: the most the tallest screen shows at once. The
    // others follow in batches of this size, one a frame, while the panel slides in.
    static constexpr size_t kRowsPerFrame = 7;

    // The clubs that make an offer; filled once when the screen starts.
    TeamsConfigProxy::TeamList res;
    float hideDuration = 1.0f;  // s from a choice to the next screen

    // Opens the chooser; its panel enters moving towards showEffect.
    static ChooseFirstContractView* create(SlideDirection showEffect = SlideDirection::rightToLeft);

    // One club drawn from the upper half of each qualifying league, in league order, then
    // sorted so that the clubs of the nation myNation (a nation id) come first.
    static TeamsConfigProxy::TeamList drawClubs(int myNation, std::mt19937& random);
    // The offer of each club, in the clubs' order.
    static std::vector<PendingContractVO> makeOffers(const TeamsConfigProxy::TeamList& clubs);

    void refreshList();
    void onChooseContract(const PendingContractVO& c);
    void onCancel() { confrimCancel(); }
    void confrimCancel();
    void hide(SlideDirection dir);
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override;

private:
    Handle<SimpleVList> _list;
    bool _leaving = false;
};

}  // namespace brv
