// The first steps of a new career on the real window, by touch: a nation, a first contract and
// the player's name, after which the slot receives the career.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <random>
#include <set>

#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/ContractRender.hpp"
#include "ui/league/InitLeagueSession.hpp"
#include "ui/league/NationRender.hpp"
#include "window/GameWindowFixture.hpp"

namespace brv {
namespace {

constexpr int kSlideFrames = 80;  // a slide-in with a little to spare
constexpr int kSpain = 10001;

// The screens pass the player's choices on through the static fields of InitLeagueSession, so the
// tests read those after a tap, or set them beforehand to begin at a later screen.
class CareerCreationTest : public test::ScreenFixture {
protected:
    template <class View>
    size_t count() {
        // Looking a screen up by its path gives back one object even when two are open, so a
        // screen opened twice shows only in this count.
        return engine->findObjectsOfType<View>().size();
    }
    NationRender* nationRow(int id) {
        // A row may hold no nation, so that is checked before its id. The result is null when no
        // row matches, and callers look the row up anew instead of keeping the pointer.
        for (NationRender* r : engine->findObjectsOfType<NationRender>())
            if (r->nation() && r->nation()->id == id) return r;
        return nullptr;
    }
    // Types as an input method would (the way Chinese is entered) into the field's editor.
    void typeText(const char* fieldName, const QString& text) {
        QQuickItem* root = host->window().view().contentItem();
        auto* field = root->findChild<QQuickItem*>(fieldName);
        ASSERT_NE(field, nullptr);
        // The value is null if the property is missing or holds another type, which the next check
        // catches before the editor is used.
        auto* editor = field->property("inputItem").value<QQuickItem*>();
        ASSERT_NE(editor, nullptr);
        editor->forceActiveFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        // The event is delivered before sendEvent returns, so it can live on the stack. Its text
        // goes in at the cursor, beside whatever the field already holds.
        QCoreApplication::sendEvent(editor, &event);
        driver->frames(2);
    }
    // The contract card must be open, since the result of the lookup is used without a check.
    std::string nameField() {
        return engine->find("ContractDetailView/Panel/Scaler/sign/InputField")
            ->getComponent<UiInputField>()
            ->text();
    }
    std::string clubName() {
        return engine->find("ContractDetailView/Panel/Scaler/club/name")
            ->getComponent<UiText>()
            ->text();
    }
};

TEST_F(CareerCreationTest, NationContractAndNameMakeACareer) {
    ASSERT_NE(ChooseNationView::create(), nullptr);
    ASSERT_TRUE(driver->waitFor("ChooseNationView/Panel"));
    driver->frames(kSlideFrames);
    ASSERT_NE(nationRow(kSpain), nullptr);
    EXPECT_TRUE(driver->screenshot("creation_nation"));
    // At a height of 960, 3:4 gives a width of 720 and 9:21 gives 411.4, cut to 411. The width
    // also names the picture, as in creation_nation_411.
    for (QSize size : {QSize(720, 960), QSize(411, 960)}) {  // 3:4 and 9:21
        host->window().view().resize(size);
        driver->frames(4);
        EXPECT_TRUE(driver->screenshot("creation_nation_" + std::to_string(size.width())));
    }
    host->window().view().resize(QSize(540, 960));
    driver->frames(4);

    // Two nations tapped in a row: the first choice counts and one chooser opens.
    ASSERT_TRUE(driver->tap(nationRow(kSpain)->gameObject(), Pointer::Touch));
    ASSERT_NE(nationRow(10000), nullptr);
    // Called on the row itself, so no hit test can swallow the second choice: the screen alone has
    // to ignore it, and the nation stays 10001 rather than 10000.
    nationRow(10000)->pointerClick();  // reaches its row in the same frame
    EXPECT_EQ(InitLeagueSession::myNation, kSpain);
    ASSERT_TRUE(driver->waitFor("ChooseFirstContractView/Panel"));
    driver->frames(kSlideFrames);
    EXPECT_EQ(count<ChooseFirstContractView>(), 1u);
    EXPECT_EQ(engine->find("ChooseNationView"), nullptr);

    auto rows = engine->findObjectsOfType<ContractRender>();
    ASSERT_FALSE(rows.empty());
    std::vector<ContractRender*> ordered(rows.begin(), rows.end());
    // The search promises no list order, so the rows are sorted by renderOrder before the front
    // one is taken as the first offer.
    std::sort(ordered.begin(), ordered.end(),
              [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
    auto first = TeamsConfigProxy::instance().getTeamVOByID(ordered.front()->offer()->team);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nationID, kSpain) << "the player's own nation offers first";
    EXPECT_TRUE(driver->screenshot("creation_contract"));

    // A double tap on an offer opens one card.
    const GameObject& offer = ordered.front()->gameObject();
    ASSERT_TRUE(driver->tap(offer, Pointer::Touch));
    ordered.front()->pointerClick();  // the second tap, which reaches the row in the same frame
    EXPECT_EQ(InitLeagueSession::teamID, first->id);
    ASSERT_TRUE(driver->waitFor("ContractDetailView/Panel/Scaler/sign/InputField"));
    driver->frames(kSlideFrames);
    EXPECT_EQ(count<ContractDetailView>(), 1u);
    EXPECT_EQ(clubName(), first->name);
    // One way back, beside the sign button.
    GameObject* card = engine->find("ContractDetailView");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->find("Panel/Scaler/bottom/closeBtn")->activeInHierarchy());
    EXPECT_FALSE(card->find("backBtn")->activeInHierarchy());

    // Signing with an empty name proposes one and stays.
    ASSERT_TRUE(driver->tap("ContractDetailView/Panel/Scaler/bottom/confirmBtn", Pointer::Touch));
    driver->frames(2);
    // The field was still empty when the button was tapped, so this text can only come from the
    // card.
    EXPECT_EQ(nameField(), LM::getText("defaultPlayerName"));
    EXPECT_FALSE(engine->find("ContractDetailView")->getComponent<ContractDetailView>()->leaving());

    // A markup-laden Chinese name is kept and shown as typed.
    const std::string typed = "<b>张伟</b> #0 &amp;";
    // The proposed name is cleared first, or the typed text would be joined to it.
    engine->find("ContractDetailView/Panel/Scaler/sign/InputField")
        ->getComponent<UiInputField>()
        ->setText("");
    ASSERT_TRUE(driver->tap("ContractDetailView/Panel/Scaler/sign/InputField", Pointer::Touch));
    typeText("InputField", QString::fromStdString(typed));
    EXPECT_EQ(nameField(), typed);
    EXPECT_TRUE(driver->screenshot("creation_name"));
    // Fetched before the tap, because the card is gone once its slide-out has run; the second
    // onOk() and the leaving() check must come before those frames.
    auto* view = card->getComponent<ContractDetailView>();
    ASSERT_TRUE(driver->tap("ContractDetailView/Panel/Scaler/bottom/confirmBtn", Pointer::Touch));
    view->onOk();  // a second tap on the way out
    EXPECT_TRUE(view->leaving());
    EXPECT_EQ(InitLeagueSession::playerName, typed);
    driver->frames(kSlideFrames);
    EXPECT_EQ(engine->find("ContractDetailView"), nullptr);

    // The save slot does what its screen will do with the session.
    ASSERT_TRUE(WorldSimulator::initLeague(
        0, InitLeagueSession::teamID, InitLeagueSession::myNation, InitLeagueSession::playerName));
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, typed);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myTeam, first->id);
}

TEST_F(CareerCreationTest, BackKeyTwiceFromTheOffersReturnsToTheNationOnceAndKeepsIt) {
    // Set by hand because this test skips the nation screen; going back must leave it as it is.
    InitLeagueSession::myNation = kSpain;
    ASSERT_NE(ChooseFirstContractView::create(), nullptr);
    ASSERT_TRUE(driver->waitFor("ChooseFirstContractView/Panel"));
    driver->frames(kSlideFrames);
    // The back key twice while the screen leaves: one nation chooser.
    driver->back();
    driver->back();
    ASSERT_TRUE(driver->waitFor("ChooseNationView/Panel"));
    driver->frames(kSlideFrames);
    EXPECT_EQ(count<ChooseNationView>(), 1u);
    EXPECT_EQ(count<ChooseFirstContractView>(), 0u);
    EXPECT_EQ(InitLeagueSession::myNation, kSpain);
}

TEST_F(CareerCreationTest, EachNewcomerLeagueOffersOneClubOfItsUpperHalfOwnNationFirst) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    // Counted from the table, so the test follows its data. An equal number of clubs, each from a
    // different qualifying league, means that every such league offers exactly one.
    int qualifying = 0;
    for (const std::string& index : leagues.getLeagueIndexList()) {
        const LeagueVO* l = leagues.getLeagueVOByIndex(index);
        if (l->difficulty == 1 || l->upLeagueIndex == l->downLeagueIndex) ++qualifying;
    }
    // A fixed seed repeats the same draws on each run. The generator carries on from nation to
    // nation, so changing the list of nations changes the later draws.
    std::mt19937 random(5);
    for (int nation : {10000, kSpain, 10002, 10005}) {
        auto clubs = ChooseFirstContractView::drawClubs(nation, random);
        ASSERT_EQ(static_cast<int>(clubs.size()), qualifying) << nation;
        std::set<std::string> seen;
        // Turns false at the first foreign club and stays so. For Spain, the nations 10001, 10001,
        // 10000 pass, while 10001, 10000, 10001 fail at the third club.
        bool ownNation = true;
        for (const auto& club : clubs) {
            const LeagueVO* l = leagues.getLeagueVOByIndex(club->initLeagueIndex);
            ASSERT_NE(l, nullptr);
            EXPECT_TRUE(l->difficulty == 1 || l->upLeagueIndex == l->downLeagueIndex);
            // The division drops the remainder: a league of 20 needs an order of at least 10, one
            // of 19 at least 9.
            EXPECT_GE(club->abilityOrder, l->teamNum / 2) << club->name;
            EXPECT_TRUE(seen.insert(l->index).second) << "two offers from " << l->index;
            if (club->nationID != nation) ownNation = false;
            EXPECT_TRUE(ownNation || club->nationID != nation)
                << club->name << " of the chosen nation is listed below another nation's club";
        }
        // The order check alone would also pass a list without a single club of the chosen nation.
        EXPECT_EQ(clubs.front()->nationID, nation);
        auto offers = ChooseFirstContractView::makeOffers(clubs);
        // Must hold before the loop, which reads both lists with one index: offer i belongs to
        // club i.
        ASSERT_EQ(offers.size(), clubs.size());
        for (size_t i = 0; i < offers.size(); ++i) {
            EXPECT_EQ(offers[i].team, clubs[i]->id);
            EXPECT_NE(offers[i].contract, nullptr);
        }
    }
}

}  // namespace
}  // namespace brv
