/*
 * Fills three score rows from the career statistics and posts the tapped one to its leaderboard.
 * The actions pass through ready(), which either lets them continue or hands over to _wait and
 * drops the tap. submit() then raises the loading layer and posts the score. The answer arrives in
 * a callback that ends in onSubmitted() or, with the view gone, in the toast alone.
 */
#include "ui/league/SubmitScoreView.hpp"

#include <glm/vec4.hpp>

#include "base/log/Log.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "career/standings/TotalLeagueRecordInfo.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

SubmitScoreView* SubmitScoreView::create() {
    return ScreenTemplate::open<SubmitScoreView>(kTemplate, PanelEntrance::None);
}

void SubmitScoreView::scoreToast(bool success) {
    GameHint::create(LM::getText(success ? "scoreUploadSucess" : "scoreUploadFail"),
                     success ? kGreen : kRed);
}

std::string SubmitScoreView::marketValueText(int value) {
    // Widened before the minus sign is applied, because the lowest int has no positive counterpart
    // in int. The sign is put back on the last line, ahead of the currency mark.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to write are a multiple of three: 1250000 has
        // seven, so commas come at i = 1 (six left) and i = 4 (three left). Testing i > 0 keeps
        // 250000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return std::string(value < 0 ? "-" : "") + "€" + grouped;
}

void SubmitScoreView::awake() {
    bindButton(*this, "Panel/rows/goalBtn", &SubmitScoreView::showGoals);
    bindButton(*this, "Panel/rows/assistBtn", &SubmitScoreView::showAssists);
    bindButton(*this, "Panel/rows/valueBtn", &SubmitScoreView::showValue);
    bindButton(*this, "Panel/achievementBtn", &SubmitScoreView::showAchievements);
    bindButton(*this, "Panel/top/closeBtn", &SubmitScoreView::close);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void SubmitScoreView::start() {
    showLoading(false);
    TotalLeagueRecordInfo totals = StatisticsUtil::getTotalRecordInfo();
    const GameObject& root = gameObject();
    UiPath::setText(root, "Panel/rows/goalBtn/goalTxt", std::to_string(totals.goals));
    UiPath::setText(root, "Panel/rows/assistBtn/assistTxt", std::to_string(totals.assists));
    UiPath::setText(root, "Panel/rows/valueBtn/valueTxt",
                    marketValueText(StatisticsUtil::getMarketValue()));
}

void SubmitScoreView::onDestroy() {
    // The wait is stopped along with the view it was given, and the flag tells a late submit()
    // callback not to touch this view.
    _wait.stop();
    _destroyed = true;
}

bool SubmitScoreView::ready() {
    GPlayService* service = GPlayService::instance();
    if (!service) {
        log::warn("Google play service is not exists");
        return false;
    }
    if (service->isReady()) return true;
    _wait.ask(*service, *this);
    return false;
}

void SubmitScoreView::showGoals() {
    // The total is read again at the tap and not taken from the label, which start() wrote once.
    submit(GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS(),
           StatisticsUtil::getTotalRecordInfo().goals);
}

void SubmitScoreView::showAssists() {
    submit(GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS(),
           StatisticsUtil::getTotalRecordInfo().assists);
}

void SubmitScoreView::showValue() {
    submit(GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE(),
           StatisticsUtil::getMarketValue());
}

void SubmitScoreView::submit(const std::string& board, int score) {
    if (!ready()) return;
    UiSound::click();
    showLoading(true);
    // The answer may come after the screen is closed, so the callback holds a handle and not a
    // bare this, and keeps its own copy of the board id.
    Handle<SubmitScoreView> self(this);
    GPlayService::instance()->SubmitScore(board, score, [self, board](bool success) {
        if (SubmitScoreView* view = self.get(); view && !view->_destroyed) {
            view->onSubmitted(board, success);
        } else {
            scoreToast(success);  // the screen has gone, but the player still learns the outcome
        }
    });
}

void SubmitScoreView::onSubmitted(const std::string& board, bool success) {
    // The service is looked up afresh, as time has passed since the post. The board opens whether
    // or not the post succeeded; the toast tells which it was.
    if (GPlayService* service = GPlayService::instance()) service->ShowLeaderBoard(board);
    showLoading(false);
    scoreToast(success);
}

void SubmitScoreView::showAchievements() {
    if (!ready()) return;
    UiSound::click();
    AchievementUtil::show();
}

void SubmitScoreView::close() {
    if (_destroyed) return;
    engine().destroy(&gameObject());
    UiSound::click();
}

void SubmitScoreView::showLoading(bool on) { UiPath::show(gameObject(), kLoading, on); }

}  // namespace brv
