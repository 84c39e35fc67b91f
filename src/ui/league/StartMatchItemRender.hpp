#pragma once
// One pair of shoes taken into the match on the pre-match screen: its icon, or, for the empty
// slot at the end, a plus that opens the shop on the shoes. In an event match the shoes whose
// effect does not act there are greyed. Its data is the shoe's table record, or null for the
// empty slot.

#include "ui/widgets/list/ARender.hpp"

namespace brv {

class ItemVO;

class StartMatchItemRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/StartMatchItemRender";
    static constexpr float kGrey = 0.5f;

    const ItemVO* item() const;
    // Whether the item acts in this match: the empty slot and non-shoes always; shoes unless
    // they carry an effect that event matches switch off.
    bool avialible() const;

    void refreshView() override;
    // A shoe names itself in a toast.
    void onClickRender() override;
    // The empty slot's plus: the screen opens the shop. A shoe ignores it.
    void onChooseItem();

protected:
    void awake() override;
};

}  // namespace brv
