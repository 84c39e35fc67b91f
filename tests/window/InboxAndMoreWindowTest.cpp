// The inbox, the more menu and retirement in the game's own window, by touch: from the hub the
// inbox opens with every kind of mail the rules send, a mail is read and its coins taken (a
// quick second tap takes nothing more), then the more menu opens and each of its entries is
// followed and brought back, and a retired career shows its summary instead of a match.
// Screenshots on the usual phone shape (9:16), a wide (3:4) and a tall (9:21) window, in
// several languages; every screen is checked for texts without a translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <string>

#include "CareerWindowFixture.hpp"
#include "WindowApp.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/player/ExpUtil.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/driver/UiDriver.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MailRender.hpp"
#include "ui/league/MailView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/RetireView.hpp"
#include "ui/league/SkillView.hpp"

namespace brv {
namespace {

class InboxAndMoreWindowTest : public test::CareerWindowFixture {
protected:
    // The hub on a career that holds one mail of every kind, sent in week 1, in that week.
    void open(QSize size, int lang, int week = 1) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        HandleMailCommand().sendAll();
        vo().round = week;
        QuickSimulateMatchUtil::initRandom();  // as the title screen does
        openWindow(size, "brv-inbox-window-settings.json", lang, true);
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        driver->frames(40);
    }
    static LeagueStatusVO& vo() { return test::HubCareer::career(); }
    // Steps until the screen's root exists and its leaving predecessor is gone.
    bool settle(std::string_view path, int frames = 90) {
        if (!driver->waitFor(path, 4.0f)) return false;
        driver->frames(frames);
        return true;
    }
    void look(const char* name) {
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << name;
        EXPECT_TRUE(driver->screenshot(name));
    }
    bool tapEntry(const std::string& entry) {
        return driver->tap("MoreView/Panel/btns/" + entry + "/Panel", Pointer::Touch);
    }
    std::vector<MailRender*> rows() const {
        std::vector<MailRender*> out;
        GameObject* content = engine->find("MailView/Panel/mask/list/content");
        for (size_t i = 0; content && i < content->childCount(); ++i)
            if (content->child(i)->activeSelf())
                out.push_back(content->child(i)->getComponent<MailRender>());
        return out;
    }
    void openInbox() {
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/mailBtn", Pointer::Touch));
        ASSERT_TRUE(settle("MailView/Panel", 120));
    }
};

TEST_F(InboxAndMoreWindowTest, ReadAndClaimAMailThenFollowEveryEntryOfTheMoreMenuAndRetire) {
    open(QSize(540, 960), 1);
    look("inbox_hub_badge");
    openInbox();
    auto list = rows();
    ASSERT_GT(list.size(), 10u);
    look("inbox");

    // Read the newest coin mail and take its coins, tapping twice in quick succession.
    MailRender* row = nullptr;
    for (MailRender* r : list)
        if (!row && r->mail()->awardCoins > 0 && r->mail()->type != MailVO::REVIEW) row = r;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(driver->tap(*row->gameObject().find("Panel/title"), Pointer::Touch));
    driver->frames(20);
    EXPECT_TRUE(row->mail()->readed);
    EXPECT_TRUE(row->opened());
    look("inbox_mail_open");
    int coins = vo().coin;
    GameObject* claim = row->gameObject().find("Panel/title/btns/coinBtn");
    glm::vec2 at = claim->getComponent<UiElement>()->screenCentre();
    ASSERT_TRUE(driver->tap(*claim, Pointer::Touch));
    driver->tapAt(at, Pointer::Touch);
    driver->frames(30);
    EXPECT_EQ(vo().coin, coins + row->mail()->awardCoins);
    EXPECT_FALSE(claim->getComponent<UiButton>()->interactable());
    EXPECT_TRUE(row->opened()) << "the second tap on the spent button must not close the mail";
    look("inbox_mail_claimed");

    ASSERT_TRUE(driver->tap("MailView/backBtn", Pointer::Touch));
    ASSERT_TRUE(settle("LeagueMainView/Panel"));

    // The more menu and each of its ways out, each brought back to the menu.
    vo().exp = ExpUtil::getExp(MoreView::kEventLevel - 1);
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/moreBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));
    look("more");
    {
        test::LogCapture log;  // no game services on a desktop: the tap only says so
        ASSERT_TRUE(tapEntry("gplayBtn"));
        driver->frames(10);
    }
    ASSERT_TRUE(tapEntry("eventBtn"));
    driver->frames(20);
    look("more_events_locked");
    driver->frames(90);

    ASSERT_TRUE(tapEntry("skillBtn"));
    ASSERT_TRUE(settle("SKillView/Panel"));
    EXPECT_TRUE(SkillView::instance()->backToMoreView);
    ASSERT_TRUE(driver->tap("SKillView/Panel/closeBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));

    ASSERT_TRUE(tapEntry("kitBtn"));
    ASSERT_TRUE(settle("CustomTeamView/Panel"));
    look("more_custom_team");
    engine->findObjectsOfType<CustomTeamView>().front()->onCancel();
    ASSERT_TRUE(settle("MoreView/Panel"));

    ASSERT_TRUE(tapEntry("contractBtn"));
    ASSERT_TRUE(settle("ContractDetailView/Panel"));
    look("more_contract");
    ASSERT_TRUE(driver->tap("ContractDetailView/backBtn", Pointer::Touch));
    driver->frames(120);
    EXPECT_EQ(engine->find("ContractDetailView"), nullptr);

    ASSERT_TRUE(tapEntry("statsBtn"));
    ASSERT_TRUE(settle("LeagueHistoryView/Panel", 120));
    look("more_history");
    ASSERT_TRUE(driver->tap("LeagueHistoryView/Panel/top/closeBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));
    EXPECT_EQ(engine->findObjectsOfType<MoreView>().size(), 1u);

    ASSERT_TRUE(driver->tap("MoreView/backBtn", Pointer::Touch));
    ASSERT_TRUE(settle("LeagueMainView/Panel"));

    // Retirement: the big button reads so, and shows the career instead of a match.
    vo().retired = true;
    LeagueMainView::instance()->refreshView();
    driver->frames(5);
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
    ASSERT_TRUE(settle("RetireView/Panel", 60));
    look("retire");
    EXPECT_FALSE(LeagueMainView::instance()->leaving());
    ASSERT_TRUE(driver->tap("RetireView/Panel/closeBtn", Pointer::Touch));
    driver->frames(90);
    EXPECT_EQ(engine->find("RetireView"), nullptr);

    // The title-page entry leaves the career.
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/moreBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));
    ASSERT_TRUE(tapEntry("mainMenuBtn"));
    driver->frames(120);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
}

// At a season's end the unread mails are read by touch, one after another, and the next
// season can then begin: however many wait, each of them can be reached and opened.
TEST_F(InboxAndMoreWindowTest, ASeasonsUnreadMailsAreReadByTouchAndTheNextSeasonBegins) {
    for (int unread : {7, 9}) {
        ASSERT_NO_FATAL_FAILURE(openCareer());
        vo().round = 1000;  // past every league season and cup of the year
        vo().nextContract = std::make_shared<PendingContractVO>();
        vo().mails.clear();
        for (int id = 1; id <= unread; ++id) {
            auto mail = std::make_shared<MailVO>();
            mail->type = MailVO::CLUB_WIN_3;
            mail->awardCoins = 100;
            mail->id = id;
            mail->startRound = 999;  // last week
            vo().mails.push_back(mail);
        }
        openWindow(QSize(540, 960), "brv-inbox-window-settings.json", 1, true);
        ASSERT_NE(LeagueMainView::create(), nullptr);
        ASSERT_TRUE(settle("LeagueMainView/Panel"));
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
        ASSERT_TRUE(settle("Alert/Panel/btns/okBtn", 40));
        look(("season_end_unread_" + std::to_string(unread)).c_str());
        ASSERT_TRUE(driver->tap("Alert/Panel/btns/okBtn", Pointer::Touch));
        ASSERT_TRUE(settle("MailView/Panel", 150));
        look(("season_end_inbox_" + std::to_string(unread)).c_str());
        ASSERT_EQ(rows().size(), static_cast<size_t>(unread));
        // The player drags each mail's title up clear of the contract buttons, then opens it.
        GameObject* mask = engine->find("MailView/Panel/mask");
        const float buttons =
            engine->find("MailView/Panel/btns")->getComponent<UiElement>()->screenCentre().y;
        for (MailRender* row : rows()) {
            GameObject* title = row->gameObject().find("Panel/title");
            auto inReach = [&] {
                return title->getComponent<UiElement>()->screenCentre().y > buttons + 160.0f;
            };
            for (int drag = 0; drag < 12 && !inReach(); ++drag) {
                const glm::vec2 centre = mask->getComponent<UiElement>()->screenCentre();
                ASSERT_TRUE(  // up the screen
                    driver->drag(centre, centre + glm::vec2(0.0f, 150.0f), 12, Pointer::Touch));
                driver->frames(30);
            }
            ASSERT_TRUE(driver->tap(*title, Pointer::Touch)) << "mail " << row->mail()->id;
            driver->frames(20);
            EXPECT_TRUE(row->mail()->readed) << "mail " << row->mail()->id;
        }
        look(("season_end_inbox_read_" + std::to_string(unread)).c_str());
        ASSERT_TRUE(driver->tap("MailView/backBtn", Pointer::Touch));
        ASSERT_TRUE(settle("LeagueMainView/Panel"));
        ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
        ASSERT_TRUE(settle("Alert/Panel/btns/cancelBtn", 40)) << "the next season is asked for";
        TearDown();
    }
}

TEST_F(InboxAndMoreWindowTest, InboxAndMoreOnAWideWindowInSpanish) {
    open(QSize(600, 800), 3, 8);
    look("hub_wide_es");  // the scoreboard is too short for the squad hint here
    openInbox();
    rows().at(1)->onClickTitle();
    driver->frames(20);
    look("inbox_wide_es");
    ASSERT_TRUE(driver->tap("MailView/backBtn", Pointer::Touch));
    ASSERT_TRUE(settle("LeagueMainView/Panel"));
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/moreBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));
    look("more_wide_es");
}

// In week 8, when the hint to the clubs' squads shows and the mails are weeks old.
TEST_F(InboxAndMoreWindowTest, InboxAndMoreOnATallWindowInChinese) {
    open(QSize(450, 1050), 2, 8);
    GameObject* hint = engine->find("LeagueMainView/Panel/nextMatch/teamInfoHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    look("hub_team_info_hint_tall_cn");
    openInbox();
    rows().at(0)->onClickTitle();
    driver->frames(20);
    GameObject* age = rows().at(0)->gameObject().find("Panel/title/timeText");
    EXPECT_EQ(age->getComponent<UiText>()->text(), LM::getText("weeksago_", {"7"}));
    look("inbox_tall_cn");
    ASSERT_TRUE(driver->tap("MailView/backBtn", Pointer::Touch));
    ASSERT_TRUE(settle("LeagueMainView/Panel"));
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/btns/moreBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MoreView/Panel"));
    look("more_tall_cn");
}

TEST_F(InboxAndMoreWindowTest, TheReminderAndTheSummaryInPortugueseAndItalian) {
    open(QSize(540, 960), 4, 8);
    look("hub_team_info_hint_pt");
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig", Pointer::Touch));
    ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
    look("mail_hint_pt");
    ASSERT_TRUE(driver->tap("MailHintView/Panel/btns/okBtn", Pointer::Touch));
    ASSERT_TRUE(settle("MailView/Panel"));
    ASSERT_TRUE(driver->tap("MailView/backBtn", Pointer::Touch));
    ASSERT_TRUE(settle("LeagueMainView/Panel"));
    LM::CURRENT_LANG(5);
    vo().retired = true;
    RetireView::create();
    ASSERT_TRUE(settle("RetireView/Panel", 60));
    look("retire_it");
}

}  // namespace
}  // namespace brv
