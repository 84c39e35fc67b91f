/*
 * Shows one save slot and handles taps on it in two modes, load and save, which the
 * ChooseDataSlotView on the row's canvas sets. The row does no loading or saving itself: it hands
 * its slotDex to that view, and after a save it takes over the current career to redraw itself.
 */
#include "ui/league/DataSlotRender.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/league/ChooseDataSlotView.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

std::string DataSlotRender::roundLine(const LeagueStatusVO& career) {
    if (career.retired) return LM::getText("retired");
    // The round is held at the league's last one: round 39 in a league of 38 reads as 38. Without
    // a team status or a known league it is shown as it stands.
    int round = career.round;
    if (auto status = career.myTeamStatus())
        if (const LeagueVO* league =
                LeagueConfProxy::instance().getLeagueVOByIndex(status->leagueIndex))
            round = std::min(round, league->totalRounds);
    return LM::getText("roundAndSeasonInfo", career.season, round);
}

ChooseDataSlotView* DataSlotRender::owner() const {
    GameObject* canvas = UiCanvas::of(gameObject());
    return canvas ? canvas->getComponent<ChooseDataSlotView>() : nullptr;
}

void DataSlotRender::start() {
    if (ChooseDataSlotView* view = owner()) _isForLoad = view->isForLoad;
}

// Null both for a row without data and for one holding an empty pointer; either counts as an empty
// slot.
const LeagueStatusVO* DataSlotRender::career() const {
    const Career* held = dataAs<Career>();
    return held && *held ? held->get() : nullptr;
}

void DataSlotRender::refreshView() {
    ARender::refreshView();
    const LeagueStatusVO* vo = career();
    auto setText = [this](const char* path, const std::string& text) {
        if (auto* t = UiPath::get<UiText>(gameObject(), path)) t->setText(text);
    };
    // An empty slot clears its texts too, so nothing of an earlier career stays on the row.
    setText("nameTxt", vo ? vo->myPlayerName : "");
    setText("timeTxt", vo ? vo->date : "");
    setText("roundTxt", vo ? roundLine(*vo) : "");
    if (GameObject* icon = UiPath::find(gameObject(), "icon")) {
        icon->setActive(vo != nullptr);
        // The crest of the career's club in place of the slot number.
        if (auto* image = icon->getComponent<UiImage>(); image && vo)
            image->setSource("crests/" + std::to_string(vo->myTeam));
    }
    if (GameObject* note = UiPath::find(gameObject(), "noDataLabel")) note->setActive(!vo);
}

void DataSlotRender::onClickRender() {
    ARender::onClickRender();
    // Read again on each tap, since the view's mode may differ from the one seen at start.
    if (ChooseDataSlotView* view = owner()) _isForLoad = view->isForLoad;
    UiSound::play("selectSomething");
    if (!_isForLoad) {
        // An empty slot is written at once; a used one only after the player agrees to overwrite
        // it.
        if (!CookieForLeague::haveDataInSlot(slotDex)) {
            confirmSave();
        } else {
            Alert::create(
                LM::getText("saveAlert"), [this] { confirmSave(); }, [] {}, true);
        }
        return;
    }
    log::info("load data {}", slotDex);
    // A tap on an empty slot in load mode does nothing more.
    if (career()) confirmLoad();
}

void DataSlotRender::confirmLoad() {
    if (ChooseDataSlotView* view = owner()) view->onLoad(slotDex);
}

void DataSlotRender::confirmSave() {
    ChooseDataSlotView* view = owner();
    if (!view) return;
    view->onSave(slotDex);
    // Follows onSave, so that the row shows the career just handed over for saving.
    setData(Career(CookieForLeague::currentLeagueData()));
    refreshView();
}

}  // namespace brv
