/*
 * Fills one row of the match commentary from a MatchFeedRow. onSetData unpacks the row into
 * setData, which picks the background in several passes where the last one to apply wins, plays
 * one sound, splits the text between the goal line and the plain line, then shows the attacking
 * side and the badges. Later steps override earlier ones, so their order matters. The style and
 * sound chosen last stay readable through background and sound.
 */
#include "ui/league/MatchEventRender.hpp"

#include "career/session/LeagueClothesSession.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/feed/MatchFeedRow.hpp"
#include "ui/league/GoalRenderEffect.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {
namespace {

constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void setActive(const GameObject& root, std::string_view path, bool on) {
    if (GameObject* child = UiPath::find(root, path)) child->setActive(on);
}

void setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

// A team missing from the table counts as not national, so the row falls back to kits.
bool bothNational(const MatchEventVO& vo) {
    const auto& teams = TeamsConfigProxy::instance();
    auto home = teams.getTeamVOByID(vo.homeTeam);
    auto away = teams.getTeamVOByID(vo.awayTeam);
    return home && away && home->isNationalTeam() && away->isNationalTeam();
}

}  // namespace

void MatchEventRender::onSetData() {
    const auto* row = dataAs<MatchFeedRow>();
    if (!row) return;
    setData(row->vo, row->desc, row->isGoalEvent, row->isMissEvent, row->isShootEvent,
            row->isPreshotEvent, row->isShield, row->isAttackBoost);
}

void MatchEventRender::setData(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent,
                               bool isMissEvent, bool isShootEvent, bool /*isPreShootEvent*/,
                               bool isSheild, bool isAttackBoost) {
    const GameObject& root = gameObject();
    // Everything on the row follows the attacking side, which is not necessarily the player's.
    const bool home = vo.attackTeam == vo.homeTeam;
    const bool whistle = vo.isStartEvent || vo.isEndEvent;
    // The first pass of the background. A home goal that is also a shot without playerTrigger goes
    // from homeEvent to homeShot and ends on homeGoal.
    setBackground(home ? _eventLeftPanel : _eventRightPanel);
    playSound(vo, isGoalEvent, isMissEvent);
    if (whistle) setBackground(_greenPanel);
    if (auto* effect = gameObject().getComponent<GoalRenderEffect>())
        effect->setEnabled(isGoalEvent);
    if (isMissEvent)
        if (GameObject* panel = UiPath::find(root, "Panel"))
            UiTweens::shake(*this, *panel->getComponent<UiElement>(), kMissShakeTime,
                            kMissShakeStrength, kMissShakeVibrato, kShakeRandomness);
    // Shots with playerTrigger keep the plain event background and get no glow.
    if (isShootEvent && !vo.playerTrigger) {
        setBackground(home ? _eventRedLeftPanel : _eventRedRightPanel);
        if (GameObject* bg = UiPath::find(root, "Panel/bg")) {
            auto* glow = bg->getComponent<UiElement>();
            glow->setAlpha(0.0f);
            UiTweens::fade(*this, *glow, 1.0f, kShotGlowTime);
        }
    }
    setActive(root, "Panel/nameTxt", false);
    // A goal event counts as scored only with isWin. Without it the line stays in descTxt, though
    // the effect above is still switched on.
    const bool goal = isGoalEvent && vo.isWin;
    if (goal) setBackground(home ? _goalLeftPanel : _goalRightPanel);
    // Both labels are written each time, one of them empty, so text from the template or an
    // earlier fill does not remain.
    setText(root, "Panel/goalTxt", goal ? desc : std::string());
    setText(root, "Panel/descTxt", goal ? std::string() : desc);
    showSide(vo, home);
    // Must come after showSide, which has just switched one side's icon and time on; a whistle
    // belongs to neither side.
    if (whistle)
        for (const char* path :
             {"Panel/team1Icon", "Panel/team2Icon", "Panel/time1Txt", "Panel/time2Txt"})
            setActive(root, path, false);
    onUseSheild(isSheild);
    onUseAttackBoost(isAttackBoost);
}

void MatchEventRender::setBackground(const std::string& style) {
    // Remembered even when the template has no backImg to draw it on.
    background_ = style;
    if (auto* back = UiPath::get<UiElement>(gameObject(), "Panel/backImg"))
        back->set("style", style);
}

void MatchEventRender::playSound(const MatchEventVO& vo, bool isGoalEvent, bool isMissEvent) {
    // The first match wins, so a miss goes before a goal and both go before the whistles. Events
    // with playerTrigger, and goals the player's own man assisted, skip the crowd sounds and end
    // on a whistle or "matchRender".
    if (!vo.playerTrigger && isMissEvent)
        sound_ = "disappointSound";
    else if (!vo.playerTrigger && isGoalEvent && !vo.isMyPlayerAssist)
        sound_ = "cheerSound";
    else if (vo.isStartEvent && vo.isFirstHalf)
        sound_ = "matchStartSound";
    else if (vo.isEndEvent && vo.isFirstHalf)
        sound_ = "firstHalfEndSound";
    else if (vo.isEndEvent)
        sound_ = "secondHalfEndSound";
    else
        sound_ = "matchRender";
    UiSound::play(sound_);
}

void MatchEventRender::showSide(const MatchEventVO& vo, bool home) {
    const GameObject& root = gameObject();
    if (auto* e = gameObject().getComponent<UiElement>()) e->set("homeSide", home);
    // Template names carry the side's number, so a home attack shows team1Icon and time1Txt and
    // hides team2Icon and time2Txt.
    const std::string shown = home ? "1" : "2";
    const std::string other = home ? "2" : "1";
    setActive(root, "Panel/team" + shown + "Icon", true);
    setActive(root, "Panel/time" + shown + "Txt", true);
    setActive(root, "Panel/team" + other + "Icon", false);
    setActive(root, "Panel/time" + other + "Txt", false);
    setText(root, "Panel/time" + shown + "Txt", std::to_string(vo.fullTime()) + "'");
    for (const char* badge : {"Panel/sheild", "Panel/attack"}) {
        GameObject* b = UiPath::find(root, badge);
        if (!b) continue;
        // The order among siblings puts the badges after the panel's other children for a home
        // attack and before them for an away one.
        if (home)
            b->setAsLastSibling();
        else
            b->setAsFirstSibling();
    }
    if (auto* icon = UiPath::get<UiImage>(root, "Panel/team" + shown + "Icon"))
        icon->setSource(sideIcon(vo));
}

std::string MatchEventRender::sideIcon(const MatchEventVO& vo) const {
    // Flags are used only when both sides are national teams. An unknown nation gives an empty
    // source.
    if (bothNational(vo)) {
        auto team = TeamsConfigProxy::instance().getTeamVOByID(vo.attackTeam);
        const NationVO* nation =
            team ? NationConfProxy::instance().getNationByID(team->nationID) : nullptr;
        return nation ? nation->icon() : std::string();
    }
    // Kits belong to "mine" and "the enemy's", not to home and away, so the attacker is compared
    // with myTeam.
    int kit =
        vo.attackTeam == vo.myTeam ? LeagueClothesSession::myKit : LeagueClothesSession::enemeyKit;
    return "kits/" + std::to_string(kit);
}

void MatchEventRender::onUseSheild(bool value) { showBadge("Panel/sheild", value); }

void MatchEventRender::onUseAttackBoost(bool value) { showBadge("Panel/attack", value); }

void MatchEventRender::showBadge(const char* path, bool value) {
    GameObject* badge = UiPath::find(gameObject(), path);
    if (!badge) return;
    badge->setActive(value);
    auto* face = badge->getComponent<UiImage>();
    if (face) {
        // Made clear at once so that nothing shows during the delay; the fade then runs from 0.35
        // s to 0.85 s.
        face->setColor(kClear);
        tweenFromTo<glm::vec4>(this, kClear, kWhite, kBadgeTime, [face](glm::vec4 c) {
            face->setColor(c);
        }).delay(kBadgeDelay);
    }
    GameObject* eff = UiPath::find(*badge, "eff");
    if (eff) {
        auto* ring = eff->getComponent<UiElement>();
        auto* image = eff->getComponent<UiImage>();
        // The ring grows to five times its size over the same half second in which it fades out.
        UiTweens::scale(*this, *ring, kBadgeBurstScale, kBadgeTime).delay(kBadgeDelay);
        // The ring is not drawn until its fade begins, and goes once it has faded.
        if (image) image->setColor(kClear);
        // The completion callback goes through a handle, so it does nothing if the ring has been
        // destroyed meanwhile.
        Handle<GameObject> effHandle(eff);
        tweenFromTo<glm::vec4>(this, kWhite, kClear, kBadgeTime,
                               [image](glm::vec4 c) {
                                   if (image) image->setColor(c);
                               })
            .delay(kBadgeDelay)
            .onComplete([effHandle] {
                if (effHandle) effHandle->setActive(false);
            });
    }
    // setData calls this for both badges on every row; only one in use makes the sound.
    if (value) UiSound::play("enemeyMiss");
}

}  // namespace brv
