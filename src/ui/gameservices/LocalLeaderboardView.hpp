#pragma once
// The leaderboard screen of the local game services: the board's name and the best score this
// device has posted to it, or a note that none has been posted yet. Back, or the back key,
// closes it. One at a time.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class LocalLeaderboardView : public Component {
public:
    static constexpr const char* kTemplate = "ui/gameservices/LocalLeaderboardView";

    // Null while one is open.
    static LocalLeaderboardView* create(const std::string& board, std::optional<int64_t> best);

    // The language key of the board's name; the game's boards are known by their settings.
    static std::string titleKey(const std::string& board);
    // The score as the board ranks it: market value in euros, the rest as counts.
    static std::string scoreText(const std::string& board, int64_t score);

    void close();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::string _board;
    std::optional<int64_t> _best;
    bool _closing = false;
};

}  // namespace brv
