/*
 * Draws one cup record as a row of texts and a tinted trophy. The record holds ids and numbers, so
 * refreshView looks up the names of cup, team and placing on each redraw.
 */
#include "ui/league/CupHistoryRender.hpp"

#include <glm/vec4.hpp>

#include "career/cups/CupSimulator.hpp"
#include "data/save/CupHistoryVO.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/LeagueHistoryRender.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kWon{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNotWon{0.5f, 0.5f, 0.5f, 1.0f};

void setText(const GameObject& row, const char* path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(row, path)) label->setText(text);
}

}  // namespace

void CupHistoryRender::awake() {
    ARender::awake();
    // The row is for reading only; set after the base awake, so this value is the one that stands.
    canClick = false;
}

void CupHistoryRender::refreshView() {
    ARender::refreshView();
    const auto* cup = dataAs<CupHistoryVO>();
    if (!cup) return;
    const GameObject& row = gameObject();
    // A cup id missing from the table leaves the name empty, and the line then starts with " - "
    // before the team.
    const CupVO* info = CupConfProxy::instance().getCupVO(cup->cupID);
    setText(row, "nameTxt",
            (info ? info->name : std::string()) + " - " + MatchDayInfo::teamName(cup->team));
    setText(row, "orderTxt", LM::getText("rank_", CupSimulator::getOrderName(cup->order)));
    setText(row, "goalTxt", LM::getText("goal") + ": " + std::to_string(cup->playerGoals));
    setText(row, "assistTxt", LM::getText("assist") + ": " + std::to_string(cup->playerAssists));
    setText(row, "goalOrderTxt",
            LM::getText("rank_", LeagueHistoryRender::placeText(cup->goalOrder)));
    setText(row, "assistOrderTxt",
            LM::getText("rank_", LeagueHistoryRender::placeText(cup->assistOrder)));
    if (auto* icon = UiPath::get<UiImage>(row, "icon")) {
        icon->setSource("trophies/cup" + std::to_string(cup->cupID));
        // Coloured in both cases, so a redraw with another cup does not keep the former tint.
        icon->setColor(cup->order == CupSimulator::kChampion ? kWon : kNotWon);
    }
}

}  // namespace brv
