/*
 * Gives the hints their shared step lookup, removal and text display.
 */
#include "kick/tutorial/TutoLevel.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LevelData.hpp"

namespace brv::TutoLevel {

int step() {
    const LevelData* level = ACam::levelData();
    return level ? level->tuto : 0;
}

void removeHint(Component& hint) {
    // A hint can ask for removal again in a later update; the second request ends here.
    if (hint.destroying()) return;
    // Routines and updates stop first, so neither works on a hint already given up.
    hint.stopAllRoutines();
    hint.setEnabled(false);
    hint.engine().destroy(&hint.gameObject());
}

void showText(GameObject& hint, const std::string& path, const std::string& key) {
    GameObject* label = hint.find(path);
    // A missing label is ignored, and one without a UiText is still switched on.
    if (!label) return;
    label->setActive(true);
    if (auto* text = label->getComponent<UiText>()) text->setText(LM::getText(key));
}

}  // namespace brv::TutoLevel
