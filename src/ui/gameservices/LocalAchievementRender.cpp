/*
 * Fills one row from its LocalAchievementRow: the key's suffix selects the name and description
 * texts, the key itself the picture and target. awake turns off clicking, so the row is for
 * display only.
 */
#include "ui/gameservices/LocalAchievementRender.hpp"

#include <algorithm>
#include <string>

#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/gameservices/LocalAchievementRow.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

void LocalAchievementRender::awake() {
    ARender::awake();
    canClick = false;
}

void LocalAchievementRender::refreshView() {
    ARender::refreshView();
    const auto* row = dataAs<LocalAchievementRow>();
    // Data that is missing or of another type leaves the row's own parts untouched.
    if (!row) return;
    const GameObject& root = gameObject();
    std::string suffix(AchievementIDS::suffix(row->key));
    UiPath::setText(root, "Panel/nameTxt", LM::getText("achName_" + suffix));
    UiPath::setText(root, "Panel/descTxt", LM::getText("achDesc_" + suffix));
    if (auto* icon = UiPath::get<UiImage>(root, "Panel/icon"))
        icon->setSource(LocalAchievementRow::picture(row->key));
    auto* panel = UiPath::get<UiElement>(root, "Panel");
    if (panel) panel->set("unlocked", row->unlocked());

    std::optional<int> target = AchievementIDS::target(row->key);
    // Progress shows only for an achievement that has a target and is still locked.
    UiPath::show(root, "Panel/progress", target.has_value() && !row->unlocked());
    if (!target) return;
    // Capped at the target: 620 goals toward 500 read "500 / 500".
    int done = std::min(AchievementIDS::progress(row->key), *target);
    // The count is the game's own; the bar follows what the services were told.
    UiPath::setText(root, "Panel/progress/countTxt",
                    std::to_string(done) + " / " + std::to_string(*target));
    // The percentage becomes a fraction held within 0 and 1, so 40 gives 0.4 and 130 gives a full
    // bar.
    if (auto* bar = UiPath::get<UiSlider>(root, "Panel/progress/bar"))
        bar->setValue(static_cast<float>(std::clamp(row->percent / 100.0, 0.0, 1.0)));
}

}  // namespace brv
