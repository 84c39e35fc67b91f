#pragma once
// An entry screen of the career, "ui/league/LeagueCreateOrLoadView", with its three ways in:
// a new career (the introductory levels first), the slot screen in load mode, or the last used
// career straight into the hub, whose season and week its continue button shows. Every way
// slides the screen out first; its close goes back to the title scene.

#include <functional>

#include "engine/core/Component.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class LeagueCreateOrLoadView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueCreateOrLoadView";
    static constexpr const char* kContinueBtn = "Panel/continueBtn";
    static constexpr const char* kLoadBtn = "Panel/loadBtn";

    float hideDuration = 1.0f;  // s from the start of hiding to the next step

    static LeagueCreateOrLoadView* create();

    void onNew();
    void onLoad();
    void onContinue();
    void close();
    void hide(SlideDirection dir);
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;

private:
    // Slides out towards dir, then runs next and goes, hideDuration later.
    void leaveThen(SlideDirection dir, std::function<void()> next);

    bool _hiding = false;
};

}  // namespace brv
