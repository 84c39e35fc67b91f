#pragma once
// The career hub: this week's own fixture as the hero card (both crests and kits, their table
// or group places, the competition and week), the player card (name, level and experience,
// season goals and assists, club, league, year, club stars) and the buttons to every other
// career screen. The big button goes on to the next match, the next season or the retirement
// summary. One hub at a time; it opens the top bar and starts the energy clock. Leaving takes
// kHideDuration, during which every button but team info is ignored.

#include <functional>
#include <optional>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class LeagueKitsView;

class LeagueMainView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueMainView";
    static constexpr float kHideDuration = 0.96f;   // s from leaving to the next screen
    static constexpr float kNewSeasonDelay = 1.5f;  // s
    static constexpr float kWideScale = 1.2f;
    static constexpr float kReturnDelay = 0.05f;  // s

    static LeagueMainView* instance() { return instance_.get(); }
    // Opens the hub; null when one is open already.
    static LeagueMainView* create();
    // Hangs the development buttons on each new hub's object; set by the app's wiring.
    static inline std::function<void(GameObject& hub)> addDebugTools;

    void refreshView();

    void onMore();
    void onSkills();
    void onSchedule();
    void onScorer();
    void onLeaderBoard();
    void onCoinKick();
    void onTranster();
    void onReplay();
    void onTeamInfo(bool homeTeam);
    void onNextMatch();
    void onNextSeason();
    void onQuit();

    bool leaving() const { return _isHide; }
    const std::optional<EncounterVO>& fixture() const { return _fixture; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // A match is being played: its screen is up and not closing, or its kick scene is.
    static bool matchUnderway();
    void bindButtons();
    void drawFixture(const EncounterVO& evo);
    void drawCupFixture(const EncounterVO& evo);
    void drawPlayer();
    void drawSeasonEnd();
    void applyScreenShape();
    void goToMatch();
    // Leaves the hub and opens a screen after kHideDuration; open answers whether it opened
    // one, and a new hub comes back when it did not.
    void leaveThen(std::function<bool()> open);
    void leave();

    static inline InstanceSlot<LeagueMainView> instance_;
    bool _duplicate = false;
    bool _isHide = false;
    std::optional<EncounterVO> _fixture;
    Handle<LeagueKitsView> _kits;
};

}  // namespace brv
