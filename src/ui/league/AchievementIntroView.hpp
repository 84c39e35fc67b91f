#pragma once
// The card of one career honour (1..9), laid over the history: its picture, its name, what it
// asks for, and whether the season shown earned it. Closing zooms it away.

#include "engine/core/Component.hpp"

namespace brv {

class AchievementIntroView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/AchievementIntroView";

    static AchievementIntroView* create(int id, bool unlock);

    int id = 1;
    bool unlock = false;

    void onClose();

protected:
    void awake() override;
    void start() override;

private:
    bool _closing = false;
};

}  // namespace brv
