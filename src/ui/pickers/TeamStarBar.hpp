#pragma once
// A club's rating as five stars: the rating runs 0..10, two points a star, so an odd rating
// ends on a half star. The component sits on the object whose children are the five images.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class TeamStarBar : public Component {
public:
    static constexpr int kStars = 5;
    static constexpr int kMaxRating = 2 * kStars;

    std::string fullStar = "icons/star";
    std::string halfStar = "icons/star_half";
    std::string emptyStar = "icons/star_empty";

    // Limits the rating to 0..10 and redraws the stars.
    void setStar(int rating);
    int star() const { return _star; }
    // The picture of star i (from 0) at that rating.
    const std::string& starPicture(int i, int rating) const;

private:
    int _star = 0;
};

}  // namespace brv
