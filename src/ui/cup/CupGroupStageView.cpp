/*
 * Lists the groups of one cup as a column of CupGroupRender tables. create sets the cup id, awake
 * prepares the list and start fills it, so the id has to be in place before start runs.
 */
#include "ui/cup/CupGroupStageView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupVO.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/cup/CupGroupRender.hpp"
#include "ui/league/BoardFrame.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

CupGroupStageView* CupGroupStageView::create(int cupID) {
    auto* board = BoardFrame::open<CupGroupStageView>(kTitle);
    if (board) board->cupID = cupID;
    return board;
}

void CupGroupStageView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/mask/list/Content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<CupGroupRender>(CupGroupRender::kTemplate);
        _list->rowsPerFrame = kGroupsPerFrame;
    }
}

void CupGroupStageView::start() {
    auto cup = CupSimulator::getCupStatusVO(cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    GameObject* empty = UiPath::find(gameObject(), "Panel/emptyTxt");
    // The notice for an empty board is set either way, so it does not depend on its state in the
    // template.
    if (empty) empty->setActive(!info);
    if (!info) {
        log::warn("cup {} is not played this year: no groups to show", cupID);
        return;
    }
    auto groups = std::make_shared<DataProvider>();
    // Every entry is the same cup id; a table finds its group by its position. Four groups give
    // four equal entries, drawn as groups 0 to 3.
    for (int g = 0; g < info->groupNumInGroupStage(); ++g) groups->emplace_back(cupID);
    if (_list) _list->setDataProvider(groups);
}

void CupGroupStageView::close() {
    // A repeated call while the board is leaving does nothing, so the exit starts once.
    if (_closing) return;
    _closing = true;
    BoardFrame::leave(*this, kTitle, kList);
}

}  // namespace brv
