#pragma once
// A league or a cup in the league-or-cup picker: its flag or trophy and its name, marked when the
// player's side takes part. A cup not held this season is dimmed, and a tap on it says when it
// is next played instead of choosing it.

#include <optional>

#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class CupOrLeagueRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/CupOrLeagueRender";
    static constexpr float kDimAlpha = 180.0f / 255.0f;  // a cup not held this season

    const LeagueVO* league() const { return dataAs<LeagueVO>(); }
    const CupVO* cup() const { return dataAs<CupVO>(); }
    // The row's cup is held in the career's current year.
    bool isCupEnable() const;
    // The first year from the career's current one in which the cup is held; none when it is
    // never held again.
    std::optional<int> nextCupYear() const;

    void refreshView() override;
    void onClickRender() override;

protected:
    void start() override;

private:
    void showJoined(bool on);
    void markChosen();
};

}  // namespace brv
