#pragma once
// One season page of the career history (its data a HistroyVO): a tab with the season's title,
// thirteen lines of statistics and the nine honours, earned or missed, and a tab with one row
// per cup the player's side played. A page fills itself once, a little after it got its data,
// later the further it stands from the first page, so a long career does not fill every page
// in one frame. A tapped honour opens its card.

#include <array>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "data/save/HistroyVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class HistroyRenderEffect;

class LeagueHistoryRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueHistoryRender";
    static constexpr int kHonours = 9;
    static constexpr int kStatRows = 13;
    static constexpr float kFillDelayPerPage = 0.05f;  // s
    static constexpr float kLongestFillDelay = 0.99f;  // s
    static constexpr float kPageMargin = 40.0f;        // points of the canvas left beside a page
    static constexpr const char* activeSprite = "achievementicons/plate_active";
    static constexpr const char* inactiveSprite = "achievementicons/plate_inactive";

    // The label colour of the tab that can be chosen, and of the tab shown now.
    glm::vec4 activeColor{15.0f / 255.0f, 76.0f / 255.0f, 43.0f / 255.0f, 1.0f};
    glm::vec4 inactiveColor{181.0f / 255.0f, 94.0f / 255.0f, 14.0f / 255.0f, 1.0f};

    // The thirteen statistics lines of a season, in the language shown.
    static std::vector<std::string> statistics(const HistroyVO& season);
    // Which of the nine honours the season earned; running tells the season still being
    // played (whose cups may not be over yet) from a stored one.
    static std::array<bool, kHonours> honours(const HistroyVO& season, bool running);
    // "N/A" for a rank of 0 or less (not ranked), else the rank.
    static std::string placeText(int place);
    // A ratio as a whole percentage, halves to even; "0%" for a ratio of no attempts.
    static std::string percentText(float ratio);

    void onSetData() override;
    void switchTab(int tab);
    void onClickAchievement(int dex);
    // Stops a pending fill and slides the page away.
    void hide();

    int tab() const { return _tab; }
    bool infoShown() const { return _infoShown; }

protected:
    void awake() override;
    void start() override;

private:
    bool running() const;
    void fill();
    void fillStatistics(const HistroyVO& season);
    void fillHonours(const HistroyVO& season);
    void fillCups(const HistroyVO& season);
    void showTabParts(int tab);

    bool _infoShown = false;
    int _tab = 0;
    bool firstSwitch = true;
    int _fillRoutine = -1;
    std::array<bool, kHonours> _earned{};
};

}  // namespace brv
