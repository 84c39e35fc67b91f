/*
 * Fills the page list from the level table and turns a tapped row or a request to go back into a
 * delayed change of screen. awake wires the list, the row message and both back inputs, and start
 * then hands the list its rows. choosePage and onBack both go through leave, whose flag lets only
 * the first of them take effect.
 */
#include "ui/challenge/ChooseMissionView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "ui/challenge/MissionPageRender.hpp"
#include "ui/challenge/MissionPageVO.hpp"
#include "ui/start/StartPageView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

ChooseMissionView* ChooseMissionView::create() {
    return ScreenTemplate::open<ChooseMissionView>(kTemplate, PanelEntrance::None);
}

std::vector<int> ChooseMissionView::pages() {
    LevelManager& table = LevelManager::instance();
    std::vector<int> found;
    // Level numbers may leave gaps, so look one page past the last full one.
    const int last = table.maxLevels() / LevelData::kLevelsPerPage + 1;
    // The division rounds down, so the extra page also covers a partly filled last one. At, say,
    // 10 levels a page, 25 levels give last = 25 / 10 + 1 = 3, while 20 levels also give 3 and the
    // empty page 3 is dropped here.
    for (int page = 1; page <= last; ++page)
        if (!table.getDataByPage(page).empty()) found.push_back(page);
    return found;
}

void ChooseMissionView::awake() {
    onMessage("onChoosePage", [this](const std::any& arg) {
        // The payload must hold exactly an int, as MissionPageRender sends it; for another type
        // the cast gives null and the message is ignored.
        if (const int* page = std::any_cast<int>(&arg)) choosePage(*page);
    });
    if (GameObject* content = UiPath::find(gameObject(), "Panel/mask/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<MissionPageRender>(MissionPageRender::kTemplate);
    }
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onBack(); };
    bindButton(*this, "Panel/btnBg/backBtn", [this] {
        UiSound::click();
        onBack();
    });
}

void ChooseMissionView::start() {
    if (!_list) return;
    std::vector<MissionPageVO> rows;
    for (int page : pages()) rows.push_back({page});
    _list->setDataProvider(DataProviderUtil::getDataProvier(rows));
}

void ChooseMissionView::hideBtn() {
    if (GameObject* buttons = UiPath::find(gameObject(), "Panel/btnBg")) buttons->setActive(false);
}

void ChooseMissionView::leave() {
    _leaving = true;
    UiCanvas::setInput(&gameObject(), false);
    hideBtn();
    if (GameObject* list = UiPath::find(gameObject(), "Panel/mask")) list->setActive(false);
}

void ChooseMissionView::choosePage(int page) {
    if (_leaving) return;
    if (BlockCanvas* block = BlockCanvas::create()) block->show(kLeaveSeconds);
    leave();
    UiSound::click();
    // Captures the page number alone, so the callback does not depend on this view still existing
    // a second later.
    delayedCall(nullptr, kLeaveSeconds, [page] { StartChallengeCommand().excute(page); });
}

void ChooseMissionView::onBack() {
    if (_leaving) return;
    leave();
    // The handle is asked again when the delay ends: if the view has gone by then, the destroy is
    // skipped and the title screen still opens.
    Handle<GameObject> root(&gameObject());
    delayedCall(nullptr, kLeaveSeconds, [root] {
        if (GameObject* view = root.get()) Engine::current().destroy(view);
        StartPageView::create();
    });
}

}  // namespace brv
