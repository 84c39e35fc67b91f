#pragma once
// One cup of a history page (its data a CupHistoryVO): the cup and the side that played it, the
// placing reached, the player's goals and assists with his ranks among the cup's scorers and
// assisters, and the cup's trophy, bright for a cup won and greyed otherwise.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class CupHistoryRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/CupHistoryRender";

    void refreshView() override;

protected:
    void awake() override;
};

}  // namespace brv
