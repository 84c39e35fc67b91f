// The online gallery over a store in memory that answers on a later frame: the two tabs and
// their pages, answers that come after a tab switch or after the screen closed, the rows and
// their pictures, playing a downloaded replay (or refusing a broken one), and the upload form
// with its gates.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/ServerClock.hpp"
#include "engine/services/Web.hpp"
#include "replay/ReplayFolder.hpp"
#include "replay/ReplayScene.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "support/ExpectLog.hpp"
#include "support/SampleCareer.hpp"
#include "ui/replay/GalleryTemplates.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayGallery.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv::test {
namespace {

// Records every picture request with the game time it was made at; none is ever answered
// unless the test gives an answer body.
class AskedWeb final : public WebClient {
public:
    // The engine time is stored with each request, so a test can subtract the moment the rows were
    // drawn and get the delay of each picture.
    struct Asked {
        std::string url;
        double at = 0.0;
        WebOptions options;
    };
    // Finished from the start: done() is true at once and cancel() has nothing to stop, so the
    // code that polls the request finds its answer on the first look.
    struct Answered final : WebRequest {
        WebResponse answer;
        bool done() const override { return true; }
        const WebResponse& response() const override { return answer; }
        void cancel() override {}
    };
    explicit AskedWeb(const Engine& e) : engine(e) {}
    // The callback parameter has no name and is never run, so an answer reaches only a caller that
    // polls the returned request. Status is 200 whatever the body, which leaves it to the caller
    // to judge the content.
    std::shared_ptr<WebRequest> send(const std::string& url, const WebOptions& options,
                                     Callback) override {
        asked.push_back({url, engine.clock().time, options});
        auto request = std::make_shared<Answered>();
        request->answer.status = 200;
        request->answer.body = body;
        return request;
    }
    // Held by reference, so the engine has to outlive this client.
    const Engine& engine;
    // Copied into each answer at the moment of sending; set it before the rows begin to ask.
    std::string body;
    std::vector<Asked> asked;
};

// The time carries a fraction on purpose. The upload test expects a key that begins with
// 1800000000, so 1800000000.75 has to be cut to whole seconds; rounding would give 1800000001.
struct TestClock final : ServerClock {
    bool ready = true;
    double now = 1.8e9 + 0.75;
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
};

// Records come in rising number, so index i holds record i + 1. The screens are expected to show
// the highest number first, which means the order seen in a test is never just the order of this
// vector.
std::vector<ReplayItem> records(int count, double time = 1.7e9) {
    std::vector<ReplayItem> out;
    for (int n = 1; n <= count; ++n) out.push_back(FakeCloudStore::record(n, time));
    return out;
}

// What the gallery shows, read off the screen.
struct GalleryReading {
    // A reference to the fixture's engine, so a fixture has to declare or inherit the engine ahead
    // of this reader.
    Engine& engine;

    // Rows that are inactive, themselves or through a parent, are left out, so the size is the
    // number of rows the player sees. Sorting by renderOrder makes index 0 the top row whatever
    // order the search returns.
    std::vector<ReplayCloudRender*> rows() const {
        std::vector<ReplayCloudRender*> shown;
        for (ReplayCloudRender* r : engine.findObjectsOfType<ReplayCloudRender>())
            if (r->gameObject().activeInHierarchy()) shown.push_back(r);
        std::sort(shown.begin(), shown.end(),
                  [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
        return shown;
    }
    // Every visible row must already have its record, since item() is dereferenced unchecked. With
    // no rows the result is empty, and front() or back() on it is not allowed; check the row count
    // first where that can happen.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (ReplayCloudRender* r : rows()) out.push_back(r->item()->title);
        return out;
    }
    // A path that find() does not resolve reads as "(hidden)", so comparing the text of a missing
    // alert fails the expectation instead of crashing. An object that is found must carry a
    // UiText.
    std::string text(const std::string& path) const {
        GameObject* o = engine.find(path);
        return o ? o->getComponent<UiText>()->text() : "(hidden)";
    }
    // The name is taken below the gallery's panel: "pager/nextBtn" becomes
    // "ReplayCloudView/Panel/pager/nextBtn". Nothing is checked for null, so the gallery has to be
    // open and showing when this is called.
    bool allows(const std::string& button) const {
        return engine.find("ReplayCloudView/Panel/" + button)
            ->getComponent<UiButton>()
            ->interactable();
    }
    // Looks below one given row. All rows share the same child names, so a path from the root
    // could not say which row is meant.
    static std::string text(const GameObject& row, const char* path) {
        auto* label = UiPath::get<UiText>(row, path);
        return label ? label->text() : "(hidden)";
    }
    // The label counts pages from 1, while tempPage() and the keys of the page caches count from
    // 0.
    std::string page() const { return text("ReplayCloudView/Panel/pager/pageTxt"); }
    std::string alert() const { return text("Alert/Panel/Text"); }
};

// Members are destroyed in reverse order, so cleanUp, declared first, runs last: the store and the
// page caches are cleared after the engine and its screens are gone. The folder and the reader
// come after the engine because both are built from it.
struct GalleryScene : ::testing::Test {
    GalleryCleanUp cleanUp;
    Engine engine;
    ReplayFolder folder{engine};
    std::shared_ptr<CloudState> cloud;
    GalleryReading read{engine};

    GalleryScene() {
        engine.setUi(galleryTemplates());
        cloud = FakeCloudStore::install(engine);
        engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
    }
    // Three frames let the store's answer arrive and the rows be drawn. While the store is
    // holding, the gallery returns with its first page still on the way. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    ReplayCloudView* open() {
        ReplayCloudView* view = ReplayCloudView::create();
        EXPECT_NE(view, nullptr);
        engine.runFrames(3);
        return view;
    }
    // Does nothing but run two frames if no alert is up. The frames let the closed alert leave the
    // scene, so a later search for "Alert" finds only a new one.
    void closeAlert() {
        if (Alert* a = Alert::instance()) a->onOk();
        engine.runFrames(2);
    }
};

TEST_F(GalleryScene, TheBestTabCutsTheCuratedListIntoPagesOfTen) {
    // 25 records give pages of 10, 10 and 5, so both a full and a partly filled page are met.
    cloud->curated = curatedXml(records(25));
    ReplayCloudView* view = open();
    view->onHotReplay();
    engine.runFrames(3);
    // The newest upload has the most likes here too, so the list runs from record 25 down.
    ASSERT_EQ(read.rows().size(), 10u);
    EXPECT_EQ(read.titles().front(), "Title 25");
    EXPECT_EQ(read.page(), "1");
    EXPECT_FALSE(read.allows("tabs/hotReplayBtn"));
    EXPECT_TRUE(read.allows("tabs/newReplayBtn"));
    EXPECT_FALSE(read.allows("pager/prevBtn"));
    const size_t sizes[] = {10, 10, 5};
    // Page 0 is checked above, so the loop starts at 1 and sizes[0] is there only to keep the
    // indices equal. For p = 2 it expects 5 rows under the label "3".
    for (int p = 1; p < 3; ++p) {
        EXPECT_TRUE(read.allows("pager/nextBtn")) << p;
        view->next();
        engine.runFrames(3);
        EXPECT_EQ(read.rows().size(), sizes[p]) << p;
        EXPECT_EQ(read.page(), std::to_string(p + 1));
    }
    EXPECT_FALSE(read.allows("pager/nextBtn")) << "the last page";
    EXPECT_TRUE(read.allows("pager/prevBtn"));
    EXPECT_EQ(cloud->curatedFetches, 1) << "the later pages come from the one download";
    // One cache entry per page, so the whole list was cut up from the single download.
    EXPECT_EQ(ReplayCloudSession::dicForHot.size(), 3u);
}

TEST_F(GalleryScene, AnEmptyCuratedListShowsAnEmptyFirstPage) {
    // A list with no entries counts as a successful answer: the tab opens on an empty page 1
    // without an alert. The table differs, since finding nothing there is reported as a failed
    // download.
    cloud->curated = "<Replays></Replays>";
    ReplayCloudView* view = open();
    EXPECT_EQ(read.alert(), LM::getText("downloadReplayFail")) << "the table is empty too";
    // The alert from the newest tab has to go first; otherwise the search for "Alert" below could
    // not show that the best tab stayed silent.
    closeAlert();
    view->onHotReplay();
    engine.runFrames(3);
    EXPECT_TRUE(read.rows().empty());
    EXPECT_EQ(read.page(), "1");
    EXPECT_FALSE(read.allows("pager/nextBtn"));
    EXPECT_FALSE(read.allows("pager/prevBtn"));
    EXPECT_EQ(engine.find("Alert"), nullptr);
    EXPECT_FALSE(view->loadingShown());
}

TEST_F(GalleryScene, TheNewestTabPagesThroughTheTableAndKeepsWhatItFetched) {
    // 23 records make pages of 10, 10 and 3: titles 23 to 14, then 13 to 4, then 3 to 1.
    cloud->records = records(23);
    ReplayCloudView* view = open();
    ASSERT_EQ(read.rows().size(), 10u);
    EXPECT_EQ(read.titles().front(), "Title 23");
    EXPECT_EQ(read.titles().back(), "Title 14");
    EXPECT_TRUE(read.allows("pager/nextBtn")) << "the table has more, though none is cached";
    // Cache keys count from 0, so key 1 is the second page. The next button therefore cannot
    // depend on that page being cached.
    EXPECT_EQ(ReplayCloudSession::dic.count(1), 0u);
    auto* scroll = UiPath::get<UiScrollView>(view->gameObject(), "Panel/list");
    // Any position other than 0 serves here; without this step the check after next() would pass
    // even if the list were never scrolled back.
    scroll->setNormalizedPosition({0.0f, 0.7f});  // the player scrolled down
    view->next();
    engine.runFrames(3);
    EXPECT_EQ(read.titles().front(), "Title 13");
    EXPECT_EQ(scroll->normalizedPosition().y, 0.0f) << "a new page shows from its top";
    view->next();
    engine.runFrames(3);
    EXPECT_EQ(read.rows().size(), 3u);
    EXPECT_EQ(read.page(), "3");
    EXPECT_FALSE(read.allows("pager/nextBtn")) << "the table said there is no more";
    view->prev();
    engine.runFrames(3);
    EXPECT_EQ(read.titles().front(), "Title 13");
    // One query each for pages 1, 2 and 3; going back to page 2 adds none.
    EXPECT_EQ(cloud->queries, 3) << "a page seen before comes from the cache";

    // Reopened in the same run: the first page without a query.
    view->onClose();
    // The view is not gone as soon as onClose() returns. Time has to pass before instance() is
    // null and the gallery can be opened afresh.
    engine.runFor(1.0f);
    EXPECT_EQ(ReplayCloudView::instance(), nullptr);
    open();
    EXPECT_EQ(read.titles().front(), "Title 23");
    EXPECT_EQ(cloud->queries, 3);
}

TEST_F(GalleryScene, ANewestPageThatComesAfterATabSwitchIsKeptUnderItsOwnPage) {
    cloud->records = records(25);
    cloud->curated = curatedXml(records(3, 1.6e9));
    // From here the store keeps its answers back until release(), which lets the tab change while
    // the first query is still open.
    cloud->holding = true;
    ReplayCloudView* view = open();  // page 1 of the newest tab is on its way
    view->onHotReplay();
    engine.runFrames(2);
    cloud->release();  // the table's page, then the curated list
    engine.runFrames(3);
    EXPECT_EQ(view->tab(), ReplayCloudView::kBestTab);
    // Three rows show that the curated list is on screen; the table's first page would have filled
    // ten.
    EXPECT_EQ(read.rows().size(), 3u);
    ASSERT_EQ(ReplayCloudSession::dic.count(0), 1u) << "the newest page is not lost";

    view->onNewReplay();
    engine.runFrames(3);
    EXPECT_EQ(read.titles().front(), "Title 25");
    // Still the query made on opening: the page that arrived behind the other tab is served from
    // the cache.
    EXPECT_EQ(cloud->queries, 1);
    view->next();
    engine.runFrames(3);
    // Page 1 held titles 25 to 16, so page 2 starts at 15. A late answer filed under the wrong
    // page, or a lost place in the table, would show up here.
    EXPECT_EQ(read.titles().front(), "Title 15") << "the second ten under the second page";
    EXPECT_EQ(read.page(), "2");
}

TEST_F(GalleryScene, APageThatCannotBeFetchedSaysSoAndKeepsThePageShown) {
    // Twelve records leave two for a second page, so next() has a reason to ask the store before
    // the records are cleared.
    cloud->records = records(12);
    ReplayCloudView* view = open();
    cloud->records.clear();  // the next query finds nothing
    view->next();
    engine.runFrames(3);
    EXPECT_EQ(read.alert(), LM::getText("downloadReplayFail"));
    EXPECT_EQ(read.page(), "1");
    // The page being asked for has to fall back to the one on screen, 0 for the label "1";
    // otherwise the next tap would count on from a page that never came.
    EXPECT_EQ(view->tempPage(), 0);
    EXPECT_EQ(read.rows().size(), 10u);
    closeAlert();

    view->onHotReplay();  // no curated list to be had
    engine.runFrames(3);
    EXPECT_EQ(read.alert(), LM::getText("downloadReplayFail"));
    EXPECT_FALSE(view->loadingShown());
}

TEST_F(GalleryScene, AClosedGalleryIgnoresAnswersThatComeLate) {
    cloud->records = records(12);
    // Bytes that are no replay: if the closed gallery still handled this download, it would raise
    // the broken-replay alert, so the missing alert below proves the answer was dropped.
    cloud->objects[FakeCloudStore::record(12).url] = "whatever";
    ReplayCloudView* first = open();
    cloud->holding = true;
    first->playReplay(FakeCloudStore::record(12).url);
    first->next();
    EXPECT_EQ(cloud->downloads, 1);
    // One query from opening and one from next(); the second is still held, as is the download.
    EXPECT_EQ(cloud->queries, 2);
    first->onClose();
    // The view must be completely gone before release(), or the answers would reach a gallery that
    // is only closing.
    engine.runFor(1.0f);
    ASSERT_EQ(ReplayCloudView::instance(), nullptr);
    cloud->release();
    engine.runFrames(3);
    EXPECT_EQ(engine.find("Alert"), nullptr);
    EXPECT_EQ(ReplayAllControler::instance(), nullptr);
    EXPECT_EQ(ReplayCloudSession::dic.count(1), 1u) << "kept for the next opening";
}

TEST_F(GalleryScene, RowsShowTheirRecordAndFetchOnlyHttpsPicturesOneAfterAnother) {
    auto web = std::make_unique<AskedWeb>(engine);
    // The raw pointer is taken before the move, because the engine owns the client from then on
    // and the test still has to read its list.
    AskedWeb* asked = web.get();
    engine.setWeb(std::move(web));
    cloud->records = records(6);
    // Listed from the top row down. The refused entries sit between the accepted ones, and the
    // last has its scheme in capitals, which must be accepted as well.
    const char* icons[] = {"https://pics.test/6.png",
                           "file:///etc/passwd",
                           "http://pics.test/4",
                           "https://pics.test/3.png",
                           "",
                           "HTTPS://pics.test/1.png"};
    // Row i shows record 6 - i, which lies at index 5 - i: i = 0 gives index 5, record 6, the top
    // row.
    for (size_t i = 0; i < 6; ++i) cloud->records[5 - i].ownerIcon = icons[i];
    cloud->records[0].time = 0.0;  // the last row
    asked->body = "not a picture";
    open();
    // Read after the three frames of open(), so it lies slightly later than the drawing itself;
    // the tolerance of 0.05 s below takes up the difference.
    const double drawn = engine.clock().time;
    auto rows = read.rows();
    ASSERT_EQ(rows.size(), 6u);
    const GameObject& top = rows[0]->gameObject();
    EXPECT_EQ(GalleryReading::text(top, "Panel/nameTxt"), "Owner 6");
    EXPECT_EQ(GalleryReading::text(top, "Panel/descTxt"), "Title 6");
    EXPECT_EQ(GalleryReading::text(top, "Panel/like/likeTxt"), "6");
    EXPECT_EQ(rows[0]->date(), ReplayCloudRender::dateOf(1.7e9 + 6));
    EXPECT_EQ(rows[5]->date(), "") << "a record without a time";
    // 1970 had 365 days, so this is one o'clock UTC on the first of January 1971.
    EXPECT_EQ(ReplayCloudRender::dateOf(86400.0 * 365 + 3600), "01/01/1971");

    // The last row, index 5, asks after 1 + 5 x 0.25 = 2.25 s, so three seconds cover every row.
    engine.runFor(3.0f);
    ASSERT_EQ(asked->asked.size(), 3u) << "https only, never a file or plain http";
    EXPECT_EQ(asked->asked[0].url, "https://pics.test/6.png");
    EXPECT_EQ(asked->asked[1].url, "https://pics.test/3.png");
    EXPECT_EQ(asked->asked[2].url, "HTTPS://pics.test/1.png");
    // The delay follows the row's place and not the number of requests: this is the second
    // request, yet it waits for the slot of row 3, as if rows 1 and 2 had asked too.
    EXPECT_NEAR(asked->asked[1].at - drawn, 1.75, 0.05) << "row 3 waits 1 s + 3 x 0.25 s";
    EXPECT_NEAR(asked->asked[0].at - drawn, 1.0, 0.05);
    EXPECT_EQ(asked->asked[0].options.maxBodyBytes, ReplayCloudRender::kMaxIconBytes);
    auto* icon = UiPath::get<UiElement>(top, "Panel/icon");
    EXPECT_EQ(std::get<std::string>(icon->get(ReplayCloudRender::kRemoteSource)), "")
        << "an answer that is no picture keeps the default one";
}

// A gallery in front of the kick scene, as the career scene leaves it.
struct GalleryKick : RecordedScene {
    // The engine belongs to the base here, so unlike in GalleryScene it is still alive when this
    // clears the store and the caches.
    GalleryCleanUp cleanUp;
    ReplayFolder folder{engine};
    std::shared_ptr<CloudState> cloud;
    GalleryReading read{engine};
    std::shared_ptr<LeagueStatusVO> career = sampleCareer();

    GalleryKick() {
        engine.setUi(galleryTemplates());
        cloud = FakeCloudStore::install(engine);
        CookieForLeague::setCurrentLeagueData(career);
        // The controls are added to the scene the manager builds, so a test can find ReplayUI
        // there and press its buttons.
        engine.defineScene(KickSceneEntry::kKickScene, [](Engine& e) {
            ReplayManager::buildScene(e)->addComponent<ReplayUI>();
        });
        engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
    }
    // These are static and outlive the test, so they are put back for the next one in the same
    // process.
    ~GalleryKick() {
        CookieForLeague::setCurrentLeagueData(nullptr);
        GameSession::mode = GameMode::CHALLANGE;
        GameSession::isReplay = false;
    }
    // A gallery record whose file holds that replay content.
    void share(int n, const std::string& stored) {
        // The record and its file are tied together by the url alone. A record pushed without an
        // object stands for a replay whose file is gone.
        cloud->records.push_back(FakeCloudStore::record(n));
        cloud->objects[FakeCloudStore::record(n).url] = stored;
    }
    // The replay name travels inside the packed file beside the frames, so a test can pass a bad
    // name with good frames, or the other way round.
    static std::string replayFile(std::shared_ptr<ReplayData> data,
                                  const std::string& name = ReplaySimpleData::nameOf(1, 5, 10, 1, 2,
                                                                                     0)) {
        return CookieForReplay::pack(CookieForReplay::SerializeObject({name, std::move(data)}));
    }
};

TEST(GalleryPlayback, ARowPlaysItsReplayInTheKickSceneAndTheGalleryComesBack) {
    GalleryKick s;
    const auto replay = sampleReplay(40);
    s.share(1, GalleryKick::replayFile(replay));
    ReplayCloudView* view = ReplayCloudView::create();
    s.engine.runFrames(3);
    auto rows = s.read.rows();
    ASSERT_EQ(rows.size(), 1u);
    // Set after the list has arrived, so that only the download is held and the second click falls
    // into the time it runs.
    s.cloud->holding = true;
    rows[0]->onClickRender();
    rows[0]->onClickRender();  // while the first download runs
    EXPECT_EQ(s.cloud->downloads, 1);
    EXPECT_TRUE(view->loadingShown());
    s.cloud->release();
    // Loading the scene takes a number of frames that is not fixed here, so the loop stops at the
    // scene change and gives up after 30 steps.
    for (int i = 0; i < 30 && s.engine.activeScene() != KickSceneEntry::kKickScene; ++i)
        s.engine.step();
    ASSERT_EQ(s.engine.activeScene(), KickSceneEntry::kKickScene);
    s.engine.runFrames(5);
    ASSERT_NE(ReplayAllControler::instance(), nullptr);
    // The url stays with the controller while the replay runs.
    EXPECT_EQ(ReplayAllControler::instance()->cloudReplayName, FakeCloudStore::record(1).url);
    EXPECT_EQ(ReplayManager::data->frames.size(), replay->frames.size());
    EXPECT_TRUE(ReplayManager::instance && ReplayManager::instance->replaying());
    EXPECT_FALSE(view->gameObject().activeSelf()) << "the gallery waits hidden";
    ReplayUI* controls = s.engine.findObjectOfType<ReplayUI>();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->likeBtn->gameObject().activeSelf());

    // Installed after the last ASSERT, so an early return cannot leave this global gallery in
    // place for other tests. It has to be there before likeReplay() for the like to reach the
    // store.
    ReplayGallery::install(std::make_unique<CloudReplayGallery>());
    controls->likeReplay();
    controls->onClose();
    s.engine.runFor(1.5f);
    EXPECT_EQ(s.engine.activeScene(), "LeagueScene");
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(s.cloud->likes, 1);
    EXPECT_FALSE(view->loadingShown());
    ReplayGallery::install(nullptr);
}

TEST(GalleryPlayback, ABrokenOrMissingReplaySaysSoAndPlaysNothing) {
    GalleryKick s;
    auto uneven = sampleReplay(10);
    // Only frame 4 loses a defender, so a check that looked at the first frame alone would let
    // this replay through.
    uneven->frames[4].enemeys.pop_back();
    const struct {
        const char* what;
        std::string stored;
        const char* key;
    } cases[] = {
        {"not gzip", "plain bytes", "replayBroken"},
        {"no frames", GalleryKick::replayFile(std::make_shared<ReplayData>()), "replayBroken"},
        {"a name that is no replay name", GalleryKick::replayFile(sampleReplay(10), "../x"),
         "replayBroken"},
        {"unequal defenders", GalleryKick::replayFile(uneven), "replayBroken"},
    };
    int n = 0;
    for (const auto& c : cases) s.share(++n, c.stored);
    // Record 5 has no stored object, so its download fails; records 1 to 4 do download and are
    // refused for their content.
    s.cloud->records.push_back(FakeCloudStore::record(++n));  // its file is gone
    ReplayCloudView* view = ReplayCloudView::create();
    s.engine.runFrames(3);
    for (int i = 1; i <= n; ++i) {
        LogCapture log;
        view->playReplay(FakeCloudStore::record(i).url);
        s.engine.runFrames(3);
        // Records count from 1 and cases from 0. The 4 is the number of cases, so a case added
        // above needs this bound raised with it.
        const char* key = i <= 4 ? cases[i - 1].key : "downloadReplayFail";
        EXPECT_EQ(s.read.alert(), LM::getText(key)) << i;
        EXPECT_EQ(ReplayAllControler::instance(), nullptr) << i;
        EXPECT_FALSE(view->loadingShown()) << i;
        // Each round dismisses its own alert, otherwise the next round could read the text of the
        // one before.
        if (Alert* a = Alert::instance()) a->onOk();
        s.engine.runFrames(2);
    }
    EXPECT_NE(s.engine.activeScene(), KickSceneEntry::kKickScene);
}

// The upload form over a replay file being played.
struct UploadScene : GalleryScene {
    // Installed by address, so the destructor has to uninstall it before this member goes.
    TestClock clock;
    int closed = 0;
    const std::string file = ReplaySimpleData::nameOf(1, 77, 30, 1, 2, 0);

    UploadScene() {
        ServerClock::install(&clock);
        // The form is given no file when it is created; the name and the bytes to send are set
        // here, before any form opens.
        ReplayManager::replayName = file;
        ReplayManager::rawData = "the file's bytes";
    }
    ~UploadScene() {
        ServerClock::uninstall(&clock);
        ReplayManager::replayName.reset();
        ReplayManager::rawData.reset();
    }
    UploadReplayView* openForm() {
        UploadReplayView* form = UploadReplayView::create([this] { ++closed; });
        engine.runFrames(2);
        return form;
    }
    // The text is set first and the edit event raised after it, so a handler that reads the field
    // finds the new text. The form has to be open, since the field is looked up unchecked.
    void type(const char* field, const std::string& text) {
        auto* input = engine.find(std::string("UploadReplayView/Panel/") + field)
                          ->getComponent<UiInputField>();
        input->setText(text);
        MemoryUiBackend::raise(input->element().item(), "textEdited", text);
    }
    bool uploadAllowed() {
        return engine.find("UploadReplayView/Panel/uploadBtn")
            ->getComponent<UiButton>()
            ->interactable();
    }
    // Returns a variant; the callers take a glm::vec4 out of it, which throws if the property
    // holds another type.
    UiValue nameBackground() {
        return engine.find("UploadReplayView/Panel/nameTxt")
            ->getComponent<UiElement>()
            ->get(UploadReplayView::kBackground);
    }
};

TEST_F(UploadScene, NameAndTitleAreNeededAndAnEmptyNameTurnsRed) {
    UploadReplayView* form = openForm();
    EXPECT_FALSE(uploadAllowed());
    type("nameTxt", "Lola");
    EXPECT_FALSE(uploadAllowed()) << "no title yet";
    type("descTxt", "Top corner");
    EXPECT_TRUE(uploadAllowed());
    type("nameTxt", "");
    EXPECT_FALSE(uploadAllowed());
    form->upload();  // the handler itself refuses too
    EXPECT_EQ(std::get<glm::vec4>(nameBackground()), UploadReplayView::kMissingColor);
    // Uploads under way and uploads stored are added up, so a refused call must have left neither.
    EXPECT_EQ(cloud->pending.size() + cloud->objects.size(), 0u);
    type("nameTxt", "Lola");
    form->upload();
    EXPECT_EQ(std::get<glm::vec4>(nameBackground()), form->enableColor);
}

TEST_F(UploadScene, ASuccessfulUploadClosesTheFormAndTheGalleryShowsItFirst) {
    // Twelve records and one step forward leave two pages in the cache. Without them the reopened
    // gallery would query anyway, and the test could not show that an upload drops the old pages.
    cloud->records = records(12);
    ReplayCloudView* view = open();
    view->next();
    engine.runFrames(3);
    view->onClose();
    engine.runFor(1.0f);

    UploadReplayView* form = openForm();
    type("nameTxt", "Lola");
    type("descTxt", "Top corner");
    form->upload();
    EXPECT_TRUE(form->loading());
    // The button is blocked while the upload runs, though both fields are filled.
    EXPECT_FALSE(uploadAllowed());
    engine.runFrames(4);
    EXPECT_EQ(read.alert(), LM::getText("uploadSuccess"));
    EXPECT_EQ(engine.find("UploadReplayView"), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(CookieForReplay::isReplayUploaded(file));
    ASSERT_EQ(cloud->objects.size(), 1u);
    // The key joins the server time, cut to whole seconds, with the device's name.
    EXPECT_EQ(cloud->objects.begin()->first, "1800000000|local-device");
    EXPECT_EQ(cloud->objects.begin()->second, "the file's bytes");
    closeAlert();

    const int before = cloud->queries;
    open();
    EXPECT_EQ(cloud->queries, before + 1) << "the newest tab is fetched again";
    EXPECT_EQ(read.titles().front(), "Top corner");
    EXPECT_EQ(read.page(), "1");
}

TEST_F(UploadScene, AFailedUploadLetsThePlayerTryAgain) {
    cloud->failPuts = true;
    UploadReplayView* form = openForm();
    type("nameTxt", "Lola");
    type("descTxt", "Top corner");
    form->upload();
    engine.runFrames(3);
    EXPECT_EQ(read.alert(), LM::getText("uploadReplayFail"));
    EXPECT_FALSE(form->loading());
    // The form stays open with its text, so the button is free again without any typing.
    EXPECT_TRUE(uploadAllowed());
    EXPECT_FALSE(CookieForReplay::isReplayUploaded(file));
}

TEST_F(UploadScene, TheGatesBeforeAnUpload) {
    // A file shared before: the form says so and closes.
    CookieForReplay::addUploadReplay(file);
    UploadReplayView* form = openForm();
    type("nameTxt", "Lola");
    type("descTxt", "Top corner");
    form->upload();
    engine.runFrames(2);
    EXPECT_EQ(read.alert(), LM::getText("uploadSuccess"));
    EXPECT_EQ(closed, 1);
    closeAlert();
    // With the mark left in place the form would stop at the first gate again and never reach the
    // clock.
    CookieForReplay::removeUploadReplay(file);

    // No synchronised clock: the no-internet gate, and nothing sent.
    clock.ready = false;
    form = openForm();
    type("nameTxt", "Lola");
    type("descTxt", "Top corner");
    form->upload();
    engine.runFrames(2);
    EXPECT_NE(engine.findObjectOfType<ConnectInternetView>(), nullptr);
    EXPECT_NE(engine.find("UploadReplayView"), nullptr);
    EXPECT_FALSE(form->loading());
    EXPECT_TRUE(cloud->pending.empty() && cloud->objects.empty());

    // The form closed before the answer: nothing is said, the file is still marked.
    clock.ready = true;
    cloud->holding = true;
    // The same form goes on from the refused attempt, its fields still filled, so only the clock
    // had to change.
    form->upload();
    form->close();
    engine.runFrames(2);
    cloud->release();
    engine.runFrames(3);
    EXPECT_TRUE(CookieForReplay::isReplayUploaded(file));
    EXPECT_EQ(engine.find("Alert"), nullptr);
}

}  // namespace
}  // namespace brv::test
