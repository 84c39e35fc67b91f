// The end of a season in the game's own window, by touch: a new career's weeks closed by the
// career rules up to its last league match, that match played through the match screens, the
// contract judged and paid on the contract result, an offer of another club negotiated with
// the salary slider and signed, and the next season started at the new club with its first
// match. Every screen on the way is saved as season_end_<nn>_<screen>.png, and a missing text
// ("UD-") or a logged error fails the test.
#include "career/contract/ContractTargets.hpp"
#include "career/contract/NegotiateUtil.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/NegotiatingView.hpp"
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

using test::kCard;
using test::kPlayer;

constexpr int kExpPerMatch = 60;  // a modest season: a few levels, each a skill screen
constexpr const char* kSalarySlider = "NegotiatingView/Panel/fee/salarySlider";

// The award the contract result pays for the career as it stands.
int expectedAward(const ContractVO& c, const ContractTargets::Judgement& j) {
    int coins = c.finalAward;
    for (int t = 0; t < ContractTargets::kCount; ++t)
        if (!j.met[static_cast<size_t>(t)] && (t != ContractTargets::CUP_ORDER || j.cupCounted))
            coins = ContractResultView::afterMiss(coins, c.finalAward);
    return coins;
}

class SeasonEndRoadTest : public test::RoadFixture {
protected:
    // Drags the knob of a whole-step slider from 0 to the value.
    void dragSliderTo(const std::string& path, int value) {
        GameObject* object = engine->find(path);
        ASSERT_NE(object, nullptr);
        auto* element = object->getComponent<UiElement>();
        auto* slider = object->getComponent<UiSlider>();
        const float knob = 26.0f;  // half the knob: the track's margin at either end
        const float left = element->screenCentre().x - element->size().x / 2 + knob;
        const float track = element->size().x - 2 * knob;
        const float y = element->screenCentre().y;
        const float share = static_cast<float>(value) / slider->maxValue();
        ASSERT_TRUE(driver->drag({left, y}, {left + track * share, y}, 12, Pointer::Touch));
        driver->frames(2);
    }

    // Asks for half the salary room the club has, which it accepts.
    void negotiate(const PendingContractVO& offer) {
        tap(std::string(kCard) + "bottom/negoBtn");
        ASSERT_TRUE(driver->waitForFullScale("NegotiatingView/Panel"));
        arrive("negotiation", "NegotiatingView/Panel/btns/negoBtn", 10);
        auto* view = engine->findObjectOfType<NegotiatingView>();
        ASSERT_NE(view, nullptr);
        const int room = offer.maxSalary - offer.contract->salary;
        const int sliderMax = NegotiatingView::salaryMaxOf(offer.contract->salary);
        dragSliderTo(kSalarySlider, std::clamp(room / 2, 1, sliderMax));
        ASSERT_GT(view->askedSalary(), 0);
        ASSERT_LE(view->askedSalary(), room);
        asked_ = view->askedSalary();
        arrive("negotiation_asked", "NegotiatingView/Panel/btns/negoBtn", 2);
        tap("NegotiatingView/Panel/btns/negoBtn");
        ASSERT_TRUE(framesUntil([view] { return view->revealed(); }, 60 * 4));
        arrive("negotiation_answer", "NegotiatingView/Panel/btns/closeBtn", 10);
        EXPECT_EQ(view->res, NegotiateUtil::ACCEPTED);
        tap("NegotiatingView/Panel/btns/closeBtn");
        ASSERT_TRUE(framesUntil([this] { return !engine->find("NegotiatingView"); }, 120));
        arrive("offer_after_talks", std::string(kCard) + "status");
        EXPECT_EQ(engine->find(std::string(kCard) + "status/Text")->getComponent<UiText>()->text(),
                  LM::getText("contract_accepted"));
    }

    int asked_ = 0;
};

TEST_F(SeasonEndRoadTest, TheContractIsJudgedAnOfferNegotiatedAndSignedAndTheNextSeasonStarts) {
    shotPrefix = "season_end";
    startGame();
    createCareer(kPlayer, false);
    if (HasFatalFailure()) return;
    const int firstClub = career().myTeam;
    const int season = career().season;
    auto contract = career().myContract;
    ASSERT_NE(contract, nullptr);
    // What the contract result pays, heard as it pays.
    int paid = -1;
    const int listening = LeagueSession::instance().onCoinChange.connect([&paid] {
        if (ContractResultView* result = ContractResultView::instance()) paid = result->coins();
    });

    playToTheSeasonsEnd(kExpPerMatch);
    LeagueSession::instance().onCoinChange.disconnect(listening);
    if (HasFatalFailure()) return;
    // Paid as judged: the career stands as the contract result saw it until the rollover.
    ContractTargets::Judgement judged = ContractTargets::judge(*contract, career());
    EXPECT_EQ(paid, expectedAward(*contract, judged));
    EXPECT_EQ(career().finishContract, judged.allMet());

    PendingContractVO offer = openOfferOfAnotherClub();
    if (HasFatalFailure()) return;
    ASSERT_GE(career().pendingContracts.size(), 2u) << "talks need a second open offer";
    negotiate(offer);
    if (HasFatalFailure()) return;
    signOffer();
    if (HasFatalFailure()) return;
    ASSERT_NE(career().nextContract, nullptr);
    EXPECT_EQ(career().nextContract->team, offer.team);
    EXPECT_EQ(engine->find("LeagueMainView/Panel/startBtnBig/Text")->getComponent<UiText>()->text(),
              LM::getText("nextSeason"));

    // The inbox is another road's: its mails count as read, so the season may turn.
    for (auto& mail : career().mails)
        if (mail) mail->readed = true;
    startNextSeason();
    if (HasFatalFailure()) return;
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().myTeam, offer.team);
    EXPECT_NE(career().myTeam, firstClub);
    ASSERT_NE(career().myContract, nullptr);
    EXPECT_EQ(career().myContract->salary, offer.contract->salary + asked_);
    EXPECT_FALSE(career().finalAwardGot);

    playMatch("new_club");
    atHub("hub_after_new_club_match");
    EXPECT_EQ(career().myTeam, offer.team);
    EXPECT_EQ(career().records.size(), 1u);
}

}  // namespace
}  // namespace brv
