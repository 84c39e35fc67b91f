#pragma once
// The result of a challenge page, opened when its last life is lost: the page number in red
// ("levelFail") or green ("levelComplete"), up to three stars won by the lives left (stored as
// the page's stars when higher), and the ways on: back to the title screen, or the page again
// with full lives. Stars and the next and share buttons show only with lives left, which never
// holds when the referee opens it. A page that unlocks the league shows a green hint.

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class NextLevelView : public Component {
public:
    static constexpr const char* kTemplate = "ui/NextLevelView";
    static constexpr int kLeaguePage = 6;        // its unlocking opens the league
    static constexpr float kStarsDelay = 1.0f;   // seconds before the first star
    static constexpr float kStarSeconds = 0.3f;  // each star's grow and fade in
    static constexpr float kStarStartScale = 3.0f;
    static constexpr float kMenuDelay = 0.1f;
    static constexpr float kReplayDelay = 0.03f;

    static NextLevelView* create();
    // Stars for the lives left: none at 0, one for 1 or 2, two for 3 or 4, three from 5.
    static int getStar(int life);

    int star() const { return _star; }
    int page() const { return _page; }
    void refreshView();
    void onMenu();
    void onReplay();
    void hide();

protected:
    void start() override;

private:
    Routine showStar();
    int _star = 0;
    int _page = 0;
    bool _hidden = false;
};

}  // namespace brv
