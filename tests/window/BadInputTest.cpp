// What a careless or hurried player does, through the real window: names no one should type,
// second taps on buttons that open a screen or pay, and the back key while a screen moves. None
// of it may crash, open a screen twice or pay twice.
#include <QString>

#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"
#include "window/RoadFixture.hpp"

namespace brv {
namespace {

// ---- names, typed into the contract card's field

struct NameCase {
    // Becomes the test's name suffix and part of the screenshot prefix, so it holds only letters,
    // digits and underscores, which is what gtest accepts in a name.
    const char* label;
    std::string typed;
    std::string kept;  // the career's name; empty for the proposed default
};

// The first characters the field takes of a long name.
std::string fieldCut(const std::string& name) {
    // Counts in QString's UTF-16 units rather than bytes: "欧阳娜娜" is 4 units here but 12 bytes in
    // the std::string. Cutting the UTF-8 bytes instead could split an accented letter. A name
    // within the limit comes back whole.
    return QString::fromStdString(name).left(ContractDetailView::kMaxNameLength).toStdString();
}

const std::string kLongName = "Maximiliano Alejandro de la Santísima Trinidad Fernández-Villaverde";
// Mixes rich-text tags, an entity and two styles of format placeholder. The expected name is the
// same raw text cut to the field's length, so a label that interpreted any of it would fail the
// search of the visible texts.
const std::string kMarkup = "<b>Rui</b> #0 <font color='red'>&amp;</font> {0} %s";

class NameInputTest : public test::RoadFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(NameInputTest, AnyNameSignsOnceAndShowsAsTyped) {
    const NameCase& c = GetParam();
    shotPrefix = std::string("badname_") + c.label;
    startGame();
    toContractCard();
    signAs(c.typed);
    if (c.kept.empty()) {  // the card proposed a name and stayed; signing again takes it
        arrive("card_with_proposed_name", "ContractDetailView/Panel/Scaler/bottom/confirmBtn", 2);
        tap("ContractDetailView/Panel/Scaler/bottom/confirmBtn");
    }
    arrive("slots", "ChooseDataSlotView/Panel/slots/slot0");
    tap("ChooseDataSlotView/Panel/slots/slot0");
    atHub("hub");
    // The default name is looked up while the test runs, because it comes from the text table of
    // the language in use. An empty kept therefore means "whatever the card proposed", not an
    // empty name.
    std::string kept = c.kept.empty() ? LM::getText("defaultPlayerName") : c.kept;
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, kept);
    auto texts = driver->visibleTexts();
    // The stored name and the shown one are checked separately: a name can be saved intact and
    // still be altered when drawn. The match is on a whole visible text, so the name must stand
    // alone in its label.
    EXPECT_NE(std::find(texts.begin(), texts.end(), kept), texts.end()) << "the hub shows " << kept;
}

INSTANTIATE_TEST_SUITE_P(Names, NameInputTest,
                         testing::Values(NameCase{"empty", "", ""}, NameCase{"spaces", "   ", ""},
                                         NameCase{"long", kLongName, fieldCut(kLongName)},
                                         NameCase{"chinese", "欧阳娜娜", "欧阳娜娜"},
                                         NameCase{"markup", kMarkup, fieldCut(kMarkup)}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- second taps and the back key on the way

enum class From { Title, Slots, Hub, PreMatch };

// One hurried action: the test walks to the screen in from, runs act, lets the transitions end,
// then runs check. The callbacks take the base fixture because HurryTest needs this struct as its
// parameter type and so can only be defined after it.
struct HurryCase {
    const char* label;
    From from;
    std::function<void(test::RoadFixture&)> act;
    std::function<void(test::RoadFixture&)> check;
};

// The helpers are public, and some inherited ones are re-exported with using, because the case
// lambdas call them from outside the class.
class HurryTest : public test::RoadFixture, public testing::WithParamInterface<HurryCase> {
public:
    // Taps the element and, two frames later, the same place again.
    void doubleTap(const std::string& path) {
        GameObject* target = engine->find(path);
        ASSERT_NE(target, nullptr) << path;
        // The centre is read before the first tap, since that tap may start the screen leaving and
        // take the element with it. The second tap goes to the bare position and hits whatever is
        // there by then.
        glm::vec2 at = target->getComponent<UiElement>()->screenCentre();
        ASSERT_TRUE(driver->tap(*target, Pointer::Mouse)) << path;
        driver->tapAt(at, Pointer::Mouse);
    }
    void back() { driver->back(); }
    void frames(int n) { driver->frames(n); }
    using RoadFixture::framesUntil;
    template <class View>
    size_t count() {
        return engine->findObjectsOfType<View>().size();
    }
    int energy() { return CookieForLeague::currentLeagueData()->energy; }
    // Lets every transition end.
    void settle() { driver->frames(240); }
    using RoadFixture::skipTutorial;

    // Walks the real path from the start of the game and stops at the requested screen. Slots, Hub
    // and PreMatch lie on one road, each going through the one before; Title branches off first,
    // before any career is created.
    void reach(From from) {
        startGame();
        if (from == From::Title) {
            arrive("language", "ChooseLangView/Panel");
            tap(rowWhere<LangRender>([](LangRender& r) { return r.langId() == 1; })->gameObject());
            arrive("title", "StartPageView/Panel/btns/newBtn", test::kTitleFrames);
            return;
        }
        createCareerToSlots(test::kPlayer, false);
        if (from == From::Slots) return;
        tap("ChooseDataSlotView/Panel/slots/slot0");
        atHub("hub");
        if (from == From::Hub) {
            // Read, so that the big button goes to the match: the reminder has its own tests.
            for (auto& mail : CookieForLeague::currentLeagueData()->mails) mail->readed = true;
            return;
        }
        toPreMatch();
        ASSERT_TRUE(driver->waitFor("ConfirmNextMatchView/Panel"));
        // The panel exists before it has finished zooming in, so its presence alone does not mean
        // that its buttons are in their final places.
        ASSERT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
        arrive("prematch", "ConfirmNextMatchView/Panel/bottom/startBtn", 30);
        // Set on the PreMatch road only; for the other starting points it stays 0 and must not be
        // compared with.
        energyBefore = energy();
    }
    int energyBefore = 0;
};

TEST_P(HurryTest, NothingOpensTwiceOrPaysTwice) {
    const HurryCase& c = GetParam();
    shotPrefix = std::string("hurry_") + c.label;
    reach(c.from);
    // A failed ASSERT inside reach returns from reach alone. Without this check the action would
    // run on the wrong screen and bury the real failure under others.
    if (HasFatalFailure()) return;
    c.act(*this);
    // Gives a wrongly opened second screen time to appear and a leaving one time to go, so the
    // counts in check are final.
    settle();
    c.check(*this);
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    EXPECT_TRUE(driver->screenshot(shotPrefix + "_after"));
}

using Road = test::RoadFixture;
// Valid only because every callback is run from HurryTest's own body with *this; any other
// RoadFixture passed here would be undefined behaviour.
HurryTest& as(Road& r) { return static_cast<HurryTest&>(r); }

INSTANTIATE_TEST_SUITE_P(
    Hurries, HurryTest,
    testing::Values(
        HurryCase{"new_career_double_tap", From::Title,
                  [](Road& r) { as(r).doubleTap("StartPageView/Panel/btns/newBtn"); },
                  [](Road& r) {
                      as(r).skipTutorial();
                      as(r).settle();
                      EXPECT_EQ(as(r).count<ChooseNationView>(), 1u);
                  }},
        HurryCase{"back_key_as_the_title_leaves", From::Title,
                  [](Road& r) {
                      as(r).doubleTap("StartPageView/Panel/btns/newBtn");
                      as(r).back();
                  },
                  [](Road& r) {
                      EXPECT_EQ(as(r).count<QuitAlert>(), 0u);
                      EXPECT_EQ(as(r).count<StartPageView>(), 0u);
                      as(r).skipTutorial();
                      as(r).settle();
                      EXPECT_EQ(as(r).count<ChooseNationView>(), 1u);
                  }},
        HurryCase{"slot_double_tap", From::Slots,
                  [](Road& r) { as(r).doubleTap("ChooseDataSlotView/Panel/slots/slot0"); },
                  [](Road& r) {
                      EXPECT_EQ(as(r).count<LeagueMainView>(), 1u);
                      EXPECT_EQ(as(r).count<ChooseDataSlotView>(), 0u);
                      // The first tap takes slot0; the career must not have been written to slot 1
                      // as well.
                      EXPECT_FALSE(CookieForLeague::haveDataInSlot(1));
                  }},
        HurryCase{"back_key_as_the_slot_is_taken", From::Slots,
                  [](Road& r) {
                      as(r).doubleTap("ChooseDataSlotView/Panel/slots/slot0");
                      as(r).back();
                  },
                  [](Road& r) {
                      EXPECT_EQ(as(r).count<LeagueMainView>(), 1u);
                      EXPECT_EQ(as(r).count<ContractDetailView>(), 0u);
                  }},
        HurryCase{"next_match_double_tap", From::Hub,
                  [](Road& r) { as(r).doubleTap("LeagueMainView/Panel/startBtnBig"); },
                  [](Road& r) {
                      EXPECT_EQ(as(r).count<ConfirmNextMatchView>(), 1u);
                      EXPECT_EQ(as(r).count<LeagueMainView>(), 0u);
                  }},
        HurryCase{"back_key_as_the_pre_match_screen_opens", From::Hub,
                  [](Road& r) {
                      as(r).doubleTap("LeagueMainView/Panel/startBtnBig");
                      // Waits at most 120 frames for the screen to exist, so that the back keys
                      // land while it is still opening rather than before it.
                      as(r).framesUntil([&] { return as(r).count<ConfirmNextMatchView>() > 0; },
                                        120);
                      as(r).frames(3);  // it zooms in
                      as(r).back();
                      as(r).back();
                  },
                  [](Road& r) {
                      EXPECT_EQ(as(r).count<ConfirmNextMatchView>(), 0u);
                      // Two back presses must still end on one hub, neither leaving it nor
                      // building a second.
                      EXPECT_EQ(as(r).count<LeagueMainView>(), 1u);
                  }},
        HurryCase{"kick_off_double_tap_pays_once", From::PreMatch,
                  [](Road& r) { as(r).doubleTap("ConfirmNextMatchView/Panel/bottom/startBtn"); },
                  [](Road& r) {
                      // Exactly one less: from 5, a result of 3 would mean both taps paid, and 5
                      // that the match started free.
                      EXPECT_EQ(as(r).energy(), as(r).energyBefore - 1);
                      EXPECT_EQ(as(r).count<MatchSimulateView>(), 1u);
                  }},
        HurryCase{"back_key_at_kick_off", From::PreMatch,
                  [](Road& r) {
                      as(r).doubleTap("ConfirmNextMatchView/Panel/bottom/startBtn");
                      as(r).back();
                  },
                  [](Road& r) {
                      // The back key neither refunds the energy nor returns to the hub once
                      // kick-off has been tapped.
                      EXPECT_EQ(as(r).energy(), as(r).energyBefore - 1);
                      EXPECT_EQ(as(r).count<MatchSimulateView>(), 1u);
                      EXPECT_EQ(as(r).count<LeagueMainView>(), 0u);
                  }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace brv
