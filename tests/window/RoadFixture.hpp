#pragma once
// The game's window as main() builds it, with what a whole-road test needs: the game started and
// restarted on one data folder, a new career created through its screens by touch, matches
// played through the pre-match and match screens with the chances answered by a script, and
// each screen on the way recorded (a screenshot road_<nn>_<screen>.png, no missing "UD-" text).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/GameSetup.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "career/support/SeasonWeeks.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/ScriptedKickScene.hpp"
#include "ui/kit/KitRender.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractRender.hpp"
#include "ui/league/ContractRenderWithOrder.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/league/MailHintView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/NationRender.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/league/SkillRender.hpp"
#include "ui/start/LangRender.hpp"
#include "window/GameWindowFixture.hpp"
#include "window/TypeText.hpp"

namespace brv::test {

inline constexpr int kSettleFrames = 90;  // a screen's slide or zoom-in, with a little to spare
inline constexpr int kTitleFrames = 200;  // the title's logo and staggered buttons
inline constexpr int kSpain = 10001;
inline constexpr int kPartFrames = 60 * 240;  // frames a part of a match may take at its fastest
inline constexpr const char* kContinueBtn = "MatchSimulateView/Panel/bottom/continue/continueBtn";
inline const char* const kPlayer = "Iker Salcedo";
inline constexpr const char* kCard = "ContractDetailView/Panel/Scaler/";

class RoadFixture : public GameWindowFixture {
protected:
    // The kick scene is answered by a script: the player scores at every other chance.
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (IsSkipped()) return;
        kicks_.result = [this](const LevelDataCondition&, MatchSimulator&) {
            return ++chances_ % 2 == 1 ? goal() : miss();
        };
        ScriptedKickScene::install(kicks_);
    }
    void TearDown() override {
        EnergyControler::destroy();
        GameWindowFixture::TearDown();
    }

    // The game as it starts: its first scene, as main() loads it.
    void startGame() {
        engine->loadScene(GameSetup::kFirstScene);
        driver->frames(2);
    }
    // The game closes and starts again on the same data folder: a fresh engine and window.
    void restartGame() {
        driver.reset();
        EnergyControler::destroy();
        engine->quit();
        host.reset();
        engine.reset();
        CookieForLeague::clearCurrentLeagueData();
        engine = std::make_unique<Engine>();
        engine->setSettings(std::make_unique<Settings>(dataDir / "settings.json"));
        engine->setPlatform(std::make_unique<QtPlatformServices>(dataDir));
        host =
            std::make_unique<GameHost>(*engine, QtAssets({BRV_SOURCE_DIR "/assets"}), windowSize());
        GameSetup::installBackends(*engine, *host, 7);
        GameSetup::defineScenes(*engine);
        host->window().view().show();
        driver = makeDriver(*host);
        startGame();
    }

    // Waits for the screen, lets it settle, and records it: a screenshot, no missing texts.
    void arrive(const std::string& screen, const std::string& readyPath,
                int settle = kSettleFrames) {
        ASSERT_TRUE(driver->waitFor(readyPath, 10.0f)) << screen;
        driver->frames(settle);
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << screen;
        char name[64];
        std::snprintf(name, sizeof name, "%s_%02d_%s", shotPrefix.c_str(), ++shots_,
                      screen.c_str());
        EXPECT_TRUE(driver->screenshot(name));
    }
    void tap(const std::string& path) { ASSERT_TRUE(driver->tap(path, Pointer::Touch)) << path; }
    void tap(const GameObject& element) { ASSERT_TRUE(driver->tap(element, Pointer::Touch)); }

    template <class Row, class Pick>
    Row* rowWhere(Pick pick) {
        for (Row* r : engine->findObjectsOfType<Row>())
            if (pick(*r)) return r;
        return nullptr;
    }
    ContractRender* firstOffer() {
        auto rows = engine->findObjectsOfType<ContractRender>();
        if (rows.empty()) return nullptr;
        return *std::min_element(rows.begin(), rows.end(),
                                 [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
    }
    // Types as an input method does (the way Chinese is entered) into the focused field.
    void type(const std::string& fieldPath, const std::string& text) {
        typeText(*engine, *host, *driver, fieldPath, text);
    }
    // The hub stands on its own, with no screen leaving or arriving over it.
    void atHub(const std::string& screen) {
        arrive(screen, "LeagueMainView/Panel/startBtnBig");
        ASSERT_NE(LeagueMainView::instance(), nullptr);
        EXPECT_FALSE(LeagueMainView::instance()->leaving());
        EXPECT_EQ(engine->findObjectsOfType<LeagueMainView>().size(), 1u);
    }

    void signAs(const std::string& name) {
        ASSERT_TRUE(driver->waitFor("ContractDetailView/Panel/Scaler/sign/InputField"));
        driver->frames(kSettleFrames);
        type("ContractDetailView/Panel/Scaler/sign/InputField", name);
        tap("ContractDetailView/Panel/Scaler/bottom/confirmBtn");
    }

    // A new career up to its save slots: the first start, the introductory levels skipped, the
    // nation, the first offer and the name signed.
    void createCareerToSlots(const std::string& player, bool againFromTheSlots) {
        toContractCard();
        if (HasFatalFailure()) return;
        signAs(player);
        arrive("slots_save", "ChooseDataSlotView/Panel/slots/slot0");
        if (!againFromTheSlots) return;
        // Back from the slots to the offers, and the first offer signed again: the slots open
        // a second time and take the tap.
        tap("ChooseDataSlotView/Panel/top/backBtn");
        arrive("first_contract_again", "ChooseFirstContractView/Panel");
        clubId_ = firstOffer()->offer()->team;
        tap(firstOffer()->gameObject());
        signAs(player);
        arrive("slots_save_again", "ChooseDataSlotView/Panel/slots/slot0");
    }

    // A new career's introductory levels, left from the pause screen: its picture lesson
    // closed, the pause button, the skip. The career scene then starts the new career.
    void skipTutorial() {
        ASSERT_TRUE(driver->waitFor("TutoImageView/Panel/closeBtn", 20.0f));
        tap("TutoImageView/Panel/closeBtn");
        ASSERT_TRUE(driver->waitFor("PauseBtn/btn"));
        tap("PauseBtn/btn");
        ASSERT_TRUE(driver->waitFor("PauseView/Panel/btns/skipBtn"));
        tap("PauseView/Panel/btns/skipBtn");
    }

    // The language the road is walked in: English, or the id BRV_ROAD_LANG gives (1 to 5).
    static int roadLang() {
        const int asked = qEnvironmentVariableIntValue("BRV_ROAD_LANG");
        const bool offered =
            asked >= LM::kFirstOffered && asked < static_cast<int>(LM::LANG_ARR.size());
        return offered ? asked : LM::kDefaultLang;
    }

    // The first start up to the title, in the road's language.
    void toTitle() {
        arrive("language", "ChooseLangView/Panel");
        const int lang = roadLang();
        tap(rowWhere<LangRender>([&](LangRender& r) { return r.langId() == lang; })->gameObject());
        arrive("start_first", "StartPageView/Panel/btns/newBtn", kTitleFrames);
    }

    // From the introductory levels' end: Spain, then the contract card of the first offer.
    void chooseFirstClub() {
        arrive("nation", "ChooseNationView/Panel");
        auto* spain = rowWhere<NationRender>(
            [](NationRender& r) { return r.nation() && r.nation()->id == kSpain; });
        ASSERT_NE(spain, nullptr);
        tap(spain->gameObject());

        arrive("first_contract", "ChooseFirstContractView/Panel");
        ContractRender* offer = firstOffer();
        ASSERT_NE(offer, nullptr);
        clubId_ = offer->offer()->team;
        tap(offer->gameObject());
        arrive("contract_card", "ContractDetailView/Panel/Scaler/sign/InputField");
    }

    // The first start, then a new career with its introductory levels skipped, up to the
    // contract card of its first offer.
    void toContractCard() {
        toTitle();
        if (HasFatalFailure()) return;
        tap("StartPageView/Panel/btns/newBtn");
        skipTutorial();
        if (HasFatalFailure()) return;
        chooseFirstClub();
    }

    void createCareer(const std::string& player = kPlayer, bool againFromTheSlots = true) {
        createCareerToSlots(player, againFromTheSlots);
        if (HasFatalFailure()) return;
        saveInFirstSlot();
    }

    // The save slots' first slot takes the new career, which opens at its hub.
    void saveInFirstSlot() {
        tap("ChooseDataSlotView/Panel/slots/slot0");
        // A new career first offers to sign in to the game services, when there are any and
        // the player is signed out; not now.
        driver->frames(kSettleFrames);
        if (engine->find("ConnectGPlayView")) {
            arrive("game_services", "ConnectGPlayView/Panel/btns/cancelBtn");
            tap("ConnectGPlayView/Panel/btns/cancelBtn");
        }
        atHub("hub_new");
        ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
        EXPECT_EQ(CookieForLeague::currentLeagueData()->myTeam, clubId_);
    }

    void quitToTitle() {
        tap("LeagueMainView/Panel/quitBtn");
        ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
        arrive("quit_career", "QuitAlert/Panel/btns/okBtn", 2);
        tap("QuitAlert/Panel/btns/okBtn");
        arrive("start_with_career", "StartPageView/Panel/btns/continueBtn", kTitleFrames);
    }

    // The game started again on its data folder: the title offers the career of that player,
    // whose continue button opens its hub.
    void continueAfterRestart(const std::string& player) {
        restartGame();
        arrive("start_after_restart", "StartPageView/Panel/btns/continueBtn", kTitleFrames);
        GameObject* info = engine->find("StartPageView/Panel/btns/continueBtn/Panel/infoTxt");
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->getComponent<UiText>()->text().find(player), std::string::npos);
        tap("StartPageView/Panel/btns/continueBtn");
        atHub("hub_continued");
        ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
        EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, player);
    }

    // Steps frames until done holds, for at least limit frames and at least the real time those
    // frames take at 60 a second: work on the game's threads (a season's end) runs in real time,
    // and frames stepped faster than that must not give up on it.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        const auto start = std::chrono::steady_clock::now();
        const auto budget = std::chrono::milliseconds(limit * 1000 / 60);
        for (int frame = 0;
             (frame < limit || std::chrono::steady_clock::now() - start < budget) && !done();
             ++frame)
            driver->frames(1);
        return done();
    }

    // The hub's big button. In a week with a match, unread mail first asks to be read; the
    // road plays on.
    void toPreMatch() {
        tap("LeagueMainView/Panel/startBtnBig");
        ASSERT_TRUE(framesUntil(
            [] { return MailHintView::instance() || ConfirmNextMatchView::instance(); }, 120));
        if (!MailHintView::instance()) return;
        ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
        tap("MailHintView/Panel/btns/cancelBtn");
    }

    // From the hub through the pre-match screen and its kits to the match, played to its end
    // with the chances answered by the script, and back to the hub.
    void playMatch(const std::string& name, std::optional<EncounterVO> instead = std::nullopt) {
        toPreMatch();
        if (instead) {  // the week's fixture becomes this one as the pre-match screen opens
            ASSERT_TRUE(framesUntil([] { return ConfirmNextMatchView::instance(); }, 300));
            LeagueSession::instance().setEvo(instead);
            ConfirmNextMatchView::instance()->refreshView();
        }
        playFromPreMatch(name);
        if (HasFatalFailure()) return;
        pressOnToTheHub(name);
    }

    // From the pre-match screen, open or opening, through its kits to the match, played to its
    // end with the chances answered by the script, or in the kick scene by chanceByTouch.
    void playFromPreMatch(const std::string& name) {
        ASSERT_TRUE(driver->waitFor("ConfirmNextMatchView/Panel"));
        ASSERT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
        arrive(name + "_prematch", "ConfirmNextMatchView/Panel/bottom/startBtn", 30);
        tap("ConfirmNextMatchView/Panel/match/kits/changeBtn");
        ASSERT_TRUE(driver->waitForFullScale("ChooseKitView/Panel"));
        arrive(name + "_kits", "ChooseKitView/Panel/btnBg/okBtn", 30);
        tap("ChooseKitView/Panel/btnBg/okBtn");
        ASSERT_TRUE(framesUntil([&] { return !engine->find("ChooseKitView"); }, 200));
        driver->frames(40);  // the pre-match screen fades back in
        tap("ConfirmNextMatchView/Panel/bottom/startBtn");

        ASSERT_TRUE(driver->waitFor("MatchSimulateView/Panel/top", 10.0f));
        arrive(name + "_kickoff", "MatchSimulateView/Panel/top", 50);
        auto* view = engine->findObjectOfType<MatchSimulateView>();
        ASSERT_NE(view, nullptr);
        wentToExtraTime_ = false;
        tap("MatchSimulateView/Panel/top/timeInfo/accBtn");
        tap("MatchSimulateView/Panel/top/timeInfo/accBtn");
        int part = 0;
        // Each part ends on the continue panel; the last one's continue closes the match.
        while (engine->find("MatchSimulateView")) {
            const auto inKickScene = [&] {
                return chanceByTouch && engine->activeScene() == "KickScene";
            };
            bool paused = framesUntil(
                [&] {
                    return !engine->find("MatchSimulateView") || inKickScene() ||
                           (view->continueShown() && driver->tapBlocker(kContinueBtn).empty());
                },
                kPartFrames);
            ASSERT_TRUE(paused) << name << " part " << part;
            if (!engine->find("MatchSimulateView")) break;
            if (inKickScene()) {
                chanceByTouch();
                if (HasFatalFailure()) return;
                continue;
            }
            if (view->simulator() && view->simulator()->isExtraMatchTime()) wentToExtraTime_ = true;
            arrive(name + "_part" + std::to_string(++part), kContinueBtn, 20);
            tap(kContinueBtn);
            driver->frames(30);
        }
    }

    // A one-leg knockout tie of a club cup against another club, entered in the career.
    static EncounterVO cupTie(int cupID, int round) {
        LeagueStatusVO& career = *CookieForLeague::currentLeagueData();
        std::erase_if(career.cupStatus, [cupID](const auto& c) { return c && c->cupID == cupID; });
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = cupID;
        cup->round = round;
        EncounterVO evo;
        evo.team1 = career.myTeam;
        for (const auto& team : TeamsConfigProxy::instance().getTeamList())
            if (team->id != career.myTeam && !team->isNationalTeam()) {
                evo.team2 = team->id;
                break;
            }
        evo.cupID = cupID;
        for (int team : {evo.team1, evo.team2}) {
            auto record = std::make_shared<TeamStatusVO>();
            record->id = team;
            record->cupID = cupID;
            cup->teamsStatus.push_back(record);
        }
        career.cupStatus.push_back(cup);
        return evo;
    }

    // The first element of that name below the object, or null.
    static GameObject* named(GameObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (GameObject* found = named(*root.child(i), name)) return found;
        return nullptr;
    }
    // Taps the screen's button once it takes taps; the screen is recorded first.
    bool pressWhenReady(Component* screen, const char* button, const std::string& shot) {
        if (!screen) return false;
        GameObject* b = named(screen->gameObject(), button);
        if (!b || !driver->tapBlocker(b).empty()) return false;
        arrive(shot, screen->gameObject().name(), 10);
        Handle<GameObject> held(b);
        if (driver->tapBlocker(b).empty()) tap(*b);
        // The screen leaves: its button takes no more taps, or is gone.
        framesUntil([&] { return !held || !driver->tapBlocker(held.get()).empty(); }, 300);
        return true;
    }
    // Spends one waiting skill point on the first skill that takes it.
    bool spendASkillPoint(const std::string& shot) {
        AssignSkillView* skills = AssignSkillView::instance();
        if (!skills) return false;
        auto tappable = [this]() -> GameObject* {
            for (SkillRender* row : engine->findObjectsOfType<SkillRender>())
                if (GameObject* add = named(row->gameObject(), "addBtn"))
                    if (driver->tapBlocker(add).empty()) return add;
            return nullptr;
        };
        if (!tappable()) return false;
        arrive(shot, "AssignSkillView/Panel", 10);
        if (GameObject* add = tappable()) {
            tap(*add);
            ++skillPointsSpent_;
            driver->frames(20);
            return true;
        }
        return false;
    }
    // Through the rewards, the round's results, the short standings, the skill points that
    // fall due, a finished league season's or cup run's closing screen and, at the season's end,
    // the contract result, to the hub.
    // Drawn frames come faster than the display's rate under xvfb, and the round's end runs on
    // a worker, so the wait is bounded by real time rather than by a count of frames.
    void pressOnToTheHub(const std::string& name) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            LeagueMainView* hub = LeagueMainView::instance();
            if (hub && !hub->leaving() && engine->findObjectsOfType<LeagueMainView>().size() == 1)
                return;
            if (pressWhenReady(MyMatchResultView::instance(), "closeBtn", name + "_rewards") ||
                pressWhenReady(AllMatchResultView::instance(), "continueBtn",
                               name + "_round_results") ||
                pressWhenReady(SimpleLeaderboardView::instance(), "continueBtn",
                               name + "_standings") ||
                pressWhenReady(LeagueOrCupEndView::instance(), "closeBtn",
                               name + "_competition_end") ||
                pressWhenReady(ContractResultView::instance(), "continueBtn",
                               name + "_contract_result") ||
                spendASkillPoint(name + "_skills")) {
                if (HasFatalFailure()) return;
                driver->frames(10);
                continue;
            }
            driver->frames(1);
        }
        driver->screenshot(shotPrefix + "_" + name + "_stuck");
        FAIL() << name << ": the hub did not come back within 60 s (see the _stuck screenshot)";
    }

    static LeagueStatusVO& career() { return *CookieForLeague::currentLeagueData(); }

    // Closes the season's weeks as the career rules do, with the game's frames running, until
    // the player's match of the league's last week is due or the season is over; then the
    // career scene starts again on the week reached and leads to the hub. Each match credits
    // the exp given, as its result screen would.
    void fastForward(int expPerMatch) {
        SeasonWeeks weeks([this] { driver->frames(1); }, expPerMatch);
        std::string fault = weeks.play([](const EncounterVO& evo) {
            return !evo.isCup() && career().round >= StatisticsUtil::myLeaguetotalRounds();
        });
        ASSERT_EQ(fault, "");
        engine->loadScene("LeagueScene");
        driver->frames(3);
        pressOnToTheHub("fast_forward");
    }

    // The season's weeks closed, its last league match played through the match screens, the
    // contract result on the way, and the hub at the season's end with its transfer button.
    void playToTheSeasonsEnd(int expPerMatch) {
        fastForward(expPerMatch);
        if (HasFatalFailure()) return;
        if (!SeasonWeeks::seasonOver()) {
            atHub("hub_last_week");
            playMatch("last_match");
        }
        if (HasFatalFailure()) return;
        atHub("hub_season_over");
        ASSERT_TRUE(career().isAllSeasonEnd());
        EXPECT_TRUE(career().finalAwardGot) << "the contract result came on the way";
        EXPECT_TRUE(engine->find("LeagueMainView/Panel/transferBtn")->activeSelf());
        EXPECT_EQ(shownText("LeagueMainView/Panel/seasonEnd/Text"),
                  LM::getText("hubSeasonOverOffers"))
            << "the fixture's place says where the offers are";
    }

    // The text of a shown label, or empty when it is missing or hidden.
    std::string shownText(const std::string& path) {
        GameObject* label = engine->find(path);
        if (!label || !label->activeInHierarchy()) return {};
        return label->getComponent<UiText>()->text();
    }

    // Opens the card of the first offer from another club, and returns the offer as it was.
    PendingContractVO openOfferOfAnotherClub() {
        tap("LeagueMainView/Panel/transferBtn");
        arrive("offers", "ContractListView/Panel");
        auto* row = rowWhere<ContractRenderWithOrder>([](ContractRenderWithOrder& r) {
            return r.offer() && r.offer()->team != career().myTeam;
        });
        EXPECT_NE(row, nullptr) << "no other club made an offer";
        if (!row) return {};
        PendingContractVO offer = *row->offer();
        offer.contract = offer.contract->clone();  // the terms before the talks
        tap(row->gameObject());
        arrive("offer", std::string(kCard) + "bottom/negoBtn");
        return offer;
    }

    // The open offer's card signed and confirmed: the hub, with the move to come next season.
    void signOffer() {
        tap(std::string(kCard) + "bottom/confirmBtn");
        ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
        arrive("confirm_signing", "Alert/Panel/btns/okBtn", 2);
        tap("Alert/Panel/btns/okBtn");
        atHub("hub_signed");
        EXPECT_EQ(shownText("LeagueMainView/Panel/seasonEnd/Text"),
                  LM::getText("hubSeasonOverSigned"));
    }

    // The hub's big button at the season's end, confirmed: the hub of the next season.
    void startNextSeason() {
        tap("LeagueMainView/Panel/startBtnBig");
        ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
        arrive("confirm_next_season", "Alert/Panel/btns/okBtn", 2);
        Handle<LeagueMainView> lastSeasonsHub(LeagueMainView::instance());
        tap("Alert/Panel/btns/okBtn");
        // The hub of the new season follows once the last season's has gone.
        ASSERT_TRUE(framesUntil(
            [&] {
                LeagueMainView* hub = LeagueMainView::instance();
                return !lastSeasonsHub && hub && hub->started();
            },
            300));
        atHub("hub_next_season");
    }

    std::string shotPrefix = "road";  // of the screenshots' names
    // Plays a chance of the match in the real kick scene; unset, the script answers them.
    std::function<void()> chanceByTouch;
    int shots_ = 0;
    int clubId_ = 0;
    KickScript kicks_;
    int skillPointsSpent_ = 0;
    bool wentToExtraTime_ = false;  // the last match played extra time
    int chances_ = 0;
};

}  // namespace brv::test
