#pragma once
// One scorer row of the highlights: its data is a PlayerGoalAndAssitData. It shows the team's
// crest and name with the player's goals and assists; the user's own row is lit.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct PlayerGoalAndAssitData;

class PlayerHighLightsRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/PlayerHighLightsRender";

    const PlayerGoalAndAssitData* player() const;
    // The row's text: the team's name, three blanks and the figures of the player.
    static std::string textOf(const PlayerGoalAndAssitData& data);

    void refreshView() override;
};

}  // namespace brv
