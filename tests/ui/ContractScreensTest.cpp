// The season's offers in the real toolkit (offscreen): the list and the pager share one order
// with the expected clubs first, the pager turns one page per step and wraps, naming a club
// adds its offer once, signing closes the other offers and returns to the hub, and the card
// draws raised fees, targets and the running contract as they are.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/contract/AddTeamInvitationCommand.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/ContractMoreView.hpp"
#include "ui/league/ContractRenderWithOrder.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

constexpr const char* kCard = "ContractDetailView/Panel/Scaler/";

class ContractScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    ContractScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        career().round = StatisticsUtil::myLeaguetotalRounds() + 1;  // the league season is over
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // The first n clubs of the team table other than the player's, as offers in that order.
    static std::vector<int> offersFrom(int n) {
        std::vector<int> teams;
        for (const auto& club : TeamsConfigProxy::instance().getTeamList()) {
            if (static_cast<int>(teams.size()) == n) break;
            if (club->id == career().myTeam || club->isNationalTeam()) continue;
            AddTeamInvitationCommand().addContract(career(), *club);
            teams.push_back(club->id);
        }
        return teams;
    }
    static std::string name(int team) {
        return TeamsConfigProxy::instance().getTeamVOByID(team)->name;
    }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    bool shown(std::string_view path) const { return shownAt(engine, path); }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        GameObject* content = engine.find("ContractListView/Panel/mask/list/content");
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (content->child(i)->activeSelf())
                out.push_back(content->child(i)->find("name")->getComponent<UiText>()->text());
        return out;
    }
    void openList() {
        ASSERT_NE(ContractListView::create(), nullptr);
        ASSERT_TRUE(driver->waitFor("ContractListView/Panel"));
        engine.runFor(0.8f);
        driver->frames(2);
    }
    void openRow(int index) {
        GameObject* content = engine.find("ContractListView/Panel/mask/list/content");
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(driver->tap(*content->child(static_cast<size_t>(index))));
        driver->frames(2);
        engine.runFor(0.8f);
        driver->frames(2);
    }
    ContractDetailView* card() const {
        auto cards = engine.findObjectsOfType<ContractDetailView>();
        for (auto* c : cards)
            if (!c->leaving()) return c;
        return nullptr;
    }
    // Waits out the step interval of the pager, on real time.
    void afterStep() {
        engine.runFor(ContractMoreView::kStepInterval + 0.1f);
        driver->frames(2);
    }

    HubCareer careerFile;
};

TEST_F(ContractScreensTest, ListAndPagerShareOneOrderWithExpectedClubsFirst) {
    std::vector<int> t = offersFrom(4);
    career().expectTeams = {t[3], t[1]};
    const std::vector<int> order = {t[1], t[3], t[0], t[2]};
    openList();
    EXPECT_EQ(ContractListView::create(), nullptr);  // one list at a time
    EXPECT_FALSE(shown("ContractListView/Panel/mask/list/expectTeam"));
    EXPECT_FALSE(shown("ContractListView/Panel/emptyTxt"));
    std::vector<std::string> names;
    for (int team : order) names.push_back(name(team));
    EXPECT_EQ(rowNames(), names);
    driver->screenshot("contract_offers");

    openRow(0);
    ASSERT_NE(card(), nullptr);
    ContractMoreView* pager = ContractMoreView::instance();
    ASSERT_NE(pager, nullptr);
    EXPECT_FALSE(ContractListView::instance()->gameObject().activeSelf());  // waits, hidden
    EXPECT_FALSE(shown("ContractDetailView/Panel/Scaler/bottom/closeBtn"));
    EXPECT_EQ(text("ContractMoreView/Panel/Text"), "1/4");
    EXPECT_EQ(text(std::string(kCard) + "club/name"), name(order[0]));
    driver->screenshot("contract_offer_card");

    // Two taps in a row turn one page.
    ASSERT_TRUE(driver->tap("ContractMoreView/Panel/nextBtn"));
    pager->onNext();
    engine.runFor(0.3f);
    driver->frames(2);
    EXPECT_EQ(pager->currentIndex(), 1);
    EXPECT_EQ(text("ContractMoreView/Panel/Text"), "2/4");
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->pvo.team, order[1]);
    EXPECT_TRUE(engine.settings().hasKey(ContractMoreView::hintCookieName));

    afterStep();
    pager->onPrev();
    afterStep();
    pager->onPrev();  // from the first to the last
    engine.runFor(0.3f);
    driver->frames(2);
    EXPECT_EQ(text("ContractMoreView/Panel/Text"), "4/4");
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->pvo.team, order[3]);
    afterStep();
    pager->onNext();  // and on past the last to the first
    afterStep();
    EXPECT_EQ(card()->pvo.team, order[0]);
    EXPECT_EQ(engine.findObjectsOfType<ContractDetailView>().size(), 1u);

    // The pager's back closes card and pager; the list comes back.
    ASSERT_TRUE(driver->tap("ContractMoreView/Panel/backBtn"));
    engine.runFor(1.2f);
    driver->frames(2);
    EXPECT_EQ(ContractMoreView::instance(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<ContractDetailView>().empty());
    EXPECT_TRUE(ContractListView::instance()->gameObject().activeSelf());
}

TEST_F(ContractScreensTest, OneOfferCannotPageAndNamingAClubAddsItsOfferFirst) {
    std::vector<int> t = offersFrom(1);
    openList();
    EXPECT_TRUE(shown("ContractListView/Panel/mask/list/expectTeam"));
    openRow(0);
    EXPECT_EQ(text("ContractMoreView/Panel/Text"), "1/1");
    auto* next = engine.find("ContractMoreView/Panel/nextBtn")->getComponent<UiButton>();
    EXPECT_FALSE(next->interactable());
    EXPECT_FALSE(std::get<bool>(next->element().get("pulse")));
    ContractMoreView::instance()->onClickBack();
    engine.runFor(1.2f);
    driver->frames(2);

    ContractListView* list = ContractListView::instance();
    ASSERT_NE(list, nullptr);
    {
        LogCapture log;
        list->onExpectTeamChosen(std::to_string(t[0]));  // has offered already
        EXPECT_EQ(log.warnings.size(), 1u);
        list->onExpectTeamChosen("");  // nothing chosen
        list->onExpectTeamChosen("not a club");
        EXPECT_EQ(log.errors.size(), 1u);
    }
    EXPECT_EQ(career().pendingContracts.size(), 1u);
    std::vector<int> more = offersFrom(3);  // t[0] again, and two more clubs
    career().pendingContracts.pop_back();
    int newClub = more[2];
    list->onExpectTeamChosen(std::to_string(newClub));
    driver->frames(3);
    EXPECT_EQ(career().expectTeams, (std::vector<int>{t[0], newClub}));
    EXPECT_FALSE(shown("ContractListView/Panel/mask/list/expectTeam"));
    ASSERT_FALSE(rowNames().empty());
    EXPECT_EQ(rowNames().front(), name(t[0]));
    EXPECT_EQ(rowNames().size(), 3u);
}

TEST_F(ContractScreensTest, SigningClosesTheOtherOffersAndLeavesForTheHub) {
    std::vector<int> t = offersFrom(3);
    openList();
    openRow(1);
    ASSERT_TRUE(driver->tap(std::string(kCard) + "bottom/confirmBtn"));
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    card()->onOk();  // a double tap asks once
    EXPECT_EQ(engine.findObjectsOfType<Alert>().size(), 1u);
    EXPECT_NE(text("Alert/Panel/Text").find(name(t[1])), std::string::npos);
    ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    driver->frames(2);
    ASSERT_NE(career().nextContract, nullptr);
    EXPECT_EQ(career().nextContract->team, t[1]);
    engine.runFor(1.5f);
    driver->frames(3);
    EXPECT_EQ(ContractListView::instance(), nullptr);
    EXPECT_EQ(ContractMoreView::instance(), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr);

    // The cards now read closed, but for the signed club's; the rows keep each offer's own state.
    for (const auto& offer : career().pendingContracts) {
        EXPECT_EQ(ContractDetailView::statusKey(*offer, career()),
                  offer->team == t[1] ? "contract_deal" : "contract_closed");
        EXPECT_EQ(ContractRenderWithOrder::statusKey(*offer), "");
    }
}

TEST_F(ContractScreensTest, CardDrawsRaisedFeesTargetsAndTheRunningContract) {
    PendingContractVO offer;
    offer.team = TeamsConfigProxy::instance().getTeamList()[3]->id;
    offer.contract = std::make_shared<ContractVO>();
    ContractVO& c = *offer.contract;
    c.transterFee = 900;
    c.salary = 300;
    c.teamOrder = -1;
    c.cupOrder = 0;
    c.goalRatio = 0.125f;  // 12.5 % reads 12, halves to even
    c.finalAward = 4000;
    offer.orgTransferFee = 800;  // the club raised its fee in the talks
    offer.extraSalary = 50;      // while the player asks for more salary
    offer.teamAccepted = true;
    ContractDetailView* view = ContractDetailView::create(offer, {});
    ASSERT_NE(view, nullptr);
    view->setType(ContractDetailView::SIGLE_CONTRACT);
    ASSERT_TRUE(driver->waitForFullScale("ContractDetailView/Panel"));
    EXPECT_TRUE(shown("ContractDetailView/Panel/Scaler/bottom/closeBtn"));
    EXPECT_FALSE(shown("ContractDetailView/backBtn")) << "one way back";
    const std::string k = kCard;
    EXPECT_EQ(text(k + "fee/transterFee"), LM::getText("transferFee") + ": 800 > 900");
    EXPECT_TRUE(shown("ContractDetailView/Panel/Scaler/fee/transterFee/hint"));
    EXPECT_EQ(text(k + "fee/salary"),
              LM::getText("salary") + ": 300 + <color=#FFF700FF>50</color>");
    EXPECT_FALSE(shown("ContractDetailView/Panel/Scaler/fee/salary/hint"));
    EXPECT_EQ(text(k + "expection/teamOrder"), LM::getText("keepLeague"));
    EXPECT_EQ(text(k + "expection/goalRatio"), LM::getText("c_goalRatio", "12"));
    EXPECT_FALSE(shown("ContractDetailView/Panel/Scaler/expection/cupOrder"));
    EXPECT_EQ(text(k + "expection/award/Image/coinTxt"), "4000");
    EXPECT_EQ(text(k + "status/Text"), LM::getText("contract_accepted"));
    EXPECT_FALSE(shown("ContractDetailView/Panel/Scaler/sign"));
    driver->screenshot("contract_card_raised");

    // The running contract, as the more menu shows it: nothing to sign, close or negotiate.
    offer.isCurrentSeaonContract = true;
    offer.canNegotiate = false;
    view->pvo = offer;
    view->refreshView();
    for (const char* path : {"status", "bottom/closeBtn", "bottom/confirmBtn", "bottom/negoBtn"})
        EXPECT_FALSE(shown(std::string("ContractDetailView/Panel/Scaler/") + path)) << path;
    EXPECT_TRUE(shown("ContractDetailView/backBtn"));
}

}  // namespace
}  // namespace brv::test
