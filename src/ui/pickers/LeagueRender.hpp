#pragma once
// A league by its name in a schedule's list; its data is the league index. A tap sends
// "onSelectLeague" with the index up to the screen.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class LeagueRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueRender";
    static constexpr const char* kMessage = "onSelectLeague";

    // The league index the row stands for.
    std::string index() const;

    void refreshView() override;
    void onClickRender() override;
};

}  // namespace brv
