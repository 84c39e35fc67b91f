#pragma once
// One piece of news about the player's season "ui/league/LeagueNewsView", after a league round;
// closing it leads on to the level-up screen when skill points wait, else to the career hub.
// Without any news that applies it moves on at once.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueNewsView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueNewsView";
    static constexpr float kHideDuration = 0.8f;  // s from closing to the next screen
    static constexpr const char* kFirstContact = "com.quorvane.brevantis.achievement.firstcontact";

    static inline int adPoint = 1;  // raised by showAD; nothing reads it

    static LeagueNewsView* create();
    // The level-up screen when points wait and a skill can rise or a level is unseen, else
    // the hub.
    static void next();

    void close();
    void showAD() { ++adPoint; }

protected:
    void awake() override;
    void start() override;

private:
    bool _hiding = false;
};

}  // namespace brv
