/*
 * Draws one mail of the inbox and turns taps on the row into changes of that mail. The row holds a
 * shared pointer to the career's own MailVO, so reading a mail or taking its award writes straight
 * into the career and needs no copying back. refreshView redraws the whole row, while the tap
 * handlers redraw just the part they changed. The title takes taps between the moment start grows
 * the row and the moment hide shrinks it. Taking an item raises an alert whose answer may steer
 * and close the surrounding MailView.
 */
#include "ui/league/MailRender.hpp"

#include "career/mail/MailTexts.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/MailAward.hpp"
#include "ui/league/MailView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {
namespace {

constexpr const char* kContent = "Panel/content";
constexpr const char* kCoinBtn = "Panel/title/btns/coinBtn";
constexpr const char* kGemBtn = "Panel/title/btns/gemBtn";
constexpr const char* kItemBtn = "Panel/title/btns/itemBtn";

// Counts whole rounds since the mail came: startRound 9 seen in round 12 gives 3 weeks. A mail of
// the current round, one dated ahead, or a missing career all read as this week.
std::string ageText(const MailVO& m) {
    const auto& career = CookieForLeague::currentLeagueData();
    int weeks = career ? career->round - m.startRound : 0;
    return weeks <= 0 ? LM::getText("this_week")
                      : LM::getText("weeksago_", {std::to_string(weeks)});
}

}  // namespace

// Null both when the row has no data of this type and when the shared pointer is empty, so every
// caller checks before use.
MailVO* MailRender::mail() const {
    const auto* shared = dataAs<std::shared_ptr<MailVO>>();
    return shared ? shared->get() : nullptr;
}

void MailRender::awake() {
    ARender::awake();
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<FBSocreRenderEffect>();
    // Hidden to agree with _open, which starts false; onClickTitle flips the two together.
    if (GameObject* content = UiPath::find(gameObject(), kContent)) content->setActive(false);
    bindButton(*this, "Panel/title", &MailRender::onClickTitle);
    bindButton(*this, kCoinBtn, &MailRender::onGetAward);
    bindButton(*this, kGemBtn, &MailRender::onGetGem);
    bindButton(*this, kItemBtn, &MailRender::onCheckItem);
}

void MailRender::start() {
    // The row grows only once its slide-in, delayed by its place in the list, is over.
    auto* effect = gameObject().getComponentInChildren<FBSocreRenderEffect>();
    // With a renderDelay of 0.1, the third row (sibling index 2) waits 0.1 * 2 + 0.6 = 0.8 s. A
    // row without the effect waits kGrowAfter alone.
    float delay =
        (effect ? effect->renderDelay : 0.0f) * static_cast<float>(gameObject().siblingIndex()) +
        kGrowAfter;
    delayedCall(this, delay, [this] { setGrown(true); });
}

void MailRender::onSetData() {
    // A row that is given another mail must not stay open on the old body. It snaps shut with the
    // arrow set directly, without the turn; a closed row has nothing to undo.
    if (!_open) return;
    _open = false;
    if (GameObject* content = UiPath::find(gameObject(), kContent)) content->setActive(false);
    if (GameObject* arrow = UiPath::find(gameObject(), "Panel/title/arrow"))
        if (auto* element = arrow->getComponent<UiElement>()) element->setRotation(0.0f);
}

void MailRender::refreshView() {
    ARender::refreshView();
    const MailVO* m = mail();
    if (!m) return;
    drawReadState(*m);
    drawButtons(*m);
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/title/nameText"))
        title->setText(MailTexts::title(*m));
    if (auto* age = UiPath::get<UiText>(gameObject(), "Panel/title/timeText"))
        age->setText(ageText(*m));
    if (auto* body = UiPath::get<UiText>(gameObject(), "Panel/content/Text"))
        body->setText(MailTexts::body(*m));
}

void MailRender::drawReadState(const MailVO& m) {
    if (GameObject* icon = UiPath::find(gameObject(), "Panel/title/newIcon"))
        icon->setActive(!m.readed);
    if (auto* title = UiPath::get<UiText>(gameObject(), "Panel/title/nameText"))
        title->setColor(m.readed ? readColor : unReadColor);
}

void MailRender::drawButtons(const MailVO& m) {
    // A taken award outranks the mail's type, so a REVIEW mail reads "got" once its award is taken
    // and "review" before that.
    std::string word = LM::getText(m.awardGot                 ? "got"
                                   : m.type == MailVO::REVIEW ? "review"
                                                              : "get");
    drawAwardButton(kCoinBtn, MailAward::hasCoins(m), m.awardGot,
                    word + " " + std::to_string(m.awardCoins) + " " + LM::getText("coin"));
    // "review" belongs to the coin button alone. An untaken REVIEW mail goes back to "get" for
    // gems and item, while "got" stays on all three.
    if (!m.awardGot) word = LM::getText("get");
    drawAwardButton(kGemBtn, MailAward::hasGems(m), m.awardGot,
                    word + " " + std::to_string(m.awardGems) + " " + LM::getText("gems"));
    drawAwardButton(kItemBtn, MailAward::hasItem(m), m.awardGot, word);
    if (GameObject* shoes = UiPath::find(gameObject(), std::string(kItemBtn) + "/shoes"))
        shoes->setActive(m.type == MailVO::FREE_SHOES);
}

void MailRender::drawAwardButton(const char* path, bool shown, bool got, const std::string& label) {
    GameObject* object = UiPath::find(gameObject(), path);
    if (!object) return;
    object->setActive(shown);
    // A hidden button keeps its old label and state; both are set again the next time it is shown.
    if (!shown) return;
    if (auto* btn = object->getComponent<UiButton>()) btn->setInteractable(!got);
    if (auto* text = UiPath::get<UiText>(*object, "Text")) text->setText(label);
}

void MailRender::onClickTitle() {
    MailVO* m = mail();
    if (!_grown || !m) return;
    _open = !_open;
    if (GameObject* content = UiPath::find(gameObject(), kContent)) content->setActive(_open);
    turnArrow(_open ? kOpenAngle : 0.0f);
    // Only the first tap on an unread mail gets here. The change is just flagged for saving;
    // MailView writes the career when the inbox is destroyed.
    if (!m->readed) {
        m->readed = true;
        drawReadState(*m);
        LeagueSession::instance().setNeedSave(true);
    }
    UiSound::play("slide");
}

void MailRender::turnArrow(float to) {
    GameObject* arrow = UiPath::find(gameObject(), "Panel/title/arrow");
    auto* element = arrow ? arrow->getComponent<UiElement>() : nullptr;
    if (!element) return;
    // The arrow's own tweens, so a quick second tap turns it back from where it is.
    currentTweens().killTarget(element);
    tweenTo<float>(
        element, [element] { return element->rotation(); },
        [element](float degrees) { element->setRotation(degrees); }, to, kArrowTurn);
}

void MailRender::onGetAward() {
    MailVO* m = mail();
    // The buttons are redrawn only when the take succeeds, which is also what turns them to "got"
    // and stops further taps.
    if (m && MailAward::takeCoins(*m)) drawButtons(*m);
}

void MailRender::onGetGem() {
    MailVO* m = mail();
    if (m && MailAward::takeGems(*m)) drawButtons(*m);
}

void MailRender::onCheckItem() {
    MailVO* m = mail();
    if (!m || !MailAward::takeItem(*m)) return;
    drawButtons(*m);
    askToSeeItem(*m);
}

void MailRender::askToSeeItem(const MailVO& m) {
    // The choice is worked out now and captured as two flags, so the alert's answer does not
    // depend on the mail or this row still being there.
    bool toBoosts = m.type == MailVO::JOIN_WC_CONDITION;
    bool toShoes = m.type == MailVO::FREE_SHOES && m.itemID != 0;
    Alert::create(
        LM::getText("checkFreeItem"),
        [toBoosts, toShoes] {
            // Looked up when the alert is answered, since the inbox may have gone by then.
            MailView* inbox = MailView::instance();
            if (!inbox) return;
            if (toBoosts) {
                inbox->goExpView = true;
                inbox->agentFirst = false;
            }
            if (toShoes) inbox->goItemView = true;
            // close copies the flags above as it runs, so they have to be set before this call.
            inbox->close();
        },
        nullptr, true);
    UiSound::click();
}

void MailRender::hide() {
    if (GameObject* content = UiPath::find(gameObject(), kContent)) content->setActive(false);
    // The body is hidden first and the row shrinks a moment later, together with its slide-out.
    // From then on canOpen is false and title taps do nothing.
    delayedCall(this, kShrinkDelay, [this] {
        setGrown(false);
        if (auto* effect = gameObject().getComponentInChildren<FBSocreRenderEffect>())
            effect->hide();
    });
}

void MailRender::setGrown(bool on) {
    // The flag that guards the title and the element's "grow" property change together here, so
    // the row never accepts a tap while its height is fixed.
    _grown = on;
    if (auto* element = gameObject().getComponent<UiElement>()) element->set("grow", on);
}

}  // namespace brv
