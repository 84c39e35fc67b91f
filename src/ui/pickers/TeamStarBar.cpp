/*
 * Turns a rating into star pictures and sets them on the child images in order.
 */
#include "ui/pickers/TeamStarBar.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv {

const std::string& TeamStarBar::starPicture(int i, int rating) const {
    rating = std::clamp(rating, 0, kMaxRating);
    // Rating 7: stars 0 to 2 are full (7 / 2 = 3), star 3 is half (8 / 2 = 4), star 4 is empty.
    if (i < rating / 2) return fullStar;
    if (i < (rating + 1) / 2) return halfStar;
    return emptyStar;
}

void TeamStarBar::setStar(int rating) {
    _star = std::clamp(rating, 0, kMaxRating);
    int i = 0;
    for (size_t c = 0; c < gameObject().childCount() && i < kStars; ++c) {
        if (auto* image = gameObject().child(c)->getComponent<UiImage>())
            image->setSource(starPicture(i++, _star));
    }
}

}  // namespace brv
