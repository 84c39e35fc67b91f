#pragma once
// The activity hub "ui/league/ActivityView": three rows besides the matches, the daily award,
// the daily coin kick and the downloaded events. A row that cools down counts its wait down
// each second and lights its "go" marker once it is ready; the events row counts the events
// waiting. It opens only on a synchronised server clock (else the no-internet gate opens).
// Leaving slides the rows and panel out and goes on after hideDuration.

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

struct LeagueStatusVO;

class ActivityView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/ActivityView";
    static constexpr const char* kRows = "Panel/list/Content";
    enum Row : int { kDailyAward = 0, kCoinKick = 1, kEvents = 2 };
    static constexpr const char* kRowNames[] = {"dailyRender", "coinKickRender", "eventRender"};
    static constexpr int kEventLevel = 10;  // player level the events open at
    static constexpr float kTickSeconds = 1.0f;
    static constexpr glm::vec4 kNotReadyTint{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f};

    float hideDuration = 0.7f;  // s from leaving to the next screen

    // The hub on a synchronised clock; otherwise the gate opens (it brings the hub back once
    // the clock is synchronised, else the career hub) and the answer is null.
    static ActivityView* create();

    void refreshView();
    // A row was tapped: 0 daily award, 1 coin kick, 2 events; any other index only closes.
    void onClickRender(int dex);
    // Back to the career hub.
    void close();
    // Leaves: no more taps, rows and panel slide out, the hub goes after hideDuration.
    void hide();
    bool leaving() const { return _leaving; }

    // The path of a row's part, e.g. part(kCoinKick, "Panel/time/timeTxt").
    static std::string part(int row, const char* path);

protected:
    void awake() override;
    void start() override;

private:
    Routine countDown(int row, double LeagueStatusVO::*last, const char* readyKey);
    void startCountDown(int row, int& routine, double LeagueStatusVO::*last, const char* readyKey);
    void refreshEvents();
    void setReady(int row, bool ready);
    void leaveThen(void (*next)());

    int _corForDailyAward = -1;
    int _corForCoinKick = -1;
    bool _leaving = false;
};

}  // namespace brv
