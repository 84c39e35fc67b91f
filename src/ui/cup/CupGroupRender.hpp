#pragma once
// One group table of a cup: its heading and its four teams best first, each with flag (national
// teams) or crest, name, points, played, won, drawn, lost, goals for and against. Its data is the
// cup id and its place in the list the group. The player's side stands out.

#include <glm/vec4.hpp>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct CupStatusVO;
struct TeamStatusVO;

class CupGroupRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/cup/CupGroupRender";
    static constexpr int kTeams = 4;
    static constexpr float kFlagPadding = 50.0f;  // points before a flag and its name
    static constexpr glm::vec4 kMine{46.0f / 255.0f, 233.0f / 255.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kOther{1.0f, 1.0f, 1.0f, 1.0f};

    // The games a group has played before cup round `round` (3, or 6 with two legs, at most).
    static int played(const CupStatusVO& cup);

    void refreshView() override;

protected:
    void awake() override;

private:
    void fillTeam(int row, const TeamStatusVO& team, const CupStatusVO& cup, int side);
};

// A team row of a group table; its data is the team's TeamVO. A tap opens the team's
// information for the cup of its table.
class CupGroupSubRender : public ARender {
public:
    void onClickRender() override;
};

}  // namespace brv
