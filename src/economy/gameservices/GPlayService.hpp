#pragma once
// The game's one door to the platform's game services. It lives for the whole run, signs the
// player in at launch, posts scores, opens the platform's leaderboard and achievement screens
// and tells the screens that wait for it how every sign-in ended. Signed out, a score is
// dropped and a leaderboard shows nothing: both only start a sign-in. Without a provider given
// before its start, it uses the local one, which keeps everything in the data folder.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"
#include "engine/services/GameServices.hpp"

namespace brv {

class GPlayService : public Component {
public:
    // Creates the service on its own object; null when one exists already.
    static GPlayService* create(std::unique_ptr<GameServices> provider = nullptr);
    static GPlayService* instance() { return instance_.get(); }

    // Board ids are settings ("gameServices.leaderboard." and goals, assists, coinKick or
    // marketValue); unset, a board is named after what it ranks.
    static std::string LEADERBOARD_ID_FOR_TOTAL_GOALS();
    static std::string LEADERBOARD_ID_FOR_TOTAL_ASSISTS();
    static std::string LEADERBOARD_ID_FOR_COIN_KICK();
    static std::string LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE();

    Signal<> OnConnectSuccessHandler;  // a sign-in succeeded
    Signal<> OnConnectFailHandler;     // a sign-in failed

    // The player is signed in.
    bool isReady() const;
    // Starts a sign-in; each one is answered through the two notices.
    void Authenticate();
    // Signed in: posts the score and later calls back with the platform's answer. Signed out:
    // only starts a sign-in; the score is lost and the callback never runs.
    void SubmitScore(const std::string& boardID, int score,
                     std::function<void(bool)> submitScoreCallBack);
    // Signed in: opens the platform's screen of the board. Signed out: starts a sign-in.
    void ShowLeaderBoard(const std::string& boardID);

    // The platform behind the service, for the achievement reports.
    GameServices* provider() const { return provider_.get(); }
    void setProvider(std::unique_ptr<GameServices> provider) { provider_ = std::move(provider); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onSignIn(bool success);
    void onAchievements(size_t count);

    static inline Handle<GPlayService> instance_;
    std::unique_ptr<GameServices> provider_;
    bool duplicate_ = false;
};

}  // namespace brv
