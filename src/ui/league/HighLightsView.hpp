#pragma once
// The highlights of the running match "ui/league/HighLightsView", opened from the match
// screen: the replays of the player's own moments (minute and outcome; a tap plays one in the
// kick scene) and, behind a button, every scorer and assister of both teams. The screen waits
// over the kick scene while a replay plays and shows again when the match comes back.

#include <array>
#include <vector>

#include "data/match/LeagueReplayData.hpp"
#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class SimpleVList;
class UiElement;
class UiImage;

class HighLightsView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/HighLightsView";
    static constexpr const char* kReplayList = "Panel/mask/list";
    static constexpr const char* kScorerList = "Panel/top/list";
    static constexpr const char* kMatchScene = "LeagueScene";
    static constexpr float kResizeTime = 0.5f;  // s

    // Heights in points of the replay area, the scorer area and the panel, which is kChrome
    // taller than the two (title, button, gaps). A screen too short for the expanded panel
    // draws both areas smaller by the same factor.
    struct Layout {
        float replays;
        float scorers;
        float panel;
    };
    static constexpr float kChrome = 268.0f;
    static constexpr Layout kCollapsed{700.0f, 0.0f, kChrome + 700.0f};
    static constexpr Layout kExpanded{480.0f, 420.0f, kChrome + 900.0f};

    // Null while one is open.
    static HighLightsView* create(std::vector<LeagueReplayData> replays, MatchResult result);
    static HighLightsView* instance() { return instance_.get(); }

    void close();
    // Expands or collapses the scorer list.
    void showPlayerView();
    void onSceneLoaded(const std::string& scene);
    // Waits for the replay over the kick scene: hidden there, kept across the load.
    void leaveForReplay();

    bool isExpanded() const { return _isExpanded; }
    // The heights now, for the layout's three areas.
    Layout currentLayout() const;

    std::vector<LeagueReplayData> replays;
    MatchResult result;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void resizeTo(const Layout& layout);
    void resize(UiElement* area, float height);
    void setCanvasEnabled(bool on);
    float fit() const;

    static inline InstanceSlot<HighLightsView> instance_;
    UiImage* _backImg = nullptr;
    UiElement* _panelImg = nullptr;
    UiElement* _topScroll = nullptr;
    UiElement* _botScroll = nullptr;
    SimpleVList* _topVList = nullptr;
    SimpleVList* _replayList = nullptr;
    bool _isExpanded = false;
    bool _closing = false;
};

}  // namespace brv
