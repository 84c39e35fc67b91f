#pragma once
// One entry of a scorer or assister board: the place, the team, the player's name and his
// goals (or assists). The user's own entry carries its own marker and is lit as his.

#include <string>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct PlayerScoreVO;

class LeagueScorerRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueScorerRender";
    static constexpr const char* kMarker = "Panel/marker";

    std::string enabledSprite = "icons/rank_me";
    std::string disabledSprite = "icons/rank_other";

    void refreshView() override;

    // The entry shown: a scorer, or the scorer part of an assister.
    const PlayerScoreVO* entry() const;
    // Goals, or assists for an assister entry.
    int count() const;

protected:
    void awake() override;

private:
    void setText(const char* path, const std::string& text);
};

}  // namespace brv
