/*
 * Draws one group table of a cup from the cup id, with the row's place in the list as the group
 * index. awake equips the template's team lines once; refreshView looks up the cup and its group
 * and has fillTeam write each line. Each line also carries a CupGroupSubRender, which holds the
 * team and finds the cup id through its parents when tapped.
 */
#include "ui/cup/CupGroupRender.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"

namespace brv {
namespace {

std::string rowPath(int row) { return "Panel/t" + std::to_string(row); }

}  // namespace

int CupGroupRender::played(const CupStatusVO& cup) {
    const CupVO* info = cup.info();
    int groupRounds = info ? info->totalRoundsInGroupStage() : 0;
    // The round before the current one is the last that counts, capped at the length of the group
    // stage. With 6 group rounds, cup round 1 gives 0, round 4 gives 3 and round 9 gives min(8, 6)
    // = 6. Without cup info the cap is 0, and so is the result.
    return std::max(0, std::min(cup.round - 1, groupRounds));
}

void CupGroupRender::awake() {
    ARender::awake();
    canClick = false;  // its team rows take the taps
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
    for (int row = 0; row < kTeams; ++row)
        if (GameObject* team = UiPath::find(gameObject(), rowPath(row)))
            team->addComponent<CupGroupSubRender>();
}

void CupGroupRender::refreshView() {
    ARender::refreshView();
    const int* cupID = dataAs<int>();
    // With no data or no such cup the refresh stops here and leaves the lines as they were.
    auto cup = cupID ? CupSimulator::getCupStatusVO(*cupID) : nullptr;
    if (!cup) return;
    // Each table of the board gets the same cup id as data, so the position in the list is what
    // tells the groups apart. An index outside the known names leaves the letter empty.
    const int group = renderOrder;
    const std::string letter =
        group >= 0 && group < static_cast<int>(CupSimulator::teamGroupNames.size())
            ? CupSimulator::teamGroupNames[static_cast<size_t>(group)]
            : std::string();
    if (auto* heading = UiPath::get<UiText>(gameObject(), "Panel/title/Text"))
        heading->setText(LM::getText("group_", {letter}));
    auto teams = CupSimulator::getGroupStageTeams(group, *cup, true);
    const int side = CupSimulator::getMyTeamByCup(*cup);
    for (int row = 0; row < kTeams; ++row) {
        GameObject* line = UiPath::find(gameObject(), rowPath(row));
        // A line with no team behind it is switched off, so a group of fewer than four teams, or
        // one with a null entry, needs no other handling.
        bool filled = row < static_cast<int>(teams.size()) && teams[static_cast<size_t>(row)];
        if (line) line->setActive(filled);
        if (filled) fillTeam(row, *teams[static_cast<size_t>(row)], *cup, side);
    }
}

void CupGroupRender::fillTeam(int row, const TeamStatusVO& team, const CupStatusVO& cup, int side) {
    GameObject* line = UiPath::find(gameObject(), rowPath(row));
    if (!line) return;
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team.id);
    // A team missing from the table counts as a club here: its name is blank and the crest is
    // shown instead of the flag.
    const bool national = vo && vo->isNationalTeam();
    if (auto* name = UiPath::get<UiText>(*line, "info/Panel/nameTxt"))
        name->setText(vo ? NationNames::ofTeam(*vo) : std::string());
    if (GameObject* flag = UiPath::find(*line, "info/Panel/flag")) {
        flag->setActive(national);
        const NationVO* nation =
            vo ? NationConfProxy::instance().getNationByID(vo->nationID) : nullptr;
        // The flag keeps its present picture when the nation is not found.
        if (auto* image = flag->getComponent<UiImage>(); image && nation)
            image->setSource(nation->icon());
    }
    // Clubs carry their crest where a nation carries its flag.
    if (GameObject* crest = UiPath::find(*line, "info/Panel/crest")) {
        crest->setActive(!national);
        if (auto* image = crest->getComponent<UiImage>())
            image->setSource(MatchDayInfo::crest(team.id));
    }
    if (auto* layout = UiPath::get<UiElement>(*line, "info/Panel")) {
        layout->set("centred", !national);
        layout->set("leftPadding", national ? static_cast<double>(kFlagPadding) : 0.0);
    }
    struct Cell {
        const char* path;
        int value;
    };
    // The played figure comes from the cup's round, not from the team's own results, so it is the
    // same on every line of the table.
    const Cell cells[] = {{"ptsTxt", team.points()}, {"pTxt", played(cup)}, {"wTxt", team.win},
                          {"dTxt", team.draw},       {"lTxt", team.lose},   {"gfTxt", team.goals},
                          {"gaTxt", team.beGoals}};
    for (const Cell& cell : cells)
        if (auto* label = UiPath::get<UiText>(*line, cell.path))
            label->setText(std::to_string(cell.value));
    // Both colours are written, so a line that held the player's side before a refresh goes back
    // to plain when another team takes its place.
    if (auto* image = line->getComponent<UiImage>())
        image->setColor(team.id == side ? kMine : kOther);
    if (auto* element = line->getComponent<UiElement>()) element->set("mine", team.id == side);
    if (auto* sub = line->getComponent<CupGroupSubRender>()) {
        // The row's tap handler reads this back as a shared pointer to a const TeamVO, so the two
        // must keep the same type.
        if (vo) sub->setData(vo);
    }
}

void CupGroupSubRender::onClickRender() {
    ARender::onClickRender();
    const auto* team = dataAs<std::shared_ptr<const TeamVO>>();
    // The line sits at "Panel/t<row>", so its parent is the panel and the one above that is the
    // card with CupGroupRender. Moving the lines to another depth in the template would break this
    // lookup, and taps would then do nothing.
    GameObject* table = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    const auto* group = table ? table->getComponent<CupGroupRender>() : nullptr;
    const int* cupID = group ? group->dataAs<int>() : nullptr;
    if (!team || !*team || !cupID) return;
    TeamInfoView::create((*team)->id, std::string(), *cupID);
}

}  // namespace brv
