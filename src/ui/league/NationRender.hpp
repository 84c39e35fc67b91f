#pragma once
// One nation of the nation chooser: its flag and its name. A tap selects the row through its
// list, and the selection hands the nation to the chooser above it.

#include "data/tables/league/NationVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class NationRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/NationRender";

    NationRender() { needUpdateSelectRender = true; }

    const NationVO* nation() const { return dataAs<NationVO>(); }
    void refreshView() override;
    void onSelect() override;
    void onDisSelect() override {}
};

}  // namespace brv
