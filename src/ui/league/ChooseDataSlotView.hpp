#pragma once
// The save slot screen "ui/league/ChooseDataSlotView": the three slots with what each holds.
// In load mode a tapped slot's career becomes current and the career scene opens; in save mode
// the new career of the creation is made in the tapped slot and the hub opens. Input is off
// from the first action on, so only one slot action runs.

#include "engine/core/Component.hpp"
#include "ui/widgets/effect/SlideDirection.hpp"

namespace brv {

class ChooseDataSlotView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ChooseDataSlotView";
    static constexpr const char* kRowPaths[] = {"Panel/slots/slot0", "Panel/slots/slot1",
                                                "Panel/slots/slot2"};

    bool isForLoad = true;
    float hideDuration = 0.8f;  // s from the start of hiding to the next step

    static ChooseDataSlotView* create(bool forLoad);
    static ChooseDataSlotView* instance();

    void onLoad(int slotDex);
    void onSave(int slotDex);
    void onCancel();
    void hide(SlideDirection dir);
    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool _hiding = false;
};

}  // namespace brv
