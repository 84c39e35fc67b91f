#pragma once
// The achievements screen of the local game services: every achievement with its picture,
// name and what it asks for, unlocked ones lit and counted ones with their progress, under a
// count of those unlocked. Back, or the back key, closes it. One at a time.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/services/GameServices.hpp"
#include "ui/gameservices/LocalAchievementRow.hpp"

namespace brv {

class SimpleVList;

class LocalAchievementsView : public Component {
public:
    static constexpr const char* kTemplate = "ui/gameservices/LocalAchievementsView";
    // Rows built a frame. The card zooms in from nothing, so rows that come a few frames late
    // are not seen arriving.
    static constexpr size_t kRowsPerFrame = 2;

    // Opens the screen over what the services keep; null while one is open.
    static LocalAchievementsView* create(const std::vector<GameServices::Achievement>& kept);

    // The game's achievements in screen order, each with the percentage kept under its
    // platform id (0 when none is kept).
    static std::vector<LocalAchievementRow> rows(
        const std::vector<GameServices::Achievement>& kept);

    void close();
    const std::vector<LocalAchievementRow>& shown() const { return _rows; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::vector<LocalAchievementRow> _rows;
    Handle<SimpleVList> _list;
    bool _closing = false;
};

}  // namespace brv
