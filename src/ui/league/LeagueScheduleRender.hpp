#pragma once
// One match of a schedule board: the week, the opponent's crest, the pairing by the clubs'
// short names and, once played, the score on a background coloured by the outcome for the team
// the board shows, with the player's own goals and assists under it when the match was one of
// his side's.

#include <glm/vec4.hpp>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct LeagueStatusVO;
struct RoundRecords;
struct ScheduleVO;

class LeagueScheduleRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueScheduleRender";

    glm::vec4 winColor{31.0f / 255.0f, 168.0f / 255.0f, 90.0f / 255.0f, 1.0f};
    glm::vec4 loseColor{217.0f / 255.0f, 67.0f / 255.0f, 74.0f / 255.0f, 1.0f};
    glm::vec4 drawColor{74.0f / 255.0f, 106.0f / 255.0f, 145.0f / 255.0f, 1.0f};
    // A match still to come: no score and no background.
    static constexpr glm::vec4 kNotPlayed{1.0f, 1.0f, 1.0f, 0.0f};

    void refreshView() override;

    // The background of a played match seen from team shown: draw, loss or win.
    glm::vec4 scoreColor(const ScheduleVO& match, int shown) const;
    // The player's record of that match: a played match of his side (his club in a league, his
    // side of that cup in a cup) whose record the career or cup holds; null otherwise. Records
    // are found by the round they were played in, so a week or round without a match of his
    // does not shift the ones after it.
    static const RoundRecords* playerRecord(const ScheduleVO& match, const LeagueStatusVO& career);

protected:
    void awake() override;

private:
    void setText(const char* path, const std::string& text);
};

}  // namespace brv
