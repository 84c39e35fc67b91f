#pragma once
// The custom team "ui/league/CustomTeamView": the own club's name, the player's name, two
// forwards and two midfielders, and the club's kit, edited and stored in the career. Names are
// kept exactly as typed and shown as plain text. A trip to the kit chooser refreshes only the
// kit picture: what was typed and not yet confirmed stays. The career is saved once, when the
// screen goes after a change.

#include <array>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {

class UiInputField;

class CustomTeamView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/CustomTeamView";
    static constexpr float kCloseDelay = 1.0f;  // s from closing to the more menu
    static constexpr float kFadeIn = 0.65f;     // s, back from the kit chooser
    static constexpr int kMaxNameLength = 24;
    // The inputs in the order they are checked: my name, club name, f1, f2, m1, m2.
    static constexpr std::array<const char*, 6> kFields = {
        "Panel/myNameTxt", "Panel/teamNameTxt", "Panel/f1", "Panel/f2", "Panel/m1", "Panel/m2"};

    glm::vec4 enableColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 disableColor{1.0f, 0.353f, 0.373f, 1.0f};

    static CustomTeamView* create();

    void refreshView();
    void refreshKit();
    bool checkText(UiInputField& input);
    void onEditKit();
    void onOk();
    void reset();
    void onCancel();
    void close();
    bool changed() const { return _changed; }

protected:
    void awake() override;
    void start() override { refreshView(); }
    void onDestroy() override;

private:
    std::string field(int i) const;
    void setField(int i, const std::string& text);

    bool _changed = false;
    Tween _fade;
    bool _leaving = false;
};

}  // namespace brv
