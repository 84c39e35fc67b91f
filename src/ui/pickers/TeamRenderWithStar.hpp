#pragma once
// A club in a picker: its crest, its name with its place in its league's table, its rating in
// stars, and the player level it asks for (green when reached, red when not). A club out of
// reach shakes its requirement with the error sound; one within reach asks to confirm first.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class TeamRenderWithStar : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/TeamRenderWithStar";
    static constexpr float kShakeTime = 0.5f;  // s
    static constexpr float kShakeStrength = 8.0f;
    static constexpr int kShakeVibrato = 40;
    static constexpr float kShakeRandomness = 90.0f;
    static constexpr float kErrorVolume = 0.85f;

    glm::vec4 goodColor{0.18f, 0.835f, 0.451f, 1.0f};  // the theme's "won"
    glm::vec4 badColor{1.0f, 0.353f, 0.373f, 1.0f};    // the theme's "lost"

    const TeamVO* team() const;
    // The club can be signed for at the player's level.
    bool withinReach() const;

    void refreshView() override;
    void onClickRender() override;
    // Reports the club to the picker above.
    void confirmChoose();

protected:
    void awake() override;
    void start() override;
    void onSetData() override { refreshView(); }

private:
    glm::vec2 _txtOrgPos{0.0f};
    Tween _shake;
};

}  // namespace brv
