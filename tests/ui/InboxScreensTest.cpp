// The inbox in the real toolkit (offscreen) on a new career of the shipped world: mails listed
// newest first with their read state and age, a mail opened only once its row has settled and
// saved once when the inbox goes, each award given once to its own purse however often it is
// tapped and kept when it arrives during a save, the review mail's late coins, the free item's
// way to the shop, the contract shortcuts, the unread badge and the reminder before a match.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MailAward.hpp"
#include "ui/league/MailHintView.hpp"
#include "ui/league/MailRender.hpp"
#include "ui/league/MailView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

// The object whose children are the mail rows. rows() and the settling test both look it up.
constexpr const char* kRows = "MailView/Panel/mask/list/content";

// The cases fill this by position, so the order of the fields matters: {CLUB_WIN_3, 1, true, 500,
// 0, 0, 2} is a read mail with id 1, 500 coins, no gems, no item, two weeks old. Reordering the
// numeric fields would still compile and change what the tables mean.
struct MailFields {
    const char* type;
    int id;
    bool readed = false;
    int coins = 0;
    int gems = 0;
    int item = 0;
    int weeksAgo = 0;
};

// A test normally puts mails into the running career with addMail(), opens the inbox, and then
// compares three views of the same data: the rows on screen, the career in memory and the slot
// file read back by onDisk(). The bases are listed with OffscreenToolkit first so that it is
// constructed before the window test, and careerFile follows both.
class InboxScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    InboxScreensTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        QuickSimulateMatchUtil::initRandom();  // as the title screen does
    }
    // Runs before careerFile and the bases are destroyed, so the statically held controller does
    // not outlast the career and engine of its test.
    ~InboxScreensTest() override { EnergyControler::destroy(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // The career and the caller share the returned mail, so a test sees what the screen does to
    // it. Age is stored as a starting round: weeksAgo 2 gives the current round minus 2. Nothing
    // is written to disk here.
    static std::shared_ptr<MailVO> addMail(const MailFields& s) {
        auto mail = std::make_shared<MailVO>();
        mail->type = s.type;
        mail->id = s.id;
        mail->readed = s.readed;
        mail->awardCoins = s.coins;
        mail->awardGems = s.gems;
        mail->itemID = s.item;
        mail->startRound = career().round - s.weeksAgo;
        mail->team = career().myTeam;
        career().mails.push_back(mail);
        return mail;
    }
    // The career as its slot file holds it once every save has been written.
    static std::shared_ptr<LeagueStatusVO> onDisk() {
        // Waiting for the save thread comes first, otherwise the file could be read before a
        // pending write reaches it. The result is separate from the career in memory, so a test
        // can tell changed data from saved data.
        SaveLeagueThread::finishAll();
        return CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    MailView* openInbox() {
        MailView* inbox = MailView::create();
        EXPECT_NE(inbox, nullptr);
        EXPECT_TRUE(driver->waitFor("MailView/Panel"));
        // Rows ignore taps while they slide in, so a test that went on earlier would see its taps
        // do nothing. Tests about that early phase call MailView::create() themselves.
        engine.runFor(1.2f);  // the panel and the rows have slid in and may grow
        driver->frames(2);
        return inbox;
    }
    // Gives the active rows in child order, which the tests take as the order of the list. If the
    // content object is missing the loop does not run and the list is empty, just as for an inbox
    // without mails.
    std::vector<MailRender*> rows() const {
        std::vector<MailRender*> out;
        GameObject* content = engine.find(kRows);
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (content->child(i)->activeSelf())
                out.push_back(content->child(i)->getComponent<MailRender>());
        return out;
    }
    // A missing object or label gives "<missing>" instead of an empty string, so a failed
    // comparison shows at once that the path was not found.
    static std::string rowText(MailRender* row, std::string_view path) {
        GameObject* object = row->gameObject().find(path);
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string("<missing>");
    }
    // Asks for the whole chain of parents to be active, so a label inside a closed content panel
    // counts as hidden even if its own flag is set.
    static bool rowShows(MailRender* row, std::string_view path) {
        GameObject* object = row->gameObject().find(path);
        return object && object->activeInHierarchy();
    }
    static UiButton* rowButton(MailRender* row, std::string_view path) {
        GameObject* object = row->gameObject().find(path);
        return object ? object->getComponent<UiButton>() : nullptr;
    }
    // Two taps in quick succession on the row's button, the second on the same point.
    void doubleTap(MailRender* row, std::string_view path) {
        GameObject* button = row->gameObject().find(path);
        ASSERT_NE(button, nullptr) << path;
        // The point is taken before the first tap, because that tap may disable the button or
        // bring something up over it. The second tap then goes to the coordinates, whatever lies
        // there by now.
        glm::vec2 at = button->getComponent<UiElement>()->screenCentre();
        // A failed ASSERT in a helper returns from the helper alone. Callers wrap doubleTap() in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too.
        ASSERT_TRUE(driver->tap(*button));
        driver->tapAt(at);
        driver->frames(2);
    }

    HubCareer careerFile;
};

// Sorting needs neither an engine nor a career, so this is a plain TEST on bare mails.
TEST(InboxOrder, NewestFirstAndUnreadBreaksTiesOnly) {
    struct Case {
        std::vector<std::pair<int, bool>> mails;  // id, read
        std::vector<std::pair<int, bool>> listed;
    };
    // The id decides first: a read 4 stays above an unread 3. In the third row the two mails with
    // id 5 are tied, so the unread one moves up, yet the unread 1 still comes last. An empty list
    // stays empty.
    const Case cases[] = {
        {{{3, true}, {4, false}}, {{4, false}, {3, true}}},
        {{{3, false}, {4, true}}, {{4, true}, {3, false}}},
        {{{5, true}, {5, false}, {1, false}}, {{5, false}, {5, true}, {1, false}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<MailVO>> mails;
        for (auto [id, read] : c.mails) {
            mails.push_back(std::make_shared<MailVO>());
            mails.back()->id = id;
            mails.back()->readed = read;
        }
        std::vector<std::pair<int, bool>> listed;
        for (const auto& m : MailView::sorted(mails)) listed.emplace_back(m->id, m->readed);
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(InboxScreensTest, RowsShowReadStateAgeAndTheirAwardButton) {
    // Four mails that differ in award, read state and age. Added with ids 1 to 4, they are listed
    // as 4 to 1, so list[0] below is the shoes mail and list[3] the old one.
    addMail({MailVO::CLUB_WIN_3, 1, true, 500, 0, 0, 2});
    addMail({MailVO::FREE_GEMS, 2, false, 0, 10});
    addMail({MailVO::REVIEW, 3, false, 300});
    addMail({MailVO::FREE_SHOES, 4, false, 0, 0, 6});
    openInbox();
    EXPECT_FALSE(shownAt(engine, "MailView/mask/noMailHint"));
    auto list = rows();
    ASSERT_EQ(list.size(), 4u);
    std::vector<int> ids;
    for (MailRender* row : list) ids.push_back(row->mail()->id);
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 2, 1}));

    MailRender* shoes = list[0];
    EXPECT_TRUE(rowShows(shoes, "Panel/title/newIcon"));
    EXPECT_EQ(rowText(shoes, "Panel/title/timeText"), LM::getText("this_week"));
    // The kind of award picks the button: an item shows itemBtn with its shoes picture, and the
    // coin button stays hidden.
    EXPECT_TRUE(rowShows(shoes, "Panel/title/btns/itemBtn"));
    EXPECT_TRUE(rowShows(shoes, "Panel/title/btns/itemBtn/shoes"));
    EXPECT_FALSE(rowShows(shoes, "Panel/title/btns/coinBtn"));
    EXPECT_EQ(rowText(shoes, "Panel/title/btns/itemBtn/Text"), LM::getText("get"));
    EXPECT_FALSE(rowShows(shoes, "Panel/content")) << "a mail starts closed";

    // A review mail pays coins as well, but its button asks for the review instead of saying
    // "get".
    EXPECT_EQ(rowText(list[1], "Panel/title/btns/coinBtn/Text"),
              LM::getText("review") + " 300 " + LM::getText("coin"));
    EXPECT_EQ(rowText(list[2], "Panel/title/btns/gemBtn/Text"),
              LM::getText("get") + " 10 " + LM::getText("gems"));
    EXPECT_FALSE(rowShows(list[2], "Panel/title/btns/coinBtn"));

    MailRender* old = list[3];
    // Reading and claiming are separate: this mail was read two weeks ago and has lost its new
    // icon, yet its 500 coins can still be collected.
    EXPECT_FALSE(rowShows(old, "Panel/title/newIcon"));
    EXPECT_EQ(rowText(old, "Panel/title/timeText"), LM::getText("weeksago_", {"2"}));
    EXPECT_EQ(rowText(old, "Panel/title/btns/coinBtn/Text"),
              LM::getText("get") + " 500 " + LM::getText("coin"));
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
}

TEST_F(InboxScreensTest, AnEmptyInboxSaysWhy) {
    // No mail is added, so the hint depends on the new career starting with an empty inbox.
    openInbox();
    EXPECT_TRUE(shownAt(engine, "MailView/mask/noMailHint"));
    EXPECT_TRUE(rows().empty());
}

TEST_F(InboxScreensTest, AMailOpensOnceSettledAndTheInboxSavesItsReadingOnLeaving) {
    auto mail = addMail({MailVO::CLUB_LOSE_3, 1});
    // The slot has to hold the unread mail from the start. Otherwise the later look at the file
    // could not tell "not saved yet" from "never there".
    CookieForLeague::saveCurrentLeague();
    ASSERT_EQ(onDisk()->mails.size(), 1u);
    // openInbox() would wait until the rows have settled, and the first click below must come
    // before that.
    MailView::create();
    ASSERT_TRUE(driver->waitFor("MailView/Panel"));
    driver->frames(2);
    GameObject* content = engine.find(kRows);
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 1u);
    MailRender* row = content->child(0)->getComponent<MailRender>();
    // Calling the handler directly leaves the decision to the row itself, whatever the input
    // system would do with a tap on a moving object.
    row->onClickTitle();  // still sliding in: nothing happens
    EXPECT_FALSE(mail->readed);
    engine.runFor(1.0f);
    driver->frames(2);
    ASSERT_TRUE(driver->tap(*row->gameObject().find("Panel/title")));
    driver->frames(2);
    EXPECT_TRUE(mail->readed);
    EXPECT_TRUE(row->opened());
    EXPECT_TRUE(rowShows(row, "Panel/content"));
    EXPECT_FALSE(rowShows(row, "Panel/title/newIcon"));
    EXPECT_FALSE(rowText(row, "Panel/content/Text").empty());
    // Reading marks the career as needing a save. onDisk() waits for running saves first, so the
    // unread state in the file means that no save was started, not that one was late.
    EXPECT_TRUE(LeagueSession::instance().needSave());
    EXPECT_FALSE(onDisk()->mails.at(0)->readed) << "nothing saved while the inbox is open";

    row->onClickTitle();  // closing it again changes nothing else
    EXPECT_FALSE(rowShows(row, "Panel/content"));
    EXPECT_TRUE(mail->readed);

    MailView::instance()->close();
    // The hide animation has to end before the inbox is gone and the hub is back. By then the
    // pending mark is cleared and the file holds the read state.
    engine.runFor(MailView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(MailView::instance(), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr) << "the inbox leads back to the hub";
    EXPECT_FALSE(LeagueSession::instance().needSave());
    EXPECT_TRUE(onDisk()->mails.at(0)->readed);
}

TEST_F(InboxScreensTest, EachAwardGoesToItsPurseOnceHoweverOftenItIsTapped) {
    // Installed before the first claim so that the achievement reported by the best player mail is
    // recorded.
    ReportedAchievements& reported = ReportedAchievements::install();
    struct Case {
        MailFields mail;
        const char* button;
    };
    const Case cases[] = {
        {{MailVO::CLUB_WIN_5, 1, false, 800}, "Panel/title/btns/coinBtn"},
        {{MailVO::FREE_GEMS, 2, false, 0, 10}, "Panel/title/btns/gemBtn"},
        {{MailVO::BEST_PLAYER, 3, false, 1200}, "Panel/title/btns/coinBtn"},
    };
    for (const Case& c : cases) addMail(c.mail);
    // The purses are noted after the mails are added and before any claim, so the sums below
    // measure the awards alone.
    int coins = career().coin;
    int gems = career().gems;
    int gotGems = career().gotGems;
    openInbox();
    for (MailRender* row : rows()) {
        const Case* c = nullptr;
        // Rows come newest first, the reverse of the table, so each is matched to its case by id
        // and not by position.
        for (const Case& each : cases)
            if (each.mail.id == row->mail()->id) c = &each;
        ASSERT_NE(c, nullptr);
        ASSERT_NO_FATAL_FAILURE(doubleTap(row, c->button));
        // Both handlers are called on each row, so a coin mail also gets the gem call and the
        // other way round. Neither the repeated call nor the one that does not fit may add
        // anything.
        row->onGetAward();  // and once more from the code, as a late event would
        row->onGetGem();
        EXPECT_TRUE(row->mail()->awardGot) << c->mail.type;
        EXPECT_FALSE(rowButton(row, c->button)->interactable()) << c->mail.type;
        // Position 0 limits the match to the start of the label: it must begin with the "got"
        // word, and what follows is free.
        EXPECT_EQ(rowText(row, std::string(c->button) + "/Text").rfind(LM::getText("got"), 0), 0u)
            << c->mail.type;
    }
    // Two coin mails, 800 + 1200 = 2000, paid once each in spite of four attempts or more per row.
    EXPECT_EQ(career().coin, coins + 800 + 1200);
    EXPECT_EQ(career().gems, gems + 10);
    // Gems raise two figures, the balance and the running total of gems received, and both must
    // move by the same 10.
    EXPECT_EQ(career().gotGems, gotGems + 10);
    // The best player mail has the highest id and is claimed first, so finding its achievement
    // last shows that the two later claims reported nothing after it.
    EXPECT_EQ(reported.unlocked().back(), MailAward::kGoldenBall);
    // Unlike reading, a claim is saved while the inbox is still open: no close and no explicit
    // save comes before this look at the file.
    auto saved = onDisk();
    EXPECT_EQ(saved->coin, coins + 2000);
    EXPECT_EQ(saved->gems, gems + 10);
}

TEST_F(InboxScreensTest, AClaimWhileTheCareerIsBeingSavedIsKept) {
    auto mail = addMail({MailVO::CLUB_WIN_10, 1, false, 2500});
    int coins = career().coin;
    openInbox();
    CookieForLeague::saveCurrentLeague();  // a save of the state before the claim is running
    // Proves that the first save is still under way when the claim comes. Without it the test
    // could pass without ever meeting the overlap.
    ASSERT_NE(SaveLeagueThread::instance(), nullptr);
    rows().at(0)->onGetAward();
    EXPECT_EQ(career().coin, coins + 2500);
    // onDisk() lets all saves finish, so the file shows which state won. The older one, without
    // the coins, must not be the last written.
    auto saved = onDisk();
    EXPECT_EQ(saved->coin, coins + 2500);
    EXPECT_TRUE(saved->mails.at(0)->awardGot);
}

TEST_F(InboxScreensTest, AReviewOpensTheStoreAndPaysASecondLaterEvenAfterTheCareerIsLeft) {
    addMail({MailVO::REVIEW, 1, false, 300});
    // Two review mails, one for each half of the test: the first is paid with the career open, the
    // second after it has been left.
    addMail({MailVO::REVIEW, 2, false, 300});
    int coins = career().coin;
    openInbox();
    auto list = rows();
    list[0]->onGetAward();
    // The cast is unchecked and relies on the test engine running with FixedPlatformServices,
    // which records the address instead of opening it.
    auto& platform = static_cast<FixedPlatformServices&>(engine.platform());
    EXPECT_EQ(platform.lastOpenedUrl(), GameConfig::GOOGLE_PLAY_URL);
    EXPECT_EQ(career().coin, coins) << "the coins come after the store page";
    engine.runFor(MailAward::kReviewDelay + 0.1f);
    EXPECT_EQ(career().coin, coins + 300);

    // Left before the second arrives: they reach the slot all the same.
    list[1]->onGetAward();
    // The slot name is taken before the career is cleared, because it is needed afterwards to load
    // that career from its file.
    std::string slot = CookieForLeague::current_league_name();
    CookieForLeague::clearCurrentLeagueData();
    {
        LogCapture log;
        engine.runFor(MailAward::kReviewDelay + 0.1f);
    }
    SaveLeagueThread::finishAll();
    // Both rewards are in the file, 300 + 300 = 600, although no career was open when the second
    // one fell due.
    EXPECT_EQ(CookieForLeague::getLeagueData(slot)->coin, coins + 600);
}

TEST_F(InboxScreensTest, AFreeItemIsGivenAtOnceAndItsAlertLeadsOnToTheShop) {
    // The flags expected on the inbox after OK: which shop tab to open, and whether the shop
    // starts with agentFirst set.
    struct Case {
        MailFields mail;
        bool toShoes, toBoosts, agentFirst;
    };
    const Case cases[] = {
        {{MailVO::FREE_SHOES, 1, false, 0, 0, 6}, true, false, true},
        {{MailVO::JOIN_WC_CONDITION, 1, false, 0, 0, 200}, false, true, false},
    };
    for (const Case& c : cases) {
        // Two mails of the kind: the alert of the first is cancelled, that of the second taken.
        career().mails.clear();
        std::vector<std::shared_ptr<MailVO>> mails;
        // The table's id is replaced by 1 and 2. Since the list is newest first, list[0] is the
        // mail with id 2.
        for (int id : {1, 2}) {
            MailFields fields = c.mail;
            fields.id = id;
            mails.push_back(addMail(fields));
            mails.back()->freeRound = 5;
        }
        openInbox();
        auto list = rows();
        ASSERT_EQ(list.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(doubleTap(list[0], "Panel/title/btns/itemBtn"));
        EXPECT_TRUE(list[0]->mail()->awardGot);
        // Looks for the item among those in use before the alert is answered, so the gift does not
        // depend on choosing OK or cancel.
        auto using_ = career().usingItems();
        EXPECT_TRUE(std::any_of(using_.begin(), using_.end(), [&](const auto& i) {
            return i->itemID == c.mail.item;
        })) << c.mail.type;
        ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
        EXPECT_EQ(engine.findObjectsOfType<Alert>().size(), 1u) << "one alert for a double tap";
        EXPECT_EQ(text("Alert/Panel/Text"), LM::getText("checkFreeItem"));
        EXPECT_TRUE(driver->tap("Alert/Panel/btns/cancelBtn"));
        driver->frames(2);
        EXPECT_FALSE(MailView::instance()->hiding()) << "cancel keeps the inbox";
        list[0]->onCheckItem();  // taken already: no second alert
        driver->frames(2);
        EXPECT_TRUE(engine.findObjectsOfType<Alert>().empty());

        ASSERT_TRUE(driver->tap(*list[1]->gameObject().find("Panel/title/btns/itemBtn")));
        ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
        // The pointer is taken before OK is tapped. The inbox still exists while it hides, and its
        // flags can be read in that time.
        MailView* inbox = MailView::instance();
        EXPECT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
        driver->frames(2);
        EXPECT_TRUE(inbox->hiding());
        EXPECT_EQ(inbox->goItemView, c.toShoes);
        EXPECT_EQ(inbox->goExpView, c.toBoosts);
        EXPECT_EQ(inbox->agentFirst, c.agentFirst);
        // The same choice is checked again on the shop, which opens after the hide animation. The
        // inbox must have passed its flags on and must not have brought up the hub as well.
        engine.runFor(MailView::kHideDuration + 0.2f);
        driver->frames(2);
        ItemView* shop = ItemView::instance();
        ASSERT_NE(shop, nullptr) << c.mail.type;
        EXPECT_EQ(shop->tabIndex, c.toShoes ? ItemView::kShoesTab : ItemView::kBoostsTab);
        EXPECT_EQ(shop->agentFirst, c.agentFirst);
        EXPECT_EQ(LeagueMainView::instance(), nullptr);
        // Removes the shop so that the next case finds its own instance and not this one.
        engine.destroy(&shop->gameObject());
        driver->frames(2);
    }
}

TEST_F(InboxScreensTest, CloseWaitsForTheScreenToSettleAndGoesOnce) {
    // Opened without openInbox(), whose long wait would use up the minimum open time that the
    // first close() must fall into.
    MailView* inbox = MailView::create();
    ASSERT_TRUE(driver->waitFor("MailView/Panel"));
    inbox->close();
    EXPECT_FALSE(inbox->hiding()) << "too early";
    engine.runFor(MailView::kMinOpenTime);
    driver->frames(1);
    // The back key goes the same way as close(), and is accepted now that kMinOpenTime has passed.
    driver->back();
    EXPECT_TRUE(inbox->hiding());
    // A repeated close while hiding must not lead back twice, which the count of exactly one hub
    // below confirms.
    inbox->close();
    engine.runFor(MailView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<LeagueMainView>().size(), 1u);
}

TEST_F(InboxScreensTest, ContractShortcutsShowTheRunningOneAndRefuseAMissingNextOne) {
    openInbox();
    // A new career has no next contract, so the shortcut answers with an alert. There is nothing
    // to choose, hence no cancel button.
    MailView::instance()->onNextContract();
    ASSERT_TRUE(driver->waitForFullScale("Alert/Panel"));
    EXPECT_EQ(text("Alert/Panel/Text"), LM::getText("noNextContract"));
    EXPECT_FALSE(shownAt(engine, "Alert/Panel/btns/cancelBtn"));
    EXPECT_TRUE(driver->tap("Alert/Panel/btns/okBtn"));
    driver->frames(2);

    ASSERT_TRUE(driver->tap("MailView/Panel/btns/myContractBtn"));
    driver->frames(2);
    auto cards = engine.findObjectsOfType<ContractDetailView>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->type(), ContractDetailView::SIGLE_CONTRACT);
    // The card shows the running contract: the player's own team, marked as this season's and
    // closed to negotiation.
    EXPECT_TRUE(cards[0]->pvo.isCurrentSeaonContract);
    EXPECT_FALSE(cards[0]->pvo.canNegotiate);
    EXPECT_EQ(cards[0]->pvo.team, career().myTeam);
    // The inbox is switched off and not destroyed, so its instance is still there to come back to
    // when the card closes.
    EXPECT_FALSE(MailView::instance()->gameObject().activeSelf());
    cards[0]->onClose();
    // The duration is read before the engine runs, while the card still exists. The margin leaves
    // time for the inbox to return, and the alpha check below makes sure that it ends fully
    // opaque.
    engine.runFor(cards[0]->hideDuration + 0.6f);
    driver->frames(2);
    EXPECT_TRUE(MailView::instance()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(MailView::instance()->gameObject().getComponent<UiElement>()->alpha(), 1.0f);
}

TEST_F(InboxScreensTest, TheBadgeCountsUnreadMailsWhenTheHubIsBuilt) {
    for (int id = 1; id <= 3; ++id) addMail({MailVO::CLUB_WIN_3, id});
    // The fourth mail is already read, so the badge has to show 3 and not the 4 mails in the list.
    addMail({MailVO::CLUB_WIN_5, 4, true});
    ASSERT_NE(LeagueMainView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_TRUE(shownAt(engine, "LeagueMainView/Panel/btns/mailBtn/badge"));
    EXPECT_EQ(text("LeagueMainView/Panel/btns/mailBtn/badge/Text"), "3");
    career().mails[0]->readed = true;
    driver->frames(30);
    EXPECT_EQ(text("LeagueMainView/Panel/btns/mailBtn/badge/Text"), "3") << "kept until rebuilt";
    // The old hub has to go first, because create() returns null while one exists. The frames
    // after it let the destruction take effect.
    engine.destroy(&LeagueMainView::instance()->gameObject());
    driver->frames(2);
    for (auto& m : career().mails) m->readed = true;
    ASSERT_NE(LeagueMainView::create(), nullptr);
    driver->frames(2);
    // With nothing unread the badge is hidden altogether instead of showing 0.
    EXPECT_FALSE(shownAt(engine, "LeagueMainView/Panel/btns/mailBtn/badge"));
}

TEST_F(InboxScreensTest, TheReminderBeforeAMatchLeadsToTheInboxOrPlaysOn) {
    addMail({MailVO::CLUB_WIN_3, 1});
    LeagueMainView* hub = LeagueMainView::create();
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    ASSERT_TRUE(hub->fixture().has_value());
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig"));
    ASSERT_TRUE(driver->waitFor("MailHintView/Panel"));
    EXPECT_EQ(text("MailHintView/Panel/Text"), LM::getText("unreadMailHint", {"1"}));
    // The reminder is still open, so the count of one shows that a second is not stacked on top.
    hub->onNextMatch();  // a second tap gives the same reminder
    EXPECT_EQ(engine.findObjectsOfType<MailHintView>().size(), 1u);
    // The key is used up by the reminder. If it reached the hub as well, the quit dialog would
    // appear.
    driver->back();  // the key dismisses it and asks nothing more
    driver->frames(2);
    EXPECT_EQ(MailHintView::instance(), nullptr);
    EXPECT_EQ(engine.find("QuitAlert"), nullptr);
    EXPECT_FALSE(hub->leaving());

    // Dismissing the reminder left the hub usable, so the same tap brings it up again. This time
    // OK is chosen, and the hub leaves for the inbox.
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig"));
    ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
    ASSERT_TRUE(driver->tap("MailHintView/Panel/btns/okBtn"));
    driver->frames(2);
    EXPECT_TRUE(hub->leaving());
    engine.runFor(LeagueMainView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_NE(MailView::instance(), nullptr);
}

TEST_F(InboxScreensTest, TheReminderOutlivingItsHubLeadsNowhere) {
    addMail({MailVO::CLUB_WIN_3, 1});
    LeagueMainView::create();
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    // Both answers would normally act on the hub, one leading to the inbox and the other on
    // towards the match, so each is tried without it.
    for (const char* answer : {"okBtn", "cancelBtn"}) {
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig"));
        ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
        // The hub is destroyed under the open reminder. The two frames let that happen before the
        // answer is tapped, and the reminder itself must still be there to take the tap.
        engine.destroy(&LeagueMainView::instance()->gameObject());
        driver->frames(2);
        ASSERT_TRUE(driver->tap(std::string("MailHintView/Panel/btns/") + answer)) << answer;
        // Waits as long as a real departure would take, so that a screen opened late would be
        // caught too.
        engine.runFor(LeagueMainView::kHideDuration + 0.2f);
        driver->frames(2);
        EXPECT_EQ(MailView::instance(), nullptr) << answer;
        EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr) << answer;
        // A new hub is built for the next answer. It also shows that the orphaned reminder has
        // left nothing that prevents opening one.
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    }
}

}  // namespace
}  // namespace brv::test
