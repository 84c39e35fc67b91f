/*
 * Gives each UiImage child a picture by its place among the images, so a child without one uses up
 * no mark.
 */
#include "ui/league/DifficultyBar.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"

namespace brv {

void DifficultyBar::setDifficulty(int value) {
    int index = 0;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        auto* image = gameObject().child(i)->getComponent<UiImage>();
        if (!image) continue;
        image->setSource(index < value ? good : bad);
        ++index;
    }
}

}  // namespace brv
