#pragma once
// The league-or-cup picker "ui/league/ChooseCupOrLeagueView": two tabs, every league and every
// cup of the tables. A league hands (its index, 0) to the callback, a cup held this season
// ("", its id); a cup not held this season only says when it is next played.

#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class SimpleVList;

class ChooseCupOrLeagueView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseCupOrLeagueView";
    static constexpr int kLeagues = 0;
    static constexpr int kCups = 1;
    // Rows built a frame: the nine that fill the tallest card, so that the card, whose height
    // follows its rows, has its full height from the first frame, on opening and on a change of
    // tab alike; the leagues below the fold follow while it zooms in. Every cup fits in the
    // first frame.
    static constexpr size_t kRowsPerFrame = 9;

    glm::vec4 activeColor{0.616f, 0.706f, 0.816f, 1.0f};  // a tab that can be switched to
    glm::vec4 inactiveColor{1.0f, 1.0f, 1.0f, 1.0f};      // the tab shown
    std::function<void(const std::string&, int)> callBack;
    int tabIndex = kLeagues;

    static ChooseCupOrLeagueView* create(std::function<void(const std::string&, int)> callBack,
                                         int tabIndex);

    void onSwitchTab(int tab);
    void refreshView();
    void onSelectLeague(const std::string& leagueIndex);
    void onSelectCup(int cupID);
    void close();
    void onCancel() { close(); }

protected:
    void awake() override;
    void start() override { onSwitchTab(tabIndex); }

private:
    void markTab(const char* path, bool shown);

    Handle<SimpleVList> _list;
    bool _leaving = false;
};

}  // namespace brv
