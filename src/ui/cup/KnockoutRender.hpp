#pragma once
// One cell of the knockout bracket: the pairing and the score of each leg, highlighted when the
// player's side plays in it. Its data is the pairing (an EncounterVO) or nothing while the
// round's teams are not known.

#include <glm/vec4.hpp>
#include <string>

#include "ui/widgets/list/ARender.hpp"

namespace brv {

struct CupStatusVO;

class KnockoutRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/cup/KnockoutRender";
    static constexpr int kThirdPlace = 2;
    static constexpr int kFinal = 1;
    static constexpr glm::vec4 kMine{125.0f / 255.0f, 1.0f, 141.0f / 255.0f, 1.0f};

    int zone = 0;   // the bracket half; 0 outside any
    int stage = 0;  // 16, 8, 4, 2 (third place) or 1 (final)
    int cupID = 0;
    int round = 0;  // the cup round of the stage; its first leg in a two-leg cup

    // "home : away" of team1's match of that round against team2; empty when not played.
    static std::string score(int round, int team1, int team2, const CupStatusVO& cup);

    void refreshView() override;

protected:
    void start() override;

private:
    void setText(const char* path, const std::string& text);
};

}  // namespace brv
