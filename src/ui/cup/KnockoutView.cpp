/*
 * Builds the bracket by turning name-marked places in a template into live cells and feeding them
 * the cup's pairings. Marking the template comes first, because initAllRenders finds the places by
 * the delegates that markTemplate adds. start then loads the cup status, makes the cells and fills
 * them through refreshView. The map dic links the two halves: cells are filed there under a stage
 * key, and refreshView looks up the pairings under the same key. getRoundByStage turns that key
 * into a cup round for both the cells and the pairings, so the two agree.
 */
#include "ui/cup/KnockoutView.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupVO.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/cup/KnockOutViewZone.hpp"
#include "ui/cup/KnockoutRender.hpp"
#include "ui/cup/KnockoutRenderDelegate.hpp"
#include "ui/league/BoardFrame.hpp"
#include "ui/widgets/TText.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {
namespace {

constexpr int kFirstRoundOneLeg = 4;   // after three group rounds
constexpr int kFirstRoundTwoLegs = 7;  // after six
constexpr const char* kGeometry[] = {"x", "y", "width", "height"};
constexpr const char* kZonePrefix = "zone";
constexpr const char* kCellPrefix = "cell";

int firstKnockoutRound(const CupVO& cup) {
    return cup.homeAwayRound ? kFirstRoundTwoLegs : kFirstRoundOneLeg;
}
int legs(const CupVO& cup) { return cup.homeAwayRound ? 2 : 1; }

}  // namespace

KnockoutView* KnockoutView::create(int cupID) {
    auto* board = BoardFrame::open<KnockoutView>();
    // cupID is set only once open has returned, so code that runs during open cannot use it; start
    // is the first to read it.
    if (board) board->cupID = cupID;
    return board;
}

void KnockoutView::awake() {
    renderTemplate = RenderTemplate::of<KnockoutRender>(KnockoutRender::kTemplate);
    markTemplate(gameObject());
}

// The template names its halves "zone<n>" and its cell places "cell<k>".
void KnockoutView::markTemplate(GameObject& object) {
    const std::string& name = object.name();
    // A match at position 0 is a starts-with test, so a name with the prefix further in is not
    // taken.
    if (name.rfind(kZonePrefix, 0) == 0) {
        int zone = 0;
        const char* digits = name.data() + std::string_view(kZonePrefix).size();
        auto [end, error] = std::from_chars(digits, name.data() + name.size(), zone);
        // The whole rest of the name has to be a number: "zone2" gives zone 2, while "zone" and
        // "zone2b" get no component.
        if (error == std::errc() && end == name.data() + name.size())
            object.addComponent<KnockOutViewZone>()->zone = zone;
    } else if (name.rfind(kCellPrefix, 0) == 0) {
        object.addComponent<KnockoutRenderDelegate>();
    }
    for (size_t i = 0; i < object.childCount(); ++i) markTemplate(*object.child(i));
}

void KnockoutView::start() {
    // A missing status or missing cup info ends here with the empty text shown, so no cells are
    // made and dic stays empty.
    _cvo = CupSimulator::getCupStatusVO(cupID);
    if (!_cvo || !_cvo->info()) {
        log::warn("cup {} is not played this year: no bracket to show", cupID);
        if (GameObject* panel = UiPath::find(gameObject(), "Panel")) panel->setActive(false);
        if (GameObject* empty = UiPath::find(gameObject(), "emptyTxt")) empty->setActive(true);
        return;
    }
    if (GameObject* empty = UiPath::find(gameObject(), "emptyTxt")) empty->setActive(false);
    initAllRenders();
    refreshView();
}

// Drops each 'g' and parses what is left, which must be a number to its end. "g16" leaves "16" and
// gives 16; "g16b" leaves "16b", stops at the b and gives 0, as do an empty rest and a number too
// large for int.
int KnockoutView::stageKey(const std::string& name) {
    std::string digits;
    for (char c : name)
        if (c != 'g') digits += c;
    int key = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
    return error == std::errc() && end == digits.data() + digits.size() ? key : 0;
}

void KnockoutView::initAllRenders() {
    const CupVO* info = _cvo ? _cvo->info() : nullptr;
    if (!info) return;
    for (auto* marker : gameObject().getComponentsInChildren<KnockoutRenderDelegate>()) {
        GameObject& place = marker->gameObject();
        GameObject* stageObject = place.parent();
        if (!stageObject) continue;
        const int key = stageKey(stageObject->name());
        KnockoutRender* cell = makeCell(place);
        if (!cell) continue;
        // The zone comes from the nearest ancestor that carries one; a stage placed outside both
        // halves gets 0.
        auto* zone = stageObject->getComponentInParent<KnockOutViewZone>();
        cell->zone = zone ? zone->zone : 0;
        cell->stage = key;
        cell->cupID = cupID;
        cell->round = getRoundByStage(key, *info);
        // Appending in the order the markers are found is what pairs cell j with pairing j in
        // refreshView, so this order must be kept.
        dic[key].emplace_back(cell);
    }
}

// The new cell becomes a sibling of the marker, takes over its position and size, and sits
// directly after it in the child order. The marker is then hidden, not destroyed. Null means the
// template could not be instantiated, and the caller skips that place.
KnockoutRender* KnockoutView::makeCell(GameObject& marker) {
    GameObject* holder = marker.parent();
    GameObject* cell = UiElement::instantiate(renderTemplate.path, holder);
    if (!cell) return nullptr;
    renderTemplate.attach(*cell);
    auto* from = marker.getComponent<UiElement>();
    auto* to = cell->getComponent<UiElement>();
    if (from && to)
        for (const char* property : kGeometry) to->set(property, from->get(property));
    cell->setSiblingIndex(marker.siblingIndex() + 1);
    marker.setActive(false);
    return cell->getComponent<KnockoutRender>();
}

// Counts forward from the first knockout round, one or two rounds a stage. With 32 teams and
// single legs, stages 16, 8 and 4 give rounds 4, 5 and 6; with two legs they give 7, 9 and 11.
// With 16 teams the quarter-finals are the first knockout stage, so 8 gives 4 or 7. The
// third-place match is the last round but one, and a key not listed here, 0 included, gets the
// last round.
int KnockoutView::getRoundByStage(int stage, const CupVO& cup) {
    const int first = firstKnockoutRound(cup);
    const int quarter = cup.maxTeams == 16 ? first : first + legs(cup);
    switch (stage) {
        case 16:
            return first;
        case 8:
            return quarter;
        case 4:
            return quarter + legs(cup);
        case KnockoutRender::kThirdPlace:
            return cup.totalRounds() - 1;
        default:
            return cup.totalRounds();
    }
}

std::map<int, std::vector<EncounterVO>> KnockoutView::stageEncounters(const CupStatusVO& cup) {
    std::map<int, std::vector<EncounterVO>> stages;
    const CupVO* info = cup.info();
    if (!info) return stages;
    for (int stage : {16, 8, 4, KnockoutRender::kThirdPlace, KnockoutRender::kFinal}) {
        // A stage the cup does not play gets no entry, so its cells are later given empty data.
        if (stage == 16 && info->maxTeams == 16) continue;
        if (stage == KnockoutRender::kThirdPlace && !info->have3rdMatch) continue;
        auto list = CupEncounterUtil::getEncounterList(getRoundByStage(stage, *info), cup);
        // The sort is stable, so encounters with equal group keep the order in which
        // getEncounterList returned them.
        if (stage >= 4)
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a.group < b.group;  // the pairing key places the tie in the bracket
            });
        stages[stage] = std::move(list);
    }
    return stages;
}

// Makes no cells, only refills those in dic, so it can be called again when results change.
void KnockoutView::refreshView() {
    const CupVO* info = _cvo ? _cvo->info() : nullptr;
    if (!info) return;
    const bool big = info->maxTeams == 32;
    for (const char* path : {"Panel/zone1/g16", "Panel/zone2/g16", "Panel/lines"})
        if (GameObject* part = UiPath::find(gameObject(), path)) part->setActive(big);
    if (GameObject* lines = UiPath::find(gameObject(), "Panel/lines2")) lines->setActive(!big);
    if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel")) {
        panel->set("bigCup", big);
        panel->set("thirdPlace", info->have3rdMatch);
    }
    auto stages = stageEncounters(*_cvo);
    for (auto& [stage, cells] : dic) {
        // Indexing adds an empty list for a stage without pairings, so the loop below clears its
        // cells and needs no special case.
        const auto& list = stages[stage];
        for (size_t j = 0; j < cells.size(); ++j) {
            if (!cells[j]) continue;
            // Cells beyond the end of the list get an empty value: with 2 pairings for 4 cells,
            // cells 2 and 3 are emptied.
            cells[j]->setData(j < list.size() ? std::any(list[j]) : std::any());
        }
    }
}

void KnockoutView::close() {
    // A repeated call stops here, so the fade and the leave are started once.
    if (_closing) return;
    _closing = true;
    // The cells and their lines fade out together, so no line is left pointing at nothing.
    if (auto* panel = UiPath::get<UiElement>(gameObject(), "Panel"))
        UiTweens::fade(*this, *panel, 0.0f, kFadeOut);
    BoardFrame::leave(*this, {}, {});
}

}  // namespace brv
