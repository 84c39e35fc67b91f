#pragma once
// A row showing one shoe-effect or boost icon; its data is the icon's name under "buffs/".

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class BuffImageRender : public ARender {
public:
    void refreshView() override;

protected:
    void awake() override;
};

}  // namespace brv
