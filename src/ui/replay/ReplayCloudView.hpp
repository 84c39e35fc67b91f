#pragma once
// The online gallery, "ui/replay/ReplayCloudView": two tabs, the newest uploads (paged newest
// first) and the best replays (the curated list, by likes and recency), ten rows a page with
// next and previous and the page number. A row downloads its replay and plays it in the kick
// scene; the screen waits hidden there, kept across the loads, and shows again with the career
// scene. Pages already fetched are kept for the run (ReplayCloudSession). Closing it returns to
// the local replay list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "replay/cloud/ReplayItem.hpp"
#include "ui/replay/ReplayCloudSession.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;
class UiButton;

class ReplayCloudView : public Component {
public:
    static constexpr const char* kTemplate = "ui/replay/ReplayCloudView";
    static constexpr int kNewestTab = 0;
    static constexpr int kBestTab = 1;
    static constexpr float kLoadingDelay = 0.1f;  // s before the waiting overlay fades in
    static constexpr float kLoadingFade = 0.7f;   // s
    static constexpr float kFadeIn = 0.5f;        // s, on every scene load
    static constexpr float kCloseDelay = 0.88f;   // game s between the close and the list

    static ReplayCloudView* instance() { return instance_.get(); }

    static ReplayCloudView* create();

    // ---- bound to the template
    void onNewReplay();
    void onHotReplay();
    void next();
    void prev();
    void onClose();
    // A row's tap: downloads that replay and plays it; ignored while the overlay shows.
    void playReplay(const std::string& url);

    int currentPage() const { return _currentPage; }
    // Shows that cached page of the current tab from its top.
    void setCurrentPage(int page);
    int tempPage() const { return _tempPage; }
    int tab() const { return _tab; }
    // The cache of the current tab.
    const ReplayCloudSession::Pages& dic() const;

    // Shows page _tempPage of the current tab: from the cache, else from the gallery.
    void loadTempPage();
    // The overlay: shown and faded in after a short delay, or hidden at once.
    void showPageLoading(bool on);
    // The overlay shown or hidden at once, without fading.
    void showLoading(bool on);
    bool loadingShown() const { return _loadingShown; }
    // A page for _tempPage, or nullopt when it could not be fetched.
    void onGetReplays(std::optional<std::vector<ReplayItem>> list);
    // A newest-first page arrived, already kept under the page it was asked for.
    void onGetNewReplays(int page, std::optional<std::vector<ReplayItem>> list);
    void onGetHotReplays(std::optional<std::vector<ReplayItem>> list);
    void refreshPageView();
    // Plays the downloaded file's bytes (as stored: gzip), or says the replay is broken.
    void playSingle(std::string_view stored, const std::string& cloudReplayName);
    void hide();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline InstanceSlot<ReplayCloudView> instance_;
    ReplayCloudSession::Pages& cache();
    void selectTab(int tab);
    void onDownloaded(const std::string& url, std::optional<std::string> bytes);
    void onSceneLoaded(const std::string& scene);
    void bindButtons();

    SimpleVList* _list = nullptr;
    UiButton* _newReplayBtn = nullptr;
    UiButton* _hotReplayBtn = nullptr;
    UiButton* _nextBtn = nullptr;
    UiButton* _prevBtn = nullptr;
    int _tempPage = 0;
    int _currentPage = 0;
    int _tab = kNewestTab;
    bool _hiding = false;
    bool _destroyed = false;
    bool _loadingShown = false;
    Tween _loadingFade;
};

}  // namespace brv
