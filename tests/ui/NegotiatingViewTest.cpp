// The negotiation dialog in the real toolkit (offscreen): the sliders' ranges round the salary
// up and the fee down, the ask button takes taps only while a raise is asked, and each answer
// of the club (accepted, counter-offer, closed, or nothing for an offer that cannot be
// negotiated) shows its banner, text and sound once the bar has filled; closing hands back to
// the card once.
#include <QGuiApplication>

#include "EveryLook.hpp"
#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/contract/NegotiateUtil.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/NegotiatingView.hpp"

namespace brv::test {
namespace {

constexpr const char* kFee = "NegotiatingView/Panel/fee/";
constexpr const char* kResult = "NegotiatingView/Panel/nego/result";

class NegotiatingViewTest : private OffscreenToolkit, public QtWindowTest {
protected:
    NegotiatingViewTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        plays = HeardSounds::listen(engine);
    }

    // An offer of salary 45 and fee 1201 from a club other than the player's, within the
    // club's hidden ceilings of 50 and 1500, entered in the career.
    std::shared_ptr<PendingContractVO> offer() {
        auto vo = std::make_shared<PendingContractVO>();
        vo->team = TeamsConfigProxy::instance().getTeamList()[3]->id;
        vo->contract = std::make_shared<ContractVO>();
        vo->contract->salary = vo->orgSalary = 45;
        vo->contract->transterFee = vo->orgTransferFee = 1201;
        vo->maxSalary = 50;
        vo->maxTransferFee = 1500;
        HubCareer::career().pendingContracts.push_back(vo);
        return vo;
    }
    NegotiatingView* open(const PendingContractVO& vo) {
        // The count outlives the fixture: a dialog still open at the end closes with the engine.
        NegotiatingView* view = NegotiatingView::create(vo, [calls = closedCalls] { ++*calls; });
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("NegotiatingView/Panel"));
        return view;
    }
    UiSlider* slider(const char* name) const {
        return engine.find(std::string(kFee) + name)->getComponent<UiSlider>();
    }
    bool askTakesTaps() const {
        return engine.find("NegotiatingView/Panel/btns/negoBtn")
            ->getComponent<UiButton>()
            ->interactable();
    }
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const auto& p : *plays) out.push_back(p.clip);
        return out;
    }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    bool shown(std::string_view path) const { return shownAt(engine, path); }

    HubCareer careerFile;
    std::shared_ptr<std::vector<HeardSounds::Play>> plays;
    std::shared_ptr<int> closedCalls = std::make_shared<int>(0);
};

TEST_F(NegotiatingViewTest, RangesRoundTheSalaryUpAndTheFeeDown) {
    struct Case {
        int salary, fee, salaryMax, feeMax;
    };
    for (const Case& c : {Case{45, 1201, 12, 600}, Case{44, 1200, 11, 600}, Case{3, 1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.salary) + " / " + std::to_string(c.fee));
        EXPECT_EQ(NegotiatingView::salaryMaxOf(c.salary), c.salaryMax);
        EXPECT_EQ(NegotiatingView::feeMaxOf(c.fee), c.feeMax);
    }
    // A fee of 1 leaves nothing to ask on the fee line.
    PendingContractVO vo = *offer();
    vo.contract->transterFee = 1;
    open(vo);
    EXPECT_FLOAT_EQ(slider("salarySlider")->maxValue(), 12.0f);
    EXPECT_FLOAT_EQ(slider("transerFeeSlider")->maxValue(), 0.0f);
    EXPECT_FALSE(slider("transerFeeSlider")->element().interactable());
    EXPECT_TRUE(slider("salarySlider")->element().interactable());
}

TEST_F(NegotiatingViewTest, AskTakesTapsOnlyWhileARaiseIsAsked) {
    NegotiatingView* view = open(*offer());
    EXPECT_FALSE(askTakesTaps());
    EXPECT_EQ(text(std::string(kFee) + "salaryTxt"), LM::getText("salary") + ": 45");
    EXPECT_FALSE(shown("NegotiatingView/Panel/nego/loading"));
    EXPECT_FALSE(shown(kResult));
    EXPECT_FALSE(shown("NegotiatingView/Panel/btns/closeBtn"));
    EXPECT_TRUE(heard().empty()) << "setting the ranges plays nothing";

    slider("transerFeeSlider")->setValue(150.0f);
    EXPECT_TRUE(askTakesTaps());
    // The raise shows in its colour: the line takes the markup.
    EXPECT_TRUE(engine.find(std::string(kFee) + "transferFeeTxt")->getComponent<UiText>()->rich());
    EXPECT_EQ(text(std::string(kFee) + "transferFeeTxt"),
              LM::getText("transferFee") + ": 1201 + <color=#FFF700FF>150</color>");
    slider("salarySlider")->setValue(4.0f);
    slider("transerFeeSlider")->setValue(0.0f);
    EXPECT_TRUE(askTakesTaps());
    slider("salarySlider")->setValue(0.0f);
    EXPECT_FALSE(askTakesTaps());
    EXPECT_EQ(heard(), std::vector<std::string>(4, "btnLight"));
    view->confirmNegotiate();  // nothing asked: no request
    EXPECT_FALSE(view->asked());
}

TEST_F(NegotiatingViewTest, EachAnswerShowsItsBannerTextAndSoundOnceTheBarHasFilled) {
    struct Case {
        const char* name;
        int salary, fee;  // asked
        bool negotiable;
        int res;
        const char* sprite;
        const char* sound;
    };
    const Case cases[] = {
        {"accepted", 5, 299, true, NegotiateUtil::ACCEPTED, "contract/accepted", "right"},
        {"counter", 12, 0, true, NegotiateUtil::COUNTER_OFFER, "contract/counter", "right"},
        {"closed", 12, 600, true, NegotiateUtil::CLOSED, "contract/closed", "error"},
        {"refused", 5, 0, false, NegotiateUtil::REFUSED, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubCareer::career().pendingContracts.clear();
        auto vo = offer();
        vo->canNegotiate = c.negotiable;
        NegotiatingView* view = open(*vo);
        slider("salarySlider")->setValue(static_cast<float>(c.salary));
        slider("transerFeeSlider")->setValue(static_cast<float>(c.fee));
        plays->clear();
        view->confirmNegotiate();
        EXPECT_EQ(view->res, c.res);
        EXPECT_FALSE(shown("NegotiatingView/Panel/closeBtn"));
        EXPECT_FALSE(askTakesTaps());
        EXPECT_FALSE(
            engine.find("NegotiatingView/Panel/fee")->getComponent<UiElement>()->interactable());
        engine.runFor(NegotiatingView::kBarTime / 2);
        glm::vec2 bar = engine.find("NegotiatingView/Panel/nego/loading/bar")
                            ->getComponent<UiElement>()
                            ->scale();
        EXPECT_NEAR(bar.x, 0.5f, 0.05f);  // the bar fills along its length only
        EXPECT_FLOAT_EQ(bar.y, 1.0f);
        engine.runFor(NegotiatingView::kBarTime / 2);
        driver->frames(1);
        EXPECT_TRUE(shown("NegotiatingView/Panel/nego/loading"));
        EXPECT_FALSE(view->revealed());
        engine.runFor(NegotiatingView::kRevealAfter - NegotiatingView::kBarTime + 0.02f);
        driver->frames(1);
        ASSERT_TRUE(view->revealed());
        EXPECT_FALSE(shown("NegotiatingView/Panel/nego/loading"));
        EXPECT_TRUE(shown(kResult));
        EXPECT_FALSE(shown("NegotiatingView/Panel/btns/negoBtn"));
        EXPECT_TRUE(shown("NegotiatingView/Panel/btns/closeBtn"));
        EXPECT_EQ(engine.find(kResult)->getComponent<UiImage>()->source(), c.sprite);
        EXPECT_EQ(text(std::string(kResult) + "/Text"),
                  LM::getText("nego_res_" + std::to_string(c.res)));
        std::vector<std::string> sounds = heard();
        std::erase(sounds, "btnClickSound");
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        driver->screenshot(std::string("negotiation_") + c.name);

        ASSERT_TRUE(driver->tap("NegotiatingView/Panel/btns/closeBtn"));
        view->onClose();  // a second tap closes once
        engine.runFor(1.0f);
        driver->frames(2);
        EXPECT_EQ(engine.find("NegotiatingView"), nullptr);
    }
    EXPECT_EQ(*closedCalls, 4);
    // The last ask changed nothing: the offer could not be negotiated.
    const PendingContractVO& last = *HubCareer::career().pendingContracts.back();
    EXPECT_EQ(last.contract->salary, 45);
    EXPECT_EQ(last.extraSalary, 0);
}

// The back key is the dialog's while it is up: it waits while the club answers, then closes the
// dialog, and the card below stays.
TEST_F(NegotiatingViewTest, TheBackKeyClosesTheDialogAndNotTheCardBelow) {
    auto vo = offer();
    offer();  // talks need a second open offer
    ContractDetailView* card = ContractDetailView::create(*vo, {});
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(driver->waitForFullScale("ContractDetailView/Panel"));
    card->confirmNegotiate();
    {
        LogCapture log;
        card->confirmNegotiate();  // a second tap asks once
    }
    EXPECT_EQ(engine.findObjectsOfType<NegotiatingView>().size(), 1u);
    ASSERT_TRUE(driver->waitForFullScale("NegotiatingView/Panel"));
    auto* view = engine.findObjectOfType<NegotiatingView>();
    ASSERT_NE(view, nullptr);
    slider("salarySlider")->setValue(2.0f);
    view->confirmNegotiate();
    driver->back();  // while the bar fills
    engine.runFor(1.0f);
    driver->frames(2);
    EXPECT_NE(engine.find("NegotiatingView"), nullptr);
    EXPECT_FALSE(card->leaving());
    engine.runFor(NegotiatingView::kRevealAfter);
    driver->frames(2);
    ASSERT_TRUE(view->revealed());
    driver->back();
    engine.runFor(1.0f);
    driver->frames(2);
    EXPECT_EQ(engine.find("NegotiatingView"), nullptr);
    EXPECT_FALSE(card->leaving());
    // The card redrew with the club's answer.
    EXPECT_EQ(card->pvo.contract->salary, 47);
    driver->back();  // now the card's own
    driver->frames(2);
    EXPECT_TRUE(card->leaving());
}

// The answered dialog in every language on the shortest (3:4) and the tallest (9:21) screen.
TEST_F(NegotiatingViewTest, HoldsInEveryLanguageFromThreeByFourToNineByTwentyOne) {
    inEveryLook(engine, *host, *driver, "negotiation", [&]() -> GameObject* {
        HubCareer::career().pendingContracts.clear();
        NegotiatingView* view = open(*offer());
        slider("salarySlider")->setValue(12.0f);
        view->confirmNegotiate();
        engine.runFor(NegotiatingView::kRevealAfter + 0.1f);
        driver->frames(2);
        return &view->gameObject();
    });
}

}  // namespace
}  // namespace brv::test
