#pragma once
// One kit of the kit chooser: its picture. Its data is the kit id; a tap dresses the side being
// chosen in it, and the tile of the kit that side wears is marked.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class KitRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/KitRender";

    int kitId() const;
    void refreshView() override;
    void onClickRender() override;
    void markDressed(bool dressed);
};

}  // namespace brv
