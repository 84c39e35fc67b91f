/*
 * Fills a highlight row from its replay data and, on a tap, opens the kick scene to play it.
 * refreshView decides through canClick whether the row can be tapped, and onClickRender clears it
 * before the delayed goKickScene. That last step hands the recording over in statics, which
 * outlive the scene change.
 */
#include "ui/league/HighLightRender.hpp"

#include "data/match/LeagueReplayData.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/ReplayManager.hpp"
#include "ui/league/HighLightsView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv {
namespace {

const char* statusKey(int status) {
    if (status == LeagueReplayData::kMiss) return "miss";
    // Whatever is neither a miss nor a goal reads as an assist; statusIcon must choose the same
    // way.
    return status == LeagueReplayData::kGoal ? "goal" : "assist";
}

const char* statusIcon(int status) {
    if (status == LeagueReplayData::kMiss) return "icons/close";
    return status == LeagueReplayData::kGoal ? "icons/goal" : "icons/assist";
}

void setText(const GameObject& row, std::string_view child, const std::string& text) {
    if (GameObject* object = row.find(child))
        if (auto* label = object->getComponent<UiText>()) label->setText(text);
}

}  // namespace

const LeagueReplayData* HighLightRender::replay() const { return dataAs<LeagueReplayData>(); }

void HighLightRender::refreshView() {
    ARender::refreshView();
    const LeagueReplayData* data = replay();
    // A row without data is left as the base class drew it.
    if (!data) return;
    // An attempt whose recording failed keeps its outcome but has no minute and nothing to play.
    canClick = data->replay != nullptr;
    // Minute 37 reads "37'"; without a recording it is a dash.
    setText(gameObject(), "timeTxt",
            data->replay ? std::to_string(data->replay->time) + "'" : std::string("-"));
    setText(gameObject(), "statusTxt", LM::getText(statusKey(data->status)));
    if (GameObject* icon = gameObject().find("icon"))
        if (auto* image = icon->getComponent<UiImage>()) image->setSource(statusIcon(data->status));
    if (auto* element = gameObject().getComponent<UiElement>()) {
        element->set("status", data->status);
        element->set("playable", canClick);
    }
}

void HighLightRender::onClickRender() {
    if (!canClick) return;
    ARender::onClickRender();
    canClick = false;  // one replay at a time
    StageLoading::create("");
    delayedCall(this, kLoadDelay, [this] { goKickScene(); });
}

void HighLightRender::goKickScene() {
    if (HighLightsView* view = HighLightsView::instance()) view->leaveForReplay();
    // Set before loadScene, so the kick scene finds the recording and the replay flag in place.
    if (const LeagueReplayData* data = replay()) ReplayManager::data = data->replay;
    GameSession::isReplay = true;
    engine().loadScene("KickScene");
}

}  // namespace brv
