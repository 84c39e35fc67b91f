#pragma once
// One save slot on the slot screen: the career's player, its creation date and its season and
// week (or "retired"), or an empty-slot note. Tapping loads the career (load mode) or creates
// the new one there (save mode), asking first when the slot holds a file.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class ChooseDataSlotView;

class DataSlotRender : public ARender {
public:
    using Career = std::shared_ptr<LeagueStatusVO>;

    int slotDex = 0;

    // The season and week of a career, the week held to its league's last one; or "retired".
    static std::string roundLine(const LeagueStatusVO& career);

    void refreshView() override;
    void onClickRender() override;
    void confirmLoad();
    void confirmSave();
    bool isForLoad() const { return _isForLoad; }

protected:
    void start() override;

private:
    const LeagueStatusVO* career() const;
    ChooseDataSlotView* owner() const;

    bool _isForLoad = true;
};

}  // namespace brv
