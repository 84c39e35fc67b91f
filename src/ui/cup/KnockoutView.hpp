#pragma once
// The knockout bracket board of the competition screen: the cells of every stage from the
// round of 16 (32-team cups) or the quarter-finals (16-team cups) to the final, with the
// third-place match where the cup has one, joined by lines. The template marks each cell's
// place; the board makes the cells there and gives each stage's pairings to its cells in
// template order, so that cell k of a stage sits where the lines from cells 2k and 2k + 1 of
// the stage before meet.

#include <map>
#include <memory>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/career/CupStatusVO.hpp"
#include "engine/core/Lifetime.hpp"
#include "ui/league/ALeagueLeaderBoard.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

class KnockoutRender;
struct CupVO;

class KnockoutView : public ALeagueLeaderBoard {
public:
    static constexpr const char* kTemplate = "ui/cup/KnockoutView";
    static constexpr float kFadeOut = 0.7f;  // s

    // Null when the template cannot be built.
    static KnockoutView* create(int cupID);

    int cupID = 0;
    RenderTemplate renderTemplate;
    // The cells of each stage key, in template order.
    std::map<int, std::vector<Handle<KnockoutRender>>> dic;

    void close() override;
    void initAllRenders();
    void refreshView();
    // The cup round of a stage (its first leg in a two-leg cup).
    static int getRoundByStage(int stage, const CupVO& cup);
    // The pairings of each stage, in the order its cells take them.
    static std::map<int, std::vector<EncounterVO>> stageEncounters(const CupStatusVO& cup);
    // The stage key from the name of a marker's parent ("g16" -> 16); 0 when it has none.
    static int stageKey(const std::string& name);

protected:
    void awake() override;
    void start() override;

private:
    void markTemplate(GameObject& object);
    KnockoutRender* makeCell(GameObject& marker);

    std::shared_ptr<CupStatusVO> _cvo;
    bool _closing = false;
};

}  // namespace brv
