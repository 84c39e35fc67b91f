#pragma once
// A league in the league-and-club picker: a header with the nation's flag, the league's name and
// an arrow, which opens (arrow turned down) and closes the league's clubs below it. Opening one
// league closes the others.

#include "data/tables/league/LeagueVO.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class SimpleVList;

class LeageueWithTeamRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeageueWithTeamRender";
    static constexpr float kArrowTurn = 0.35f;  // s
    static constexpr float kOpenArrow = 90.0f;  // degrees clockwise on screen: pointing down

    const LeagueVO* league() const { return dataAs<LeagueVO>(); }
    bool teamsShown() const { return _showTeams; }

    void refreshView() override;
    void onClickRender() override;
    void showTeams();
    void hideTeams();
    // The league's clubs into the list below the header, in the career's order.
    void setTeams();
    void showLeague();
    void hideLeague();

protected:
    void awake() override;

private:
    void turnArrow(float degrees);

    Handle<SimpleVList> _teams;
    bool _showTeams = false;
    Tween _arrow;
};

}  // namespace brv
