// The replay list and the slot offer over saved files: the counter, the note for a slot with
// nothing playable, play-all cycling through the files in the kick scene, deleting a row, how
// long closing takes; and buying slots up to the cap, a short balance and a double tap.
#include <gtest/gtest.h>

#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/text/LM.hpp"
#include "economy/money/PurchaseUtil.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/file/ReplaySaver.hpp"
#include "support/ExpectLog.hpp"
#include "support/SampleCareer.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayTemplates.hpp"

namespace brv::test {
namespace {

// Each test builds one of these as a local object, so a test can also make a fresh scene for every
// case in a loop.
struct ListScene : RecordedScene {
    ReplayFolder folder{engine};
    std::shared_ptr<LeagueStatusVO> career = sampleCareer();

    ListScene() {
        engine.setUi(replayTemplates());
        CookieForLeague::setCurrentLeauge(career->saveSlotID);  // purchases save into it
        CookieForLeague::setCurrentLeagueData(career);
        engine.defineScene(KickSceneEntry::kKickScene, [](Engine& e) {
            ReplayManager::buildScene(e)->addComponent<ReplayUI>();
        });
        engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
    }
    ~ListScene() {
        // Saves still running are finished first, while the career they belong to is still the
        // current one.
        SaveLeagueThread::finishAll();
        CookieForLeague::setCurrentLeagueData(nullptr);
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::isReplay = false;
    }
    // A replay file of the career's slot; the minute tells files saved at one time apart.
    void saveReplay(int minute) {
        auto data = sampleReplay(40);
        data->time = minute;
        data->slot = career->saveSlotID;
        std::optional<bool> done;
        ReplaySaver::create(data, [&](bool ok) { done = ok; });
        for (int i = 0; i < 20 && !done; ++i) engine.step();
        ASSERT_EQ(done, true);
    }
    std::string text(const std::string& path) {
        GameObject* o = engine.find(path);
        return o ? o->getComponent<UiText>()->text() : "(hidden)";
    }
    // Puts together the same line as the screen, for example the word for replays followed by
    // "(3/5)".
    std::string counter(int used, int most) {
        return LM::getText("replays") + "(" + std::to_string(used) + "/" + std::to_string(most) +
               ")";
    }
};

TEST(ReplayView, TheCounterAndTheNoteForNothingPlayable) {
    ListScene s;
    for (int minute : {10, 20, 30}) s.saveReplay(minute);
    ReplayView* view = ReplayView::create(false);
    ASSERT_NE(view, nullptr);
    s.engine.runFrames(3);
    EXPECT_EQ(s.text("ReplayView/Panel/top"), s.counter(3, 5));
    EXPECT_EQ(s.engine.find("ReplayView/Panel/hint"), nullptr) << "something to play";
    EXPECT_EQ(view->num, 3);
}

TEST(ReplayView, ASlotWithOnlyAnOlderReplayPlaysNothingAndShowsTheListAgain) {
    ListScene s;
    // Put straight into the folder under a name of the career's slot. The hint still shows, so a
    // file being there is not enough to count as playable.
    s.folder.put(ReplaySimpleData::nameOf(2, 100, 5, 1, 2, s.career->saveSlotID), "old");
    ReplayView* view = ReplayView::create(false);
    s.engine.runFrames(3);
    EXPECT_NE(s.engine.find("ReplayView/Panel/hint"), nullptr);
    view->playAll();
    s.engine.runFrames(5);
    EXPECT_NE(s.engine.find("leagueScene"), nullptr);
    EXPECT_EQ(ReplayAllControler::instance(), nullptr) << "ended with the career scene";
    EXPECT_NE(s.engine.find("ReplayView"), nullptr) << "the list is there again";
}

TEST(ReplayView, PlayAllCyclesThroughTheFilesWhileTheListWaitsHidden) {
    ListScene s;
    for (int minute : {10, 20, 30}) s.saveReplay(minute);
    // Taken before playing starts, as the order the playback is compared with.
    const auto files = CookieForReplay::getReplayList(s.career->saveSlotID);
    ReplayView* view = ReplayView::create(false);
    s.engine.runFrames(3);
    view->playAll();
    std::vector<std::string> played;
    // Four entries from three files show the wrap-around. The bound of 2000 steps ends the test if
    // playback stalls.
    for (int i = 0; i < 2000 && played.size() < 4; ++i) {
        s.engine.step();
        const ReplayManager* m = ReplayManager::instance;
        // A replay is noted when it reaches frame 5, so it has really begun to run. Comparing with
        // the last name keeps one replay from being noted twice, which works only because
        // neighbouring files differ.
        if (m && m->replaying() && m->currentFrame() == 5 && ReplayManager::replayName &&
            (played.empty() || played.back() != *ReplayManager::replayName)) {
            played.push_back(*ReplayManager::replayName);
            EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden in the kick scene";
        }
    }
    ASSERT_EQ(played.size(), 4u);
    // Entry 3 is compared with files[0], the start of the second round.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(played[i], files[i % 3].name) << i;
}

TEST(ReplayView, ARowsPlayButtonPlaysThatReplayAlone) {
    ListScene s;
    for (int minute : {10, 20}) s.saveReplay(minute);
    ReplayView::create(false);
    s.engine.runFrames(3);
    auto rows = s.engine.findObjectsOfType<ReplayRender>();
    ASSERT_EQ(rows.size(), 2u);
    const std::string name = rows[1]->dataAs<ReplaySimpleData>()->name;
    GameObject* play = rows[1]->gameObject().find("Panel/control/playBtn");
    ASSERT_NE(play, nullptr);
    // The click goes in through the widget's event and not through a method call, so the wiring of
    // the button is tested too.
    MemoryUiBackend::raise(play->getComponent<UiElement>()->item(), "clicked");
    ASSERT_NE(ReplayAllControler::instance(), nullptr);
    ASSERT_EQ(ReplayAllControler::instance()->replayList.size(), 1u);
    EXPECT_EQ(ReplayAllControler::instance()->replayList[0].name, name);
    EXPECT_EQ(GameSession::mode, GameMode::REPLAY);
}

TEST(ReplayView, DeletingARowLowersTheCounterAtOnceAndTheRowShrinksAway) {
    ListScene s;
    for (int minute : {10, 20}) s.saveReplay(minute);
    ReplayView* view = ReplayView::create(false);
    s.engine.runFrames(3);
    auto rows = s.engine.findObjectsOfType<ReplayRender>();
    ASSERT_EQ(rows.size(), 2u);
    // Copied before the deletion, because the row and its data do not last.
    const std::string name = rows[0]->dataAs<ReplaySimpleData>()->name;
    rows[0]->confirmDelete();
    rows[0]->confirmDelete();  // a second tap deletes nothing more
    EXPECT_EQ(view->num, 1);
    EXPECT_EQ(s.text("ReplayView/Panel/top"), s.counter(1, 5));
    EXPECT_FALSE(s.folder.has(name));
    // After 0.4 s the row is still there, after 0.8 s it is gone; the counter and the file do not
    // wait for that.
    s.engine.runFor(0.4f);
    EXPECT_EQ(s.engine.findObjectsOfType<ReplayRender>().size(), 2u) << "still shrinking";
    s.engine.runFor(0.4f);
    EXPECT_EQ(s.engine.findObjectsOfType<ReplayRender>().size(), 1u);
}

TEST(ReplayView, ClosingTakesLongerWithMoreRows) {
    // Going from 5 to 10 rows adds 0.2 s, and so do the ten rows from 10 to 20, so the time does
    // not grow evenly with the count.
    EXPECT_FLOAT_EQ(ReplayView::hideDurationFor(10), 0.8f);
    EXPECT_FLOAT_EQ(ReplayView::hideDurationFor(5), 0.6f);
    EXPECT_FLOAT_EQ(ReplayView::hideDurationFor(20), 1.0f);
}

TEST(AddReplaySlotsView, TheCountLineOfANewCareer) {
    ListScene s;
    ASSERT_NE(AddReplaySlotsView::create(), nullptr);
    s.engine.step();
    EXPECT_EQ(s.text("AddReplaySlotsView/Panel/top"), s.counter(0, 5));
    EXPECT_EQ(s.text("AddReplaySlotsView/Panel/r3/Button/Image/Text"), "90");
}

TEST(AddReplaySlotsView, TheCapRefusesWhatWouldPassIt) {
    struct Case {
        int before, offer, after;
    };
    // The cap itself may be reached: 245 + 5 = 250 goes through. 245 + 10 would be 255 and is
    // refused whole, not cut down to the five slots left.
    const Case cases[] = {{245, 5, 250}, {245, 10, 245},  {245, 20, 245}, {245, 100, 245},
                          {250, 5, 250}, {250, 100, 250}, {100, 100, 200}};
    for (const Case& c : cases) {
        // A new scene for each case, so no alert, balance or running save is left from the one
        // before.
        ListScene s;
        s.career->maxReplays = c.before;
        // Both balances are far above the prices, so a refusal can only come from the cap.
        s.career->coin = 100000;
        s.career->gems = 1000;
        AddReplaySlotsView* view = AddReplaySlotsView::create();
        s.engine.step();
        if (c.offer == 5) view->add5();
        if (c.offer == 10) view->add10();
        if (c.offer == 20) view->add20();
        if (c.offer == 100) view->add100();
        s.engine.step();
        EXPECT_EQ(s.career->maxReplays, c.after) << c.before << " + " << c.offer;
        const bool refused = c.after == c.before;
        EXPECT_EQ(s.engine.find("Alert") != nullptr, refused) << c.before << " + " << c.offer;
        if (refused) {
            EXPECT_EQ(s.text("Alert/Panel/Text"),
                      LM::getText("replayReachMax", std::to_string(AddReplaySlotsView::MAX_VALUE)));
        }
    }
}

TEST(AddReplaySlotsView, PaysOnceForADoubleTapAndTakesTheLastGem) {
    ListScene s;
    s.career->coin = 12000;
    s.career->gems = 90;
    AddReplaySlotsView* view = AddReplaySlotsView::create();
    s.engine.step();
    view->add5();
    view->add5();  // the first tap's save still runs
    // Once the save is done the next purchase is accepted; until then a further tap buys nothing.
    SaveLeagueThread::finishAll();
    EXPECT_EQ(s.career->coin, 12000 - view->coins_5);
    EXPECT_EQ(s.career->maxReplays, 10);
    view->add100();
    SaveLeagueThread::finishAll();
    s.engine.step();
    // The 100 slots cost exactly the 90 gems held, so a balance equal to the price is enough. The
    // slots go from 5 to 10 with the first purchase and to 110 with this one.
    EXPECT_EQ(s.career->gems, 0);
    EXPECT_EQ(s.career->maxReplays, 110);
    EXPECT_EQ(s.text("AddReplaySlotsView/Panel/top"), s.counter(0, 110));
}

TEST(AddReplaySlotsView, AShortBalanceOffersTheShop) {
    ListScene s;
    // Less than the five slots cost. The purchase must leave both the coins and the 5 slots of a
    // new career as they were.
    s.career->coin = 4000;
    AddReplaySlotsView* view = AddReplaySlotsView::create();
    s.engine.step();
    view->add5();
    s.engine.step();
    EXPECT_EQ(s.text("Alert/Panel/Text"), LM::getText("noCoinAlert"));
    EXPECT_EQ(s.career->maxReplays, 5);
    EXPECT_EQ(s.career->coin, 4000);
}

}  // namespace
}  // namespace brv::test
