#include "screens/ScreenCatalog.hpp"

#include <random>

#include "ui/kit/ChooseKitView.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/start/ChooseLangView.hpp"
#include "ui/start/StartPageView.hpp"

namespace brv::bench {
namespace {

// The first offer of the creation, as the offers screen hands it to the contract card.
PendingContractVO firstOffer() {
    std::mt19937 random(1);
    auto clubs = ChooseFirstContractView::drawClubs(InitLeagueSession::myNation, random);
    auto offers = ChooseFirstContractView::makeOffers(clubs);
    return offers.empty() ? PendingContractVO{} : offers.front();
}

template <class View, class... Args>
std::function<bool()> opens(Args... args) {
    return [=] { return View::create(args...) != nullptr; };
}

}  // namespace

const std::vector<ScreenEntry>& screenCatalog() {
    static const std::vector<ScreenEntry> screens = {
        {ChooseLangView::kTemplate, [] { return ChooseLangView::create([] {}) != nullptr; }},
        {StartPageView::kTemplate, opens<StartPageView>()},
        {ChooseNationView::kTemplate, opens<ChooseNationView>()},
        {ChooseFirstContractView::kTemplate, opens<ChooseFirstContractView>()},
        {ContractDetailView::kTemplate,
         [] { return ContractDetailView::create(firstOffer(), nullptr) != nullptr; }},
        {ChooseDataSlotView::kTemplate, opens<ChooseDataSlotView>(true)},
        {LeagueMainView::kTemplate, opens<LeagueMainView>()},
        {ChooseKitView::kTemplate, opens<ChooseKitView>(ChooseKitViewType::NEXT_MATCH_LEAGUE)},
        {CustomTeamView::kTemplate, opens<CustomTeamView>()},
    };
    return screens;
}

}  // namespace brv::bench
