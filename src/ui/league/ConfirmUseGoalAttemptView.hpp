#pragma once
// A confirmation "ui/league/ConfirmUseGoalAttemptView" before gems go on a goal attempt: the
// gems the slot's saved career will have left, an explanation that a button shows or hides,
// and confirm or close. The running match stands still while it is open.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class UiText;

class ConfirmUseGoalAttemptView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ConfirmUseGoalAttemptView";

    // callBack runs once on confirm; usedNum: gems already promised elsewhere.
    static ConfirmUseGoalAttemptView* create(std::function<void()> callBack, int usedNum);

    void onConfirm();
    void onClose();
    void onSwitchDesc();

    int usedNum = 0;
    std::function<void()> callBack;
    GameObject* descPart = nullptr;
    UiText* numText = nullptr;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void leave();
    bool _leaving = false;
};

}  // namespace brv
