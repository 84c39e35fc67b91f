#pragma once
// The man-of-the-match award "ui/league/MatchStarView" after a match in which the player was
// the best on the pitch: the competition and round, both teams with the score, and his name
// under the title. Closing it pays the award's experience and leads on to the skill screen
// when points wait, else to the hub. Without the award it goes on at once.

#include <optional>

#include "data/career/RoundRecords.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class UiText;

class MatchStarView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/MatchStarView";
    static constexpr int kBaseExp = 5;
    static constexpr float kExpDelay = 0.2f;   // s after closing
    static constexpr float kNextDelay = 0.8f;  // s after closing

    // Null while one is open.
    static MatchStarView* create();
    static MatchStarView* instance() { return instance_.get(); }

    void close();
    // Opens the skill screen when points wait to be spent, else the hub.
    static void nextStep();
    // The award: 5 times the league's ratio, rounded up, plus the experience boost's share.
    static int getExpByMan();
    // 1 below difficulty 2, 2 at 2, 3 from 3 on.
    static float getExpRatio();

    UiText* matchTxt = nullptr;
    UiText* t1Txt = nullptr;
    UiText* t2Txt = nullptr;
    UiText* s1Txt = nullptr;
    UiText* s2Txt = nullptr;
    UiText* starTxt = nullptr;
    std::optional<RoundRecords> lastRecord;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void drawMatch();
    void leave();

    static inline InstanceSlot<MatchStarView> instance_;
    bool _hiding = false;
};

}  // namespace brv
