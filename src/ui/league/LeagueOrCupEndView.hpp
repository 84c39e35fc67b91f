#pragma once
// The closing screen of a competition "ui/league/LeagueOrCupEndView", opened by the round
// results after the last league round of the season or the player's last match in a cup: the
// league or cup, the club's place (or the side's placing), the player's goals and assists, a
// champion and a leading-scorer badge when earned, and sharing the result. Each opening with a
// badge counts the matching achievements; a cup won is unlocked as closing begins. Closing (also
// by the back key) reloads the career scene, whose start picks what comes next.

#include <optional>
#include <string>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class GameObject;
class UiButton;
class UiText;

class LeagueOrCupEndView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueOrCupEndView";
    static constexpr float kHideDuration = 0.8f;  // s from closing to the scene load
    static constexpr const char* kAchievement = "com.quorvane.brevantis.achievement.";

    // What the screen shows of a finished league season or cup run.
    struct Outcome {
        std::string name;       // of the league or cup
        std::string sideName;   // the club, or the side that played the cup
        int place = 0;          // league place, or the cup placing code
        std::string placeText;  // the place as shown after "order"
        bool champion = false;
        bool topScorer = false;     // the badge: in a cup only once it is over
        bool leadsScorers = false;  // the player leads the scorers now
        int goals = 0;
        int assists = 0;
        bool nationalCup = false;
        int cupZone = 0;
        int cupID = 0;
    };

    // Null while one is open, or without a career.
    static LeagueOrCupEndView* create();
    static LeagueOrCupEndView* instance();
    // The outcome of the encounter just played, league or cup, from the running career.
    static Outcome outcomeOf(const EncounterVO& evo);
    // The message shared for it: the champion text first, then the scorer text.
    static std::string shareText(const Outcome& outcome);
    // The achievement unlocked by winning the cup, or none.
    static std::optional<std::string> cupAchievement(const Outcome& outcome);

    Handle<GameObject> championObj;
    Handle<GameObject> topScorerObj;
    UiText* orderTxt = nullptr;
    UiText* goalTxt = nullptr;
    UiText* assitTxt = nullptr;
    UiText* nameTxt = nullptr;
    UiButton* shareButton = nullptr;
    std::optional<EncounterVO> evo;

    void onClose();
    void share();
    bool sharing() const { return _sharing; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void show(const Outcome& outcome);
    Routine shareImage(std::string message);

    Outcome _outcome;
    bool _duplicate = false;
    bool _closing = false;
    bool _sharing = false;
};

}  // namespace brv
