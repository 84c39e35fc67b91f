// The road of a new player in the game's own window, from an empty data folder, by touch: the
// language and the title, the five introductory levels played by their hints, a new career
// (nation, first offer, name, save slot), something bought in the shop with the coins the
// career starts with, a league match whose chances are played in the real kick scene by drags
// and taps (the first goal's replay taken from the offer and saved), the saved replay watched
// from the replay list, the gallery looked at, the season's end with its contract result, a
// move to another club and the next season's hub, then quitting and continuing the career
// after the game starts again. Every screen on the way is saved as new_user_<nn>_<screen>.png,
// and a missing text ("UD-") or a logged error fails the test.
#include "engine/ui/UiElement.hpp"
#include "kick/session/LeagueKickLink.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "ui/kick/RewindView.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/replay/ReplayRender.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/shop/ItemRender.hpp"
#include "ui/shop/ItemView.hpp"
#include "window/TouchChance.hpp"
#include "window/TutorialFixture.hpp"

namespace brv {
namespace {

using test::kPlayer;

constexpr int kExpPerMatch = 60;  // the weeks closed by the rules: a modest season
constexpr int kTouchMatches = 3;  // league matches played by touch, at most, to save a replay
constexpr const char* kReplayBtn = "ReplayOffer/Panel/replayBtn";
constexpr float kShopDrag = 300.0f;  // points of a drag up the shop's list
constexpr int kShopDrags = 8;

class NewUserRoadTest : public test::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        if (IsSkipped()) return;
        shotPrefix = "new_user";
        everyShape = false;  // the tutorial's test looks at its hints on every shape
        // The career's chances are played in the real kick scene until the season is closed.
        KickSceneLink::install(std::make_unique<LeagueKickLink>());
        // The gallery as the game starts it with no cloud account: the one on this machine.
        GameSetup::installGallery(*engine);
        chanceByTouch = [this] { playChanceByTouch(); };
    }
    void TearDown() override {
        chance_.reset();
        AWSManager::install(nullptr);
        TutorialFixture::TearDown();
    }

    void shot(const std::string& name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        char file[80];
        std::snprintf(file, sizeof file, "%s_%02d_%s", shotPrefix.c_str(), ++shots_, name.c_str());
        EXPECT_TRUE(driver->screenshot(file));
    }
    bool tappable(const std::string& path) { return driver->tapBlocker(path).empty(); }

    // The first chance of the road is recorded step by step; a lost one shows its rewind offer
    // once, which is left to run out; the first goal's replay is taken from the offer and saved.
    void playChanceByTouch() {
        if (!chance_)
            chance_ = std::make_unique<test::TouchChance>(
                *engine, *driver, [this](const std::string& name) { shot("kick_" + name); });
        test::Attempt attempt = chance_->strike(touchChances_ == 0);
        ++touchChances_;
        ASSERT_TRUE(attempt.played) << "chance " << touchChances_ << " was not played";
        touchGoals_ += attempt.scores;
        if (attempt.scores && !replaySaved_) {
            ASSERT_NO_FATAL_FAILURE(saveTheReplay());
        } else if (!attempt.won && !rewindSeen_) {
            rewindSeen_ = chance_->framesUntil([] { return RewindView::instance(); }, 120);
            if (rewindSeen_) {
                chance_->drawn(20);
                shot("kick_rewind_offer");
            }
        }
        ASSERT_TRUE(chance_->backToMatch());
    }

    // The replay offer after a goal: its button plays the attempt again, where it is saved and
    // closed; the match goes on.
    void saveTheReplay() {
        ASSERT_TRUE(driver->waitFor(kReplayBtn, 3.0f)) << "a goal offers its replay";
        ASSERT_TRUE(chance_->framesUntil([this] { return tappable(kReplayBtn); }, 60));
        chance_->drawn(30);  // the button takes taps a moment after the offer shows
        shot("kick_replay_offer");
        tap(kReplayBtn);
        ASSERT_TRUE(driver->waitFor("ReplayUI/bar/btns/saveBtn", 10.0f));
        chance_->drawn(40);
        shot("kick_replay");
        tap("ReplayUI/bar/btns/saveBtn");
        ASSERT_TRUE(chance_->framesUntil(
            [] { return !CookieForReplay::getReplayList(career().saveSlotID).empty(); }, 120))
            << "the replay is saved";
        // The toast waits for the goal's celebration to go, so the two never overlap.
        ASSERT_TRUE(
            chance_->framesUntil([this] { return engine->find("GameHint") != nullptr; }, 60 * 5));
        EXPECT_EQ(GoalOrAssistView::instance(), nullptr);
        chance_->drawn(10);
        shot("kick_replay_saved");
        replaySaved_ = true;
        tap("ReplayUI/closeBtn");
    }

    // The shop's first row in view that the coins pay for, or null.
    ItemRender* affordableRow(int coins) {
        return rowWhere<ItemRender>([&](ItemRender& r) {
            GameObject* buy = r.gameObject().find("Panel/buyBtn");
            return r.item() && r.item()->coins > 0 && r.item()->coins <= coins && buy &&
                   driver->tapBlocker(buy).empty();
        });
    }

    // The shop opens on its boots; the list is scrolled by drags to the first pair the career's
    // coins pay for, which is bought from its button.
    void buyInTheShop() {
        tap("LeagueMainView/Panel/btns/shopBtn");
        arrive("shop", "ItemView/Panel/mask/list");
        LeagueStatusVO& vo = career();
        const glm::vec2 centre =
            engine->find("ItemView/Panel/mask")->getComponent<UiElement>()->screenCentre();
        const glm::vec2 down = centre - glm::vec2(0.0f, kShopDrag / 2);
        ItemRender* row = affordableRow(vo.coin);
        for (int drag = 0; drag < kShopDrags && !row; ++drag) {
            ASSERT_TRUE(driver->drag(down, down + glm::vec2(0.0f, kShopDrag), 20, Pointer::Touch));
            driver->frames(40);  // the list glides to a stop
            row = affordableRow(vo.coin);
        }
        shot("shop_scrolled");
        ASSERT_NE(row, nullptr) << "nothing in view that " << vo.coin << " coins pay for";
        const int coins = vo.coin;
        const int price = row->item()->coins;
        tap(*row->gameObject().find("Panel/buyBtn"));
        driver->frames(20);
        EXPECT_EQ(vo.coin, coins - price);
        EXPECT_EQ(vo._usingItemIDs, std::vector<int>{row->item()->id}) << "worn once bought";
        shot("shop_bought");
        tap("ItemView/bottom/Panel/backBtn");
        ASSERT_TRUE(framesUntil([] { return !ItemView::instance(); }, 200));
        atHub("hub_after_shop");
    }

    // From the hub: the replay list, the saved replay watched to its close, the gallery opened,
    // its gate passed and closed, and the list closed.
    void watchTheReplayAndVisitTheGallery() {
        tap("LeagueMainView/Panel/btns/replayBtn");
        arrive("replays", "ReplayView/Panel/btns/cloudBtn");
        auto rows = engine->findObjectsOfType<ReplayRender>();
        ASSERT_EQ(rows.size(), 1u) << "the saved replay is listed";
        tap(rows.front()->gameObject());
        ASSERT_TRUE(framesUntil([this] { return engine->activeScene() == "KickScene"; }, 600));
        arrive("replay_from_list", "ReplayUI/bar/btns/uploadBtn", 60);
        // Sharing asks for a level a new player does not have yet: a hint says so.
        tap("ReplayUI/bar/btns/uploadBtn");
        driver->frames(10);
        shot("replay_share_hint");
        tap("ReplayUI/closeBtn");
        ASSERT_TRUE(framesUntil([this] { return engine->activeScene() == "LeagueScene"; }, 600));
        arrive("replays_back", "ReplayView/Panel/btns/cloudBtn");

        // Nobody has shared a replay on this machine yet: the gallery has no page to show and
        // says it could not load one.
        tap("ReplayView/Panel/btns/cloudBtn");
        ASSERT_TRUE(driver->waitFor("ReplayCloudView/Panel/closeBtn", 10.0f));
        ASSERT_TRUE(driver->waitFor("Alert/Panel/btns/okBtn", 10.0f));
        ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
        arrive("gallery_gate", "Alert/Panel/btns/okBtn", 10);
        tap("Alert/Panel/btns/okBtn");
        ASSERT_TRUE(framesUntil([this] { return !engine->find("Alert"); }, 120));
        arrive("gallery", "ReplayCloudView/Panel/closeBtn", 30);
        tap("ReplayCloudView/Panel/closeBtn");
        arrive("replays_after_gallery", "ReplayView/Panel/btns/cloudBtn");
        tap("ReplayView/Panel/closeBtn");
        atHub("hub_after_replays");
    }

    std::unique_ptr<test::TouchChance> chance_;
    int touchChances_ = 0;
    int touchGoals_ = 0;
    bool replaySaved_ = false;
    bool rewindSeen_ = false;
};

TEST_F(NewUserRoadTest, FromAnEmptyFolderThroughTheTutorialASeasonAndAMoveToAContinuedCareer) {
    startGame();
    toTitle();
    tap("StartPageView/Panel/btns/newBtn");
    ASSERT_NO_FATAL_FAILURE(playLessons());
    ASSERT_NO_FATAL_FAILURE(chooseFirstClub());
    signAs(kPlayer);
    arrive("slots_save", "ChooseDataSlotView/Panel/slots/slot0");
    ASSERT_NO_FATAL_FAILURE(saveInFirstSlot());
    const int firstClub = career().myTeam;
    const int season = career().season;

    ASSERT_NO_FATAL_FAILURE(buyInTheShop());

    for (int match = 1; match <= kTouchMatches && !replaySaved_; ++match) {
        const int round = career().round;
        ASSERT_NO_FATAL_FAILURE(playMatch("touch_match" + std::to_string(match)));
        atHub("hub_after_touch_match" + std::to_string(match));
        EXPECT_EQ(career().round, round + 1);
    }
    std::printf("new user road: %d chances by touch, %d goals\n", touchChances_, touchGoals_);
    EXPECT_GT(touchChances_, 0) << "no chance came to be played by touch";
    ASSERT_TRUE(replaySaved_) << "no goal by touch in " << kTouchMatches << " matches";
    ASSERT_NO_FATAL_FAILURE(watchTheReplayAndVisitTheGallery());

    // The rest of the season: its weeks closed by the rules, the last match's chances answered
    // by the script.
    chanceByTouch = nullptr;
    test::ScriptedKickScene::install(kicks_);
    ASSERT_NO_FATAL_FAILURE(playToTheSeasonsEnd(kExpPerMatch));
    PendingContractVO offer = openOfferOfAnotherClub();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(offer.contract, nullptr);
    ASSERT_NO_FATAL_FAILURE(signOffer());
    // The inbox is another road's: its mails count as read, so the season may turn.
    for (auto& mail : career().mails)
        if (mail) mail->readed = true;
    ASSERT_NO_FATAL_FAILURE(startNextSeason());
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().myTeam, offer.team);
    EXPECT_NE(career().myTeam, firstClub);
    const int round = career().round;

    ASSERT_NO_FATAL_FAILURE(quitToTitle());
    ASSERT_NO_FATAL_FAILURE(continueAfterRestart(kPlayer));
    EXPECT_EQ(career().myTeam, offer.team);
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().round, round);
    EXPECT_EQ(CookieForReplay::getReplayList(career().saveSlotID).size(), 1u);
}

}  // namespace
}  // namespace brv
