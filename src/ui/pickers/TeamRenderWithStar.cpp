/*
 * Draws a club row with its table place, level requirement and stars, and lets a tap choose the
 * club when the player's level suffices. withinReach decides both the requirement's colour and
 * which way a tap goes. Out of reach, the requirement text shakes around the offset that
 * refreshView stored. Within reach and with a picker above, the row is marked and a dialog asks:
 * yes runs confirmChoose, which reports the id, and no takes the mark away.
 */
#include "ui/pickers/TeamRenderWithStar.hpp"

#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/pickers/IChooseLeagueOrTeam.hpp"
#include "ui/pickers/TeamStarBar.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {
namespace {

// A club name as the dialog's rich text shows it letter for letter: the player may have typed
// his club's name, markup and all.
std::string literal(std::string_view name) {
    std::string out;
    // Each character of the name is looked at once, so the ampersand of an entity just written is
    // not escaped again.
    for (char c : name) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

const TeamVO* TeamRenderWithStar::team() const {
    const auto* club = dataAs<TeamsConfigProxy::TeamPtr>();
    return club ? club->get() : nullptr;
}

bool TeamRenderWithStar::withinReach() const {
    const TeamVO* club = team();
    // A level equal to the requirement is enough: level 5 reaches a club that needs 5. A row
    // without a club is out of reach.
    return club && ExpUtil::currentLevel() >= club->needPlayerLevel();
}

void TeamRenderWithStar::awake() {
    ARender::awake();
    // The bar is added here because refreshView looks for it among the children and draws no stars
    // without it.
    if (GameObject* stars = UiPath::find(gameObject(), "Panel/stars"))
        stars->addComponent<TeamStarBar>();
}

void TeamRenderWithStar::start() {
    if (GameObject* mark = UiPath::find(gameObject(), "Panel/selected")) mark->setActive(false);
}

void TeamRenderWithStar::refreshView() {
    ARender::refreshView();
    const TeamVO* club = team();
    if (!club) return;
    auto* status = UiPath::get<UiText>(gameObject(), "Panel/statusTxt");
    // Kept as the resting place that the shake moves around.
    if (status) _txtOrgPos = status->element().offset();
    std::string league = WorldSimulator::getTeamLeagueIndex(club->id);
    TeamStatusList sorted = StatisticsUtil::getSortedTeams(league);
    // The place is looked up in the table of the club's own league, sorted just before.
    int place = StatisticsUtil::getTeamOrder(club->id, &sorted);
    if (auto* name = UiPath::get<UiText>(gameObject(), "Panel/Text"))
        name->setText(club->name + " (" + std::to_string(place) + ")");
    if (status) {
        status->setText(LM::getText("needLV", club->needPlayerLevel()));
        status->setColor(withinReach() ? goodColor : badColor);
    }
    if (auto* crest = UiPath::get<UiImage>(gameObject(), "Panel/crest"))
        crest->setSource("crests/" + std::to_string(club->id));
    if (auto* stars = gameObject().getComponentInChildren<TeamStarBar>())
        stars->setStar(club->star);
}

void TeamRenderWithStar::onClickRender() {
    ARender::onClickRender();
    const TeamVO* club = team();
    if (!club) return;
    if (!withinReach()) {
        auto* status = UiPath::get<UiElement>(gameObject(), "Panel/statusTxt");
        if (status) {
            _shake.kill();
            // A tap during a shake ends that shake wherever it had moved the text, so the text
            // goes back to its resting offset before the next one begins.
            status->setOffset(_txtOrgPos);
            glm::vec2 home = _txtOrgPos;
            _shake = tweenShake(this, kShakeTime, {kShakeStrength, kShakeStrength, 0.0f},
                                kShakeVibrato, kShakeRandomness, [status, home](glm::vec3 o) {
                                    // Each step is added to the fixed home and not to the current
                                    // offset, so the text does not drift.
                                    status->setOffset(home + glm::vec2(o.x, o.y));
                                });
        }
        UiSound::play("error", 0.0f, kErrorVolume);
        return;
    }
    if (IChooseLeagueOrTeam::nearest(gameObject())) {
        GameObject* mark = UiPath::find(gameObject(), "Panel/selected");
        if (mark) mark->setActive(true);
        // The row may be gone by the time the dialog is answered, so both answers go through a
        // handle and do nothing then.
        Handle<TeamRenderWithStar> self(this);
        Alert::create(
            LM::getText("confirmSetTeam", literal(club->name)),
            [self] {
                if (self) self->confirmChoose();
            },
            [self] {
                if (!self) return;
                if (GameObject* m = UiPath::find(self->gameObject(), "Panel/selected"))
                    m->setActive(false);
            },
            true);
    }
    UiSound::play("selectSomething");
}

// Club and picker are looked up afresh, since time has passed while the dialog was open; with
// either missing, nothing is reported.
void TeamRenderWithStar::confirmChoose() {
    const TeamVO* club = team();
    IChooseLeagueOrTeam* picker = IChooseLeagueOrTeam::nearest(gameObject());
    if (club && picker) picker->onSelectTeamOrLeague(std::to_string(club->id));
}

}  // namespace brv
