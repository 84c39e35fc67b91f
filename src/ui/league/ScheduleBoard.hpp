#pragma once
// What the league and the cup schedule boards share: the fixtures of one team of the
// competition as rows, a header naming the team, a button that opens the club picker over the
// competition's teams, and the change to another team, which takes the old rows out and brings
// the new ones in. Team rows that send "onSelectTeam" up to the board do the same as a choice
// in the picker.

#include <memory>
#include <string>
#include <vector>

#include "career/standings/ScheduleVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class ChooseTeamView;
class SimpleVList;

class ScheduleBoard : public ALeagueLeaderBoard {
public:
    static constexpr const char* kTeamButton = "top/teamBtn";

    // Opens the club picker over the competition's teams, unless it is open; its choice is
    // shown in place.
    void toggleTeamList();
    // Shows that team's fixtures, taking the shown rows out first.
    void onSelectTeam(const TeamVO& teamVO);
    // Fills the list with the shown team's fixtures and names it in the header.
    void refreshTeam();
    void refreshTeamName();
    void close() override;

    bool closing() const { return _closing; }

protected:
    // The board B on a new copy of its template, with the header's slide; null when the
    // template cannot be built.
    template <class B>
    static B* open(const char* templatePath) {
        GameObject* root = UiElement::instantiate(templatePath);
        if (!root) return nullptr;
        prepare(*root);
        return root->addComponent<B>();
    }

    void awake() override;
    // The shown team's fixtures in this competition.
    virtual std::vector<ScheduleVO> schedule() const = 0;
    // Every team of the competition, in its stored order.
    virtual TeamsConfigProxy::TeamList teams() const = 0;

private:
    static void prepare(GameObject& root);

    Handle<SimpleVList> _list;
    Handle<ChooseTeamView> _picker;  // open over the board
    bool _closing = false;
};

}  // namespace brv
