#pragma once
// The club picker "ui/league/ChooseTeamView": a plain list of the given clubs. A tap on one
// hands its id as text to the callback and zooms the picker out; cancel (or the back key)
// closes it with no call.

#include <functional>
#include <string>
#include <vector>

#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/pickers/IChooseLeagueOrTeam.hpp"

namespace brv {

class SimpleVList;

class ChooseTeamView : public Component, public IChooseLeagueOrTeam {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseTeamView";

    std::function<void(const std::string&)> callBack;
    std::vector<TeamsConfigProxy::TeamPtr> teams;

    static ChooseTeamView* create(std::function<void(const std::string&)> callBack,
                                  std::vector<TeamsConfigProxy::TeamPtr> teams);

    void onSelectTeamOrLeague(const std::string& value) override;
    void close();
    void onCancel() { close(); }

protected:
    void awake() override;
    void start() override;

private:
    Handle<SimpleVList> _list;
    bool _leaving = false;
};

}  // namespace brv
