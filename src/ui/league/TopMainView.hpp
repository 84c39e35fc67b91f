#pragma once
// The bar across the top of every career screen: coins and gems with their add buttons, the
// experience bar and the energy. One bar while a career is loaded; it survives scene loads,
// is inactive in the kick scene, and follows the career by polling it every 30 frames and in
// the next frame after a change notice of LeagueSession. Balances count to their new value
// while their icon shakes; a rise plays the coin sound.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/InstanceSlot.hpp"

namespace brv {

class Energybar;
class EnergyTimePanel;
class ExpBar;
class UiText;
class UiElement;

class TopMainView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/TopMainView";
    static constexpr int kPollFrames = 30;
    static constexpr int kFullEnergy = 6;
    static constexpr float kPanelIn = 0.5f;    // s
    static constexpr float kPanelStay = 2.0f;  // s
    static constexpr float kPanelOut = 0.8f;   // s
    static constexpr int kBoostsTab = 1;       // of the shop

    // The bar, or null when none lives (a bar being destroyed counts as none).
    static TopMainView* instance() { return instance_.get(); }
    // Null and nothing done while a bar exists.
    static TopMainView* create();

    void hide() { Hide(true); }
    void Hide(bool isDestroy);
    void Show();
    void SetLoadingBlocker(bool value);

    void onAddCoins();
    void onAddGems();
    void onAddEnergy();
    void onExp();

    // Redraws each value that differs from the career.
    void updateNow();
    int shownCoins() const;
    int shownGems() const;
    ExpBar* expBar() const { return _expBar; }
    bool hidden() const { return _hide; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void bindButtons();
    void subscribe();
    void drawCoins();
    void drawGems();
    void drawEnergy();
    void countTo(UiText* label, int target, float duration, bool& first);
    void shake(UiElement* icon, glm::vec2 home, float duration);
    void flashPanel(const char* path, Tween& tween);

    static inline InstanceSlot<TopMainView> instance_;
    bool _duplicate = false;
    UiText* _coinTxt = nullptr;
    UiText* _gemTxt = nullptr;
    UiText* _energyTxt = nullptr;
    UiElement* _coinIcon = nullptr;
    UiElement* _gemIcon = nullptr;
    ExpBar* _expBar = nullptr;
    Energybar* _energyBar = nullptr;
    EnergyTimePanel* _energyTime = nullptr;
    bool _firstTimeForCoin = true;
    bool _firstTimeForGem = true;
    bool _started = false;
    glm::vec2 _coinIconOrgPos{0.0f};
    glm::vec2 _gemIconOrgPos{0.0f};
    int _lastExp = 0;
    int _lastCoin = 0;
    int _lastEnergy = 0;
    int _lastGem = 0;
    int _frame = 0;
    bool _hide = false;
    Tween _coinCount;
    Tween _gemCount;
    Tween _coinShake;
    Tween _gemShake;
    Tween _t;
    Tween _t2;
};

}  // namespace brv
