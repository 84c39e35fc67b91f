#pragma once
// One row of the kick scene's shoe-effect list: the effect's name as the shoes table spells it.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class BuffNameRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/kick/BuffNameRender";

    void refreshView() override;
};

}  // namespace brv
