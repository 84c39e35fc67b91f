#pragma once
// The league-and-club picker "ui/league/ChooseLeagueAndTeamView": every league of the career's
// world as a row that opens to its clubs (one open at a time). Choosing a club, or closing,
// zooms the picker out and hands the club id as text (empty without a choice) to the callback.

#include <functional>
#include <string>

#include "data/tables/league/LeagueVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/pickers/IChooseLeagueOrTeam.hpp"

namespace brv {

class SimpleVList;
class LeageueWithTeamRender;

class ChooseLeagueAndTeamView : public Component, public IChooseLeagueOrTeam {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseLeagueAndTeamView";
    // League rows built a frame: those the tallest card shows at once, the rest below the fold
    // following while it zooms in.
    static constexpr size_t kRowsPerFrame = 8;

    std::function<void(const std::string&)> callBack;
    // Which leagues are listed; every one by default.
    std::function<bool(const LeagueVO&)> leagueFilter = [](const LeagueVO&) { return true; };

    static ChooseLeagueAndTeamView* create(std::function<void(const std::string&)> callBack);

    // The career's leagues in the order of its records, as the filter allows.
    void refreshLeagues();
    // A league row has opened: the others close.
    void onChooseLeague(LeageueWithTeamRender& render);
    void onSelectTeamOrLeague(const std::string& value) override;
    void onClose();
    bool leaving() const { return _leaving; }

protected:
    void awake() override;
    void start() override { refreshLeagues(); }
    void onDestroy() override { callBack = nullptr; }

private:
    Handle<SimpleVList> _list;
    std::string _selectedValue;
    bool _leaving = false;
};

}  // namespace brv
