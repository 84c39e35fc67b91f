/*
 * Runs the gallery screen as a small state machine over the tab, the page wanted and the page
 * shown. A pager or tab press sets _tempPage and calls loadTempPage; the kept or fetched rows then
 * pass through onGetReplays, which stores them and lets setCurrentPage fill the list. A row's tap
 * goes through playReplay, onDownloaded and playSingle, which starts the player and hides the
 * screen until a scene other than the kick scene loads. Answers come later, so the handlers test
 * _hiding, _destroyed or the tab before they touch the screen.
 */
#include "ui/replay/ReplayCloudView.hpp"

#include "base/gzip/GZip.hpp"
#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/file/DownloadedReplay.hpp"
#include "ui/replay/ReplayAllControler.hpp"
#include "ui/replay/ReplayCloudRender.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/RenderAppearEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {
constexpr const char* kList = "Panel/list/Content";
constexpr const char* kScroll = "Panel/list";
constexpr const char* kLoading = "loading";

void message(const char* key) { Alert::create(LM::getText(key), {}, {}, false); }

void allow(UiButton* button, bool on) {
    if (button) button->setInteractable(on);
}

UiElement* elementAt(const GameObject& root, const char* path) {
    GameObject* object = UiPath::find(root, path);
    return object ? object->getComponent<UiElement>() : nullptr;
}
}  // namespace

ReplayCloudView* ReplayCloudView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    // The screen must outlive the scene loads into the kick scene and back; onSceneLoaded hides
    // and shows it.
    root->dontDestroyOnLoad();
    return root->addComponent<ReplayCloudView>();
}

void ReplayCloudView::awake() {
    instance_.takeOver(*this);
    // Without this element _list stays null, which is why its users test it.
    if (GameObject* list = UiPath::find(gameObject(), kList)) {
        _list = list->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<ReplayCloudRender>(
            ReplayCloudRender::kTemplate,
            [](ReplayCloudRender& row) { row.gameObject().addComponent<RenderAppearEffect>(); });
    }
    bindButtons();
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<UISlideEffect>();
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void ReplayCloudView::bindButtons() {
    _newReplayBtn = bindButton(*this, "Panel/tabs/newReplayBtn", &ReplayCloudView::onNewReplay);
    _hotReplayBtn = bindButton(*this, "Panel/tabs/hotReplayBtn", &ReplayCloudView::onHotReplay);
    _nextBtn = bindButton(*this, "Panel/pager/nextBtn", &ReplayCloudView::next);
    _prevBtn = bindButton(*this, "Panel/pager/prevBtn", &ReplayCloudView::prev);
    bindButton(*this, "Panel/closeBtn", &ReplayCloudView::onClose);
    allow(_newReplayBtn, false);  // the tab shown at opening
}

void ReplayCloudView::start() {
    engine().sceneLoaded.connect(this, [this](const std::string& s) { onSceneLoaded(s); });
    showLoading(false);
    if (UiElement* loading = elementAt(gameObject(), kLoading)) loading->setAlpha(0.0f);
    loadTempPage();
}

void ReplayCloudView::onDestroy() {
    // An answer may still arrive after this; onGetReplays and onDownloaded test the flag and drop
    // it.
    _destroyed = true;
    instance_.clearIf(this);
    if (GameConfig::IS_DEBUG) ReplayCloudSession::reset();
}

// The choice follows _tab, so _tab must be right before pages are read or stored through here.
ReplayCloudSession::Pages& ReplayCloudView::cache() {
    return _tab == kNewestTab ? ReplayCloudSession::dic : ReplayCloudSession::dicForHot;
}

const ReplayCloudSession::Pages& ReplayCloudView::dic() const {
    return _tab == kNewestTab ? ReplayCloudSession::dic : ReplayCloudSession::dicForHot;
}

// _tempPage is the page wanted and _currentPage the one shown. They differ while an answer is
// awaited, and a failure sets _tempPage back.
void ReplayCloudView::loadTempPage() {
    showPageLoading(true);
    const ReplayCloudSession::Pages& pages = cache();
    if (auto it = pages.find(_tempPage); it != pages.end()) {
        // A kept page takes the same path as a fetched one, which also takes the overlay down
        // before its delayed fade can begin.
        onGetReplays(it->second);
        return;
    }
    if (_tab == kNewestTab) {
        // A query already on its way brings its page to whichever gallery is open then.
        ReplayCloudSession::fetchNextNewest([](int page, std::optional<std::vector<ReplayItem>> l) {
            if (ReplayCloudView* view = instance()) view->onGetNewReplays(page, std::move(l));
        });
        return;
    }
    // This answer goes to the view that asked, not to whichever is open; if that view is gone, the
    // handle is empty and the list is dropped.
    Handle<ReplayCloudView> self(this);
    AWSManager::instance().getGoodReplaysFromXML([self](std::optional<std::vector<ReplayItem>> l) {
        if (self) self->onGetHotReplays(std::move(l));
    });
}

void ReplayCloudView::onGetNewReplays(int page, std::optional<std::vector<ReplayItem>> list) {
    // On the other tab there is nothing to show: the session has already kept the page.
    if (_tab != kNewestTab || _hiding || _destroyed) return;
    // A failure is reported whichever page it was for, since the wait has to end.
    if (page == _tempPage || !list) {
        onGetReplays(std::move(list));
        return;
    }
    // The page came for an earlier request; the one wanted now is the next to ask for.
    if (!cache().count(_tempPage)) loadTempPage();
}

void ReplayCloudView::onGetHotReplays(std::optional<std::vector<ReplayItem>> list) {
    if (_tab != kBestTab) return;
    if (!list) {
        onGetReplays(std::nullopt);
        return;
    }
    ReplayCloudSession::dicForHot = ReplayCloudSession::pagesOf(*list);
    const auto& pages = ReplayCloudSession::dicForHot;
    auto it = pages.find(_currentPage);
    // An empty curated list has no page 0, so an empty page is shown instead.
    onGetReplays(it != pages.end() ? it->second : std::vector<ReplayItem>{});
}

void ReplayCloudView::onGetReplays(std::optional<std::vector<ReplayItem>> list) {
    if (_hiding || _destroyed) return;
    showLoading(false);
    if (!list) {
        message("downloadReplayFail");
        // The pager steps from _tempPage. If going from page 2 to 3 fails, it returns to 2, and
        // the next press asks for 3 again.
        _tempPage = _currentPage;
        refreshPageView();
        return;
    }
    // Must come before setCurrentPage, which reads the rows back from this cache.
    cache()[_tempPage] = std::move(*list);
    setCurrentPage(_tempPage);
}

void ReplayCloudView::setCurrentPage(int page) {
    _currentPage = page;
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), kScroll))
        scroll->setNormalizedPosition({0.0f, 0.0f});  // the top
    const auto& pages = cache();
    auto it = pages.find(page);
    if (_list)
        _list->setDataProvider(DataProviderUtil::getDataProvier(
            it != pages.end() ? it->second : std::vector<ReplayItem>{}));
    UiSound::play("slide");
    refreshPageView();
}

void ReplayCloudView::refreshPageView() {
    // On the newest tab a held key means a further query can be made, so next stays on although
    // that page is not kept yet. The best tab gets all its pages at once and goes by the cache
    // alone.
    const bool more = _tab == kNewestTab && !AWSManager::instance().lastKeyEvaluated.empty();
    allow(_nextBtn, dic().count(_currentPage + 1) > 0 || more);
    allow(_prevBtn, _currentPage > 0);
    UiPath::setText(gameObject(), "Panel/pager/pageTxt", std::to_string(_currentPage + 1));
}

void ReplayCloudView::next() {
    _tempPage += 1;
    loadTempPage();
}

void ReplayCloudView::prev() {
    _tempPage = std::max(0, _tempPage - 1);
    loadTempPage();
}

void ReplayCloudView::onNewReplay() { selectTab(kNewestTab); }

void ReplayCloudView::onHotReplay() { selectTab(kBestTab); }

void ReplayCloudView::selectTab(int tab) {
    // The old tab's rows go at once instead of standing under the new tab until its answer comes.
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(std::vector<ReplayItem>{}));
    allow(_newReplayBtn, tab != kNewestTab);
    allow(_hotReplayBtn, tab != kBestTab);
    // The tab and both page numbers are set before loadTempPage, which picks the cache and the
    // page by them.
    _currentPage = 0;
    _tempPage = 0;
    _tab = tab;
    loadTempPage();
}

void ReplayCloudView::showPageLoading(bool on) {
    if (!on) {
        showLoading(false);
        return;
    }
    showLoading(true);
    UiElement* loading = elementAt(gameObject(), kLoading);
    if (!loading) return;
    // showLoading(true) has just set full alpha. The overlay starts clear and fades in after
    // kLoadingDelay, yet _loadingShown is already true, so playReplay ignores taps from the first
    // moment.
    loading->setAlpha(0.0f);
    Handle<UiElement> target(loading);
    _loadingFade = tweenFromTo<float>(this, 0.0f, 1.0f, kLoadingFade, [target](float a) {
                       if (target) target->setAlpha(a);
                   }).delay(kLoadingDelay);
}

void ReplayCloudView::showLoading(bool on) {
    _loadingShown = on;
    // A fade still running would go on writing its alpha over the value set below.
    _loadingFade.kill();
    GameObject* loading = UiPath::find(gameObject(), kLoading);
    if (!loading) return;
    loading->setActive(on);
    if (UiElement* e = loading->getComponent<UiElement>()) e->setAlpha(on ? 1.0f : 0.0f);
}

void ReplayCloudView::playReplay(const std::string& url) {
    if (_loadingShown || _hiding) return;
    showLoading(true);
    Handle<ReplayCloudView> self(this);
    // url is copied into the callback because the argument can refer to a string inside a row's
    // record, and the answer comes after this call has returned.
    AWSManager::instance().downloadReplay(url, [self, url](std::optional<std::string> bytes) {
        if (self) self->onDownloaded(url, std::move(bytes));
    });
}

void ReplayCloudView::onDownloaded(const std::string& url, std::optional<std::string> bytes) {
    // A download that ends after the gallery was closed must not start a replay.
    if (_hiding || _destroyed) return;
    showLoading(false);
    if (!bytes) {
        log::warn("can't get replay {}", url);
        message("downloadReplayFail");
        return;
    }
    playSingle(*bytes, url);
}

void ReplayCloudView::playSingle(std::string_view stored, const std::string& cloudReplayName) {
    std::optional<CompleteReplayData> record = DownloadedReplay::read(stored);
    if (!record) {
        message("replayBroken");
        return;
    }
    // ReplayUI reads both when it starts: isReplay decides whether it runs at all, and the mode
    // which buttons it shows.
    GameSession::mode = GameMode::REPLAY;
    GameSession::isReplay = true;
    ReplayAllControler* player = ReplayAllControler::createForCloud(record->data, cloudReplayName);
    player->replayList = {record->simpleData()};
    gameObject().setActive(false);
}

void ReplayCloudView::onSceneLoaded(const std::string& scene) {
    const bool shown = scene != KickSceneEntry::kKickScene;
    gameObject().setActive(shown);
    if (!shown) return;
    UiElement* e = gameObject().getComponent<UiElement>();
    if (!e) return;
    e->setAlpha(0.0f);
    tweenFromTo<float>(e, 0.0f, 1.0f, kFadeIn, [e](float a) { e->setAlpha(a); });
}

void ReplayCloudView::onClose() {
    // A second press of close or back during the wait below does nothing.
    if (_hiding) return;
    UiSound::play("selectSomething");
    hide();
    showLoading(false);
    Handle<GameObject> self(&gameObject());
    // The effects started by hide() play during this wait; then the screen is destroyed and the
    // local list opens.
    delayedCall(this, kCloseDelay, [self] {
        if (GameObject* o = self.get()) o->engine().destroy(o);
        ReplayView::create(false);
    });
}

void ReplayCloudView::hide() {
    // Set first: from here on, answers to pending queries and downloads are dropped.
    _hiding = true;
    UiCanvas::setInput(&gameObject(), false);
    for (UISlideEffect* slide : gameObject().getComponentsInChildren<UISlideEffect>())
        slide->hide(false);
    for (RenderAppearEffect* row : gameObject().getComponentsInChildren<RenderAppearEffect>())
        row->disappear();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), kScroll))
        scroll->setNormalizedPosition({0.0f, 0.0f});  // the top
}

}  // namespace brv
