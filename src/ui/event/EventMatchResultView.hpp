#pragma once
// The popup "ui/league/EventMatchResultView" at the end of an event match: "win" with the
// event's coins and experience, or "uncomplete" with a hint that the event stays open. Its
// continue button (once) pays a win's reward, records the won event in the career and saves it,
// then opens the skill screen when points wait to be spent (it returns to the events screen),
// else the events screen. A match that was not won pays and records nothing; the event can be
// played again at its price. Other screens hold their popups back while it is open.

#include <glm/vec4.hpp>

#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

struct EventVO;
struct LeagueStatusVO;

class EventMatchResultView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/EventMatchResultView";
    static constexpr float kNextDelay = 1.0f;  // s from continue to the next screen

    static EventMatchResultView* instance() { return instance_.get(); }
    // Builds the screen for the finished event match of the session; null while one is open.
    static EventMatchResultView* create(const MatchResult& result);

    // Tint of the result banner after a match that was not won.
    glm::vec4 loseColor{1.0f, 0.353f, 0.373f, 1.0f};
    const MatchResult& result() const { return _result; }

    // The player's side scored more (shoot-out goals included) than the other side.
    bool isWin() const;
    void onClose();
    // Appends the win to the career's won events, first dropping the records of events that
    // the events table no longer lists.
    static void recordWin(LeagueStatusVO& career, const EventVO& e, const MatchResult& result,
                          int myTeam);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    const EventVO* event() const;
    void payWin(const EventVO& e);
    static void openNext();

    static inline InstanceSlot<EventMatchResultView> instance_;
    MatchResult _result;
    bool _closed = false;
    bool _duplicate = false;
};

}  // namespace brv
