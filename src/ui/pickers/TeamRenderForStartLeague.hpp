#pragma once
// A club in a schedule's list of clubs: its crest and name. A tap sends "onSelectTeam" with the
// club up to the screen; the selected row fades in its highlight.

#include "engine/tween/Tweens.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class TeamRenderForStartLeague : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/TeamRenderForStartLeague";
    static constexpr float kHighlightFade = 1.0f;  // s
    static constexpr const char* kMessage = "onSelectTeam";

    TeamRenderForStartLeague() { needUpdateSelectRender = true; }

    void refreshView() override;
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;

private:
    Tween _fade;
};

}  // namespace brv
