/*
 * Shows a single board: its title, and either the best score handed to create or a note that there
 * is none. create stores the board id and the score on the new view, and start turns them into
 * text through titleKey and scoreText, which are static and depend only on their arguments and the
 * board settings. The score is not read again while the screen is open.
 */
#include "ui/gameservices/LocalLeaderboardView.hpp"

#include <limits>

#include "data/text/LM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/SubmitScoreView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

InstanceSlot<LocalLeaderboardView> g_instance("LocalLeaderboardView");

}  // namespace

LocalLeaderboardView* LocalLeaderboardView::create(const std::string& board,
                                                   std::optional<int64_t> best) {
    if (g_instance) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<LocalLeaderboardView>();
    view->_board = board;
    view->_best = best;
    return view;
}

// The ids come from settings at run time, so they are compared in turn and the first match wins.
// An id that matches none of the four gets the arcade title.
std::string LocalLeaderboardView::titleKey(const std::string& board) {
    if (board == GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS()) return "boardGoals";
    if (board == GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS()) return "boardAssists";
    if (board == GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE()) return "boardValue";
    if (board == GPlayService::LEADERBOARD_ID_FOR_COIN_KICK()) return "coinKickTitle";
    return "arcadeLeaderboard";
}

std::string LocalLeaderboardView::scoreText(const std::string& board, int64_t score) {
    bool money = board == GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE();
    // The market value text takes an int, so the range is checked before the cast. A value of
    // 3000000000 is above the int maximum of 2147483647 and is shown as plain digits instead of
    // being cut to a wrong number.
    if (!money || score > std::numeric_limits<int>::max() ||
        score < std::numeric_limits<int>::min())
        return std::to_string(score);
    return SubmitScoreView::marketValueText(static_cast<int>(score));
}

void LocalLeaderboardView::awake() {
    g_instance.set(this);
    bindButton(*this, "Panel/closeBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void LocalLeaderboardView::start() {
    const GameObject& root = gameObject();
    UiPath::setText(root, "Panel/titleTxt", LM::getText(titleKey(_board)));
    // Whether a score exists decides this, not its size: a best of 0 still shows the score part.
    UiPath::show(root, "Panel/best", _best.has_value());
    UiPath::show(root, "Panel/emptyTxt", !_best.has_value());
    if (_best) UiPath::setText(root, "Panel/best/scoreTxt", scoreText(_board, *_best));
}

void LocalLeaderboardView::onDestroy() { g_instance.clearIf(this); }

void LocalLeaderboardView::close() { UIZoomEffect::closeOnce(gameObject(), _closing); }

}  // namespace brv
