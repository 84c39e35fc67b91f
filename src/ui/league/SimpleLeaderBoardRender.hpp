#pragma once
// One row of the short standings: place, crest and name, played, won, drawn, lost and points
// of a league or cup-group record; the player's side in its own colour, and the league's
// promotion and relegation places marked.

#include <glm/vec4.hpp>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class SimpleLeaderBoardRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/SimpleLeaderBoardRender";
    static constexpr glm::vec4 kMine{9.0f / 255.0f, 114.0f / 255.0f, 14.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kOther{3.0f / 255.0f, 51.0f / 255.0f, 37.0f / 255.0f, 1.0f};

    void refreshView() override;

protected:
    void awake() override;

private:
    void refreshViewForLeague();
    void refreshViewForCup();
    void fill(int place, int played, int side, int zone);
};

}  // namespace brv
