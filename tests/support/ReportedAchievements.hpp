#pragma once
// Game services of a player who is signed in from the first frame, which keep every report in
// order: for tests of the rules that earn achievements and post scores.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/gameservices/GPlayService.hpp"
#include "engine/services/GameServices.hpp"

namespace brv::test {

class ReportedAchievements final : public GameServices {
public:
    std::vector<std::pair<std::string, double>> reports;  // platform id, percent
    std::vector<std::pair<std::string, int64_t>> scores;  // board, score
    int achievementScreens = 0;
    std::vector<std::string> leaderboardScreens;
    bool signedIn_ = true;
    bool answersSignIn = true;  // false: a sign-in never ends
    bool signInSucceeds = true;
    int signIns = 0;
    bool scoresSucceed = true;
    bool holdScoreAnswers = false;  // true: the answers wait in heldScoreAnswers
    std::vector<Done> heldScoreAnswers;

    // Puts a service over these records in the engine; the records live as long as it does.
    static ReportedAchievements& install(bool signedIn = true) {
        auto services = std::make_unique<ReportedAchievements>();
        services->signedIn_ = signedIn;
        ReportedAchievements& records = *services;
        GPlayService::create(std::move(services));
        return records;
    }

    // The ids reported complete, in order.
    std::vector<std::string> unlocked() const {
        std::vector<std::string> out;
        for (const auto& [id, percent] : reports)
            if (percent >= 100.0) out.push_back(id);
        return out;
    }

    void signIn(Done done) override {
        ++signIns;
        if (!answersSignIn) return;
        signedIn_ = signInSucceeds;
        if (done) done(signInSucceeds);
    }
    bool signedIn() const override { return signedIn_; }
    void submitScore(const std::string& board, int64_t score, Done done) override {
        scores.emplace_back(board, score);
        if (holdScoreAnswers) {
            heldScoreAnswers.push_back(std::move(done));
        } else if (done) {
            done(scoresSucceed);
        }
    }
    void reportProgress(const std::string& id, double percent, Done done) override {
        reports.emplace_back(id, percent);
        if (done) done(true);
    }
    void loadAchievements(Achievements done) override {
        if (done) done({{"any", 0.0}});
    }
    void showLeaderboard(const std::string& board) override { leaderboardScreens.push_back(board); }
    void showAchievements() override { ++achievementScreens; }
};

}  // namespace brv::test
