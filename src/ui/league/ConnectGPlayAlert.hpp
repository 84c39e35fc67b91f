#pragma once
// The small sign-in prompt of the game services, opened where a leaderboard action finds the
// player signed out. OK starts a sign-in and closes; cancel closes. A player who is already
// signed in never sees it: it closes itself as it starts.

#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

class ConnectGPlayAlert : public Alert {
public:
    static constexpr const char* kTemplate = "ui/league/ConnectGPlayAlert";

    static ConnectGPlayAlert* create();

protected:
    void start() override;
};

}  // namespace brv
