#pragma once
// A row of the replay list: the save date, the two teams, and play and delete. A replay of an
// older format cannot be played: its row is marked and its play offers to delete it. Deleting
// asks first, then the row fades, waits and shrinks away.

#include "engine/routine/Routine.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class ReplayRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/replay/ReplayRender";
    static constexpr float kShrinkDelay = 0.45f;  // s after the fade starts
    static constexpr int kShrinkFrames = 11;      // 10/10 down to 0 of the height
    static constexpr float kDeleteHurry = 0.8f;   // of the row's usual fade out

    bool _isDeleting = false;

    void refreshView() override;
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;
    void play();
    void deleteReplay();  // the row's delete button
    void confirmDelete();

private:
    Routine shrinkAway();
};

}  // namespace brv
