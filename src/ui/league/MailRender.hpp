#pragma once
// One mail of the inbox "ui/league/MailRender": its title (lit while unread, with a new-mail
// mark), its age in weeks, an arrow that opens and closes the body, and the award button of
// what it carries (coins, gems or a free item), which reads "got" once taken. Its data is the
// career's own shared MailVO. The row keeps a fixed height while it slides in and only then
// may grow open; until that moment a tap on the title does nothing.

#include <glm/vec4.hpp>
#include <memory>

#include "data/career/MailVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class MailRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/MailRender";
    static constexpr float kGrowAfter = 0.6f;     // s after the row's own slide-in delay
    static constexpr float kArrowTurn = 0.2f;     // s
    static constexpr float kOpenAngle = -180.0f;  // degrees of the arrow when open
    static constexpr float kShrinkDelay = 0.05f;  // s between hiding the body and the slide-out

    glm::vec4 readColor{0.616f, 0.706f, 0.816f, 1.0f};
    glm::vec4 unReadColor{1.0f, 1.0f, 1.0f, 1.0f};

    MailVO* mail() const;
    bool canOpen() const { return _grown; }
    bool opened() const { return _open; }

    void refreshView() override;
    void onClickTitle();
    void onGetAward();
    void onGetGem();
    void onCheckItem();
    // Closes the body and slides the row out (the inbox is leaving).
    void hide();

protected:
    void awake() override;
    void start() override;

private:
    void drawReadState(const MailVO& m);
    void drawButtons(const MailVO& m);
    void drawAwardButton(const char* path, bool shown, bool got, const std::string& label);
    void setGrown(bool on);
    void turnArrow(float to);
    void askToSeeItem(const MailVO& m);

    bool _grown = false;
    bool _open = false;
};

}  // namespace brv
