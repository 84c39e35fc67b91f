#pragma once
// The two kits of the coming match side by side, team1's on the left. It decides them on its
// first drawing (NextMatchKits) and lets the player pick others in the kit chooser; the kits
// themselves live in LeagueClothesSession. Both pictures stay hidden until the first drawing.
// Sits on the object whose children at k1Path and k2Path are the two pictures.

#include <optional>
#include <string>

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class LeagueKitsView : public Component {
public:
    static constexpr float kFadeIn = 0.5f;  // s, the screen coming back from the chooser

    // True: the encounter about to be played (LeagueSession). False: this week's fixture of the
    // player's club, drawn when the owner calls setKit.
    bool useLeagueSessionVO = true;
    std::string k1Path = "k1";
    std::string k2Path = "k2";

    // Decides both kits of the encounter and draws them; nothing without an encounter.
    void setKit();
    // Draws the decided kits, each on its own side of the encounter. On this week's fixture
    // between two national teams the sides show their flags instead.
    void refreshView(const EncounterVO& evo);
    // Opens the kit chooser for the encounter; the screen takes taps again when it closes.
    void onChangeKit();

    std::optional<EncounterVO> encounter() const;

protected:
    void start() override;
    void onDestroy() override { _destroyed = true; }

private:
    void showPicture(const std::string& path, const std::string& source);
    void backFromChooser(const EncounterVO& evo);

    bool _destroyed = false;
    bool _drawn = false;
    Tween _fade;  // the screen coming back in after the chooser
};

}  // namespace brv
