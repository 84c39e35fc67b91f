/*
 * Draws the career hub from the loaded career and turns its buttons into changes of screen. After
 * create() has passed its checks, awake() claims the single slot and wires the children, and
 * start() sets the league mode and calls refreshView(), which chooses between a fixture, skipped
 * weeks and the end of the season. Most buttons go through leaveThen(), where leave() starts the
 * way out and a delayed call opens the next screen or a fresh hub. _isHide marks a hub that is
 * going, and callbacks that can outlast it hold a Handle instead of a bare this.
 */
#include "ui/league/LeagueMainView.hpp"

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/player/SkillAssignment.hpp"
#include "career/round/SimulateNoMeCupsBeforeRoundCommand.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "data/text/NationNames.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/ui/UIUtil.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "ui/academy/CoinKickLeftTime.hpp"
#include "ui/activity/ActivityView.hpp"
#include "ui/activity/ShowWhenHaveActivity.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/kit/LeagueKitsView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/CanSeeTeamInfoHint.hpp"
#include "ui/league/CareerExit.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/LeagueAndCupInfoView.hpp"
#include "ui/league/MailHint.hpp"
#include "ui/league/MailHintView.hpp"
#include "ui/league/MailView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/RetireView.hpp"
#include "ui/league/ShowWhenHaveSkillPoints.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/league/TeamInfoView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/ShopHint.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"

namespace brv {
namespace {

constexpr const char* kStartScene = "StartScene";
constexpr const char* kInfo = "Panel/nextMatch/info";

// A borrowed pointer, null when no career is loaded. It is asked for afresh in each method and
// delayed step rather than stored, since the career can be left between a press and the step that
// follows it.
LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// An index the league table does not know gives an empty string, so the captions built from it
// just lack the name.
std::string leagueName(const std::string& index) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    return league ? league->name : std::string();
}

// A label the template does not have is passed over silently, so the drawing code can name its
// paths without checking each one.
void setText(const GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

void setImage(const GameObject& root, std::string_view path, const std::string& source) {
    if (auto* image = UiPath::get<UiImage>(root, path)) image->setSource(source);
}

// Null entries in the mail list are skipped; an empty list counts as nothing unread.
bool anyUnread(const LeagueStatusVO& vo) {
    for (const auto& mail : vo.mails)
        if (mail && !mail->readed) return true;
    return false;
}

}  // namespace

// A match screen that is already closing does not count, so the hub can open while that screen is
// still on its way out.
bool LeagueMainView::matchUnderway() {
    if (Engine::current().activeScene() == KickSceneEntry::kKickScene) return true;
    const MatchSimulateView* match = MatchSimulateView::instance();
    return match && !match->closing();
}

// Every refusal comes before the template is built, so a call that is turned down leaves no object
// behind. Callers must expect null, also when the template itself cannot be built.
LeagueMainView* LeagueMainView::create() {
    if (instance()) return nullptr;
    if (CareerExit::keepsShut("career hub")) return nullptr;
    if (matchUnderway()) {
        // A screen opened before the match began (the shop from the pre-match card) hands back
        // to the hub as it closes: over a match or its kick, the hub would lead away from it.
        log::info("the career hub stays shut: a match is being played");
        return nullptr;
    }
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* hub = root->addComponent<LeagueMainView>();
    // The hook is an empty std::function until something sets it, and calling it empty would
    // throw, hence the test.
    if (addDebugTools) addDebugTools(*root);
    return hub;
}

void LeagueMainView::awake() {
    // A second hub loses the claim. The flag is kept because start() has to stop as well:
    // otherwise the surplus hub would simulate cups and redraw beside the one that holds the slot.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    EnergyControler::init();
    TopMainView::create();
    if (GameObject* panel = UiPath::find(gameObject(), "Panel"))
        panel->addComponent<UIZoomEffect>();
    if (GameObject* info = UiPath::find(gameObject(), kInfo)) {
        _kits = info->addComponent<LeagueKitsView>();
        _kits->useLeagueSessionVO = false;  // this week's fixture, drawn with every redraw
        _kits->k1Path = "t1/kit";
        _kits->k2Path = "t2/kit";
    }
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;
    // A bare this is enough here, as the key handler sits on the hub's own object and goes with
    // it.
    back->callBack = [this] {
        // The refill popup, the unread-mail reminder and the retirement summary take the key.
        if (!AddEnergyView::instance() && !MailHintView::instance() &&
            engine().findObjectsOfType<RetireView>().empty())
            onQuit();
    };
    bindButtons();
    if (GameObject* badge = UiPath::find(gameObject(), "Panel/top/Panel/skillBtn/badge"))
        badge->addComponent<ShowWhenHaveSkillPoints>();
    if (GameObject* hint = UiPath::find(gameObject(), "Panel/btns/shopBtn/shopHint"))
        hint->addComponent<ShopHint>();
    // The timer label and the ready hint are handed on just as they are found, while the activity
    // badge is tested first because a component is added to it.
    if (GameObject* kick = UiPath::find(gameObject(), "Panel/btns/kickBtn")) {
        auto* wait = kick->addComponent<CoinKickLeftTime>();
        wait->timeTxt = kick->find("timePill/timeTxt");
        wait->readyHint = kick->find("readyHint");
        wait->btn = kick;
        if (GameObject* badge = kick->find("activityBadge"))
            badge->addComponent<ShowWhenHaveActivity>();
    }
    if (GameObject* badge = UiPath::find(gameObject(), "Panel/btns/mailBtn/badge"))
        badge->addComponent<MailHint>();
    if (GameObject* hint = UiPath::find(gameObject(), "Panel/nextMatch/teamInfoHint"))
        hint->addComponent<CanSeeTeamInfoHint>();
}

// Handler names do not always tell the screen: mailBtn goes to onSchedule, which opens the mail,
// and shopBtn to onScorer, which opens the item shop. Follow the handler's body, not its name,
// when moving a button.
void LeagueMainView::bindButtons() {
    bindButton(*this, "Panel/btns/moreBtn", &LeagueMainView::onMore);
    bindButton(*this, "Panel/top/Panel/skillBtn", &LeagueMainView::onSkills);
    bindButton(*this, "Panel/btns/mailBtn", &LeagueMainView::onSchedule);
    bindButton(*this, "Panel/btns/shopBtn", &LeagueMainView::onScorer);
    bindButton(*this, "Panel/btns/tableBtn", &LeagueMainView::onLeaderBoard);
    bindButton(*this, "Panel/btns/kickBtn", &LeagueMainView::onCoinKick);
    bindButton(*this, "Panel/btns/replayBtn", &LeagueMainView::onReplay);
    bindButton(*this, "Panel/transferBtn", &LeagueMainView::onTranster);
    bindButton(*this, "Panel/startBtnBig", &LeagueMainView::onNextMatch);
    bindButton(*this, "Panel/quitBtn", &LeagueMainView::onQuit);
    // These two need an argument, so they are bound as lambdas: t1 stands for the fixture's team1
    // and t2 for its team2, the same sides drawFixture fills.
    bindButton(*this, "Panel/nextMatch/info/t1", [this] { onTeamInfo(true); });
    bindButton(*this, "Panel/nextMatch/info/t2", [this] { onTeamInfo(false); });
}

void LeagueMainView::start() {
    if (_duplicate) return;
    // Back from the coin kick or a replay, the next kick of the career is a league one again.
    GameSession::mode = GameMode::LEAGUE;
    // This runs before the first draw, so that refreshView reads the career as the command leaves
    // it.
    SimulateNoMeCupsBeforeRoundCommand().excute(true);
    refreshView();
}

// The slot is cleared only if it holds this very hub; a duplicate being destroyed must not empty
// it for the real one.
void LeagueMainView::onDestroy() { instance_.clearIf(this); }

// Can run several times on one hub, since the week skip calls it again when done. It therefore
// puts the shared pieces back to a known state first, then draws one of three cases, and lays
// retirement over whichever was drawn.
void LeagueMainView::refreshView() {
    LeagueStatusVO* vo = career();
    if (!vo) {
        log::error("The career hub opened without a loaded career");
        return;
    }
    // The league index of the team's own status wins over myLeagueIndex when there is a status.
    // goToMatch uses the same lookup, so the match it opens is the one drawn here; change both
    // together.
    auto status = vo->myTeamStatus();
    _fixture = AllEncounterUtil::getEncounterVO(
        vo->myTeam, vo->round, status ? status->leagueIndex : vo->myLeagueIndex, true);
    GameObject* next = UiPath::find(gameObject(), "Panel/nextMatch");
    GameObject* big = UiPath::find(gameObject(), "Panel/startBtnBig");
    GameObject* transfer = UiPath::find(gameObject(), "Panel/transferBtn");
    // Back to the usual state: the end of the season can swap the big button for the transfer
    // button and show its panel, and the fixture case below touches none of these.
    if (transfer) transfer->setActive(false);
    if (big) big->setActive(true);
    if (GameObject* end = UiPath::find(gameObject(), "Panel/seasonEnd")) end->setActive(false);
    if (_fixture) {
        drawFixture(*_fixture);
        if (_kits) _kits->setKit();
        if (next) next->setActive(true);
    } else if (!(CupSimulator::isAllCupEnd() && vo->isAllSeasonEnd())) {
        // Weeks without a match of ours: the world moves on behind the progress panel, and the
        // card stays hidden rather than empty until the skip calls back.
        if (next) next->setActive(false);
        // Reached when this round holds no match of ours but the league season or some cup is
        // still running. With the league over and one cup going, for instance, the weeks are still
        // skipped. The Handle lets the callback find out that the hub has gone meanwhile.
        Handle<LeagueMainView> self(this);
        // A skip already in progress is left alone, so a repeated refresh does not start a second
        // one.
        if (!SkipNoMeRound::instance())
            SkipNoMeRound::create([self] {
                if (self) self->refreshView();
            });
    } else {
        drawSeasonEnd();
    }
    // Comes after the three cases because it overrides their buttons. onNextMatch tests retired
    // first too, which keeps the label and the action of the big button in step.
    if (vo->retired) {
        if (next) next->setActive(false);
        if (transfer) transfer->setActive(false);
        if (big) big->setActive(true);
        setText(gameObject(), "Panel/startBtnBig/Text", LM::getText("retired"));
    }
    // The player card and the scaling do not depend on the fixture, so they are done in every
    // case.
    drawPlayer();
    applyScreenShape();
}

void LeagueMainView::drawFixture(const EncounterVO& evo) {
    const GameObject& root = gameObject();
    std::string info = kInfo;
    // Both sides share one set of paths with the side number put in: side 2 writes team2 into
    // Panel/nextMatch/info/t2/team2Txt.
    for (int side = 1; side <= 2; ++side) {
        int team = side == 1 ? evo.team1 : evo.team2;
        std::string t = info + "/t" + std::to_string(side);
        setText(root, t + "/team" + std::to_string(side) + "Txt", NationNames::ofTeam(team));
        setImage(root, t + "/crest", "crests/" + std::to_string(team));
        // Only a league match shows the table place here. For a cup the text is emptied, so no
        // place from an earlier draw stays, and drawCupFixture fills it again during the group
        // stage.
        setText(root, t + "/posTxt",
                evo.isLeague() ? LM::getText("order") + ":" +
                                     std::to_string(StatisticsUtil::getTeamOrder(team))
                               : std::string());
    }
    // Must follow the loop above, because the cup drawing overwrites some of the names and places
    // it has just set.
    if (evo.isCup()) {
        drawCupFixture(evo);
    } else {
        setText(root, "Panel/timeTxt",
                leagueName(evo.leagueIndex) + " " +
                    LM::getText("round_", {std::to_string(career()->round)}));
    }
}

void LeagueMainView::drawCupFixture(const EncounterVO& evo) {
    const GameObject& root = gameObject();
    auto cup = CupSimulator::getCupStatusVO(evo.cupID);
    const CupVO* table = CupConfProxy::instance().getCupVO(evo.cupID);
    // Without the running cup or its table entry the card keeps the plain names and empty places
    // from drawFixture.
    if (!cup || !table) return;
    setText(root, "Panel/timeTxt",
            table->name + " " + CupSimulator::getRoundName(*cup, cup->round, false));
    std::string info = kInfo;
    // In the second leg of a knockout tie each name also carries the goals of our last recorded
    // match.
    if (CupSimulator::isSecondRoundInKnouts(cup->round, *cup)) {
        auto mine = CupSimulator::myTeamStatus(evo.cupID);
        // With no record to read, the names stay without goals.
        if (!mine || mine->simpleRoundRecords.empty()) return;
        const SimpleRoundRecords& leg = mine->simpleRoundRecords.back();
        for (int side = 1; side <= 2; ++side) {
            int team = side == 1 ? evo.team1 : evo.team2;
            // Goals follow the team and not the side, as home and away may have changed. If team
            // 12 is ours and won the recorded match 2:1, and it is team2 now, team2 shows (2) and
            // team1, which is not leg.myTeam, takes opponentGoals and shows (1).
            int goals = leg.myTeam == team ? leg.myTeamGoals : leg.opponentGoals;
            setText(root,
                    info + "/t" + std::to_string(side) + "/team" + std::to_string(side) + "Txt",
                    NationNames::ofTeam(team) + " (" + std::to_string(goals) + ")");
        }
    } else if (cup->round <= table->totalRoundsInGroupStage()) {
        // The last group round still counts: with six group rounds, round 6 shows the group
        // places, while round 7 leaves them empty.
        for (int side = 1; side <= 2; ++side) {
            int team = side == 1 ? evo.team1 : evo.team2;
            setText(root, info + "/t" + std::to_string(side) + "/posTxt",
                    LM::getText("order") + ":" +
                        std::to_string(CupSimulator::getTeamOrderInGroupStage(team, *cup)));
        }
    }
}

void LeagueMainView::drawSeasonEnd() {
    LeagueStatusVO* vo = career();
    // The contract for next season decides the whole screen. The underscore is there because
    // signed is a C++ keyword.
    bool signed_ = vo->nextContract != nullptr;
    if (GameObject* next = UiPath::find(gameObject(), "Panel/nextMatch")) next->setActive(false);
    // Exactly one of the two buttons is shown: the big one leads to the next season once a
    // contract is signed, the transfer one to the offers until then.
    if (GameObject* big = UiPath::find(gameObject(), "Panel/startBtnBig")) big->setActive(signed_);
    if (GameObject* t = UiPath::find(gameObject(), "Panel/transferBtn")) t->setActive(!signed_);
    if (signed_) setText(gameObject(), "Panel/startBtnBig/Text", LM::getText("nextSeason"));
    // The fixture's place says what the big button leads to.
    if (GameObject* end = UiPath::find(gameObject(), "Panel/seasonEnd")) end->setActive(true);
    setText(gameObject(), "Panel/seasonEnd/title", LM::getText("seasonOver"));
    setText(gameObject(), "Panel/seasonEnd/Text",
            LM::getText(signed_ ? "hubSeasonOverSigned" : "hubSeasonOverOffers"));
}

// Relies on refreshView having returned early when no career is loaded; vo is used here without a
// test.
void LeagueMainView::drawPlayer() {
    const LeagueStatusVO* vo = career();
    const GameObject& root = gameObject();
    const std::string p = "Panel/top/Panel/";
    setText(root, p + "Name", LM::getText("name_", {vo->myPlayerName}));
    setText(root, p + "Level/levelTxt", std::to_string(ExpUtil::currentLevel()));
    if (auto* slider = UiPath::get<UiSlider>(root, p + "Level/expirienceSlider"))
        slider->setValue(ExpUtil::getProgressToNextLevel());
    setText(root, p + "Assists", LM::getText("assists_", {std::to_string(vo->playerAssists())}));
    setText(root, p + "Goals", LM::getText("goals_", {std::to_string(vo->playerGoals())}));
    // The number is written even when it is zero; this method does not decide whether the badge
    // can be seen.
    setText(root, p + "skillBtn/badge/Text", "+" + std::to_string(StatisticsUtil::enableSkills()));
    setText(root, p + "team/teamTxt",
            NationNames::ofTeam(vo->myTeam) + " " + leagueName(vo->myLeagueIndex) + " " +
                std::to_string(vo->year()));
    setImage(root, p + "team/crest", "crests/" + std::to_string(vo->myTeam));
    // A club the table does not know clears the kit picture and shows no stars.
    auto club = TeamsConfigProxy::instance().getTeamVOByID(vo->myTeam);
    setImage(root, p + "kit", club ? club->kitIcon() : std::string());
    if (GameObject* stars = UiPath::find(root, p + "team/stars"))
        if (auto* e = stars->getComponent<UiElement>()) e->set("star", club ? club->star : 0);
}

void LeagueMainView::applyScreenShape() {
    // Both scales are set on every call, to 1 on a normal screen, so a redraw after a change of
    // shape corrects them. The card is stretched to 1.2 in width only, while the button row grows
    // in both directions.
    bool wide = UIUtil::IsWideScreen();
    if (GameObject* next = UiPath::find(gameObject(), "Panel/nextMatch"))
        next->getComponent<UiElement>()->setScale(glm::vec2(wide ? kWideScale : 1.0f, 1.0f));
    if (GameObject* btns = UiPath::find(gameObject(), "Panel/btns"))
        btns->getComponent<UiElement>()->setScale(wide ? kWideScale : 1.0f);
}

void LeagueMainView::onMore() {
    leaveThen([] { return MoreView::create() != nullptr; });
}
void LeagueMainView::onSkills() {
    // Points to spend open the level-up screen, else the overview.
    leaveThen([] {
        // Decided when the hub has left and not at the press, so it goes by the skill points at
        // that moment.
        if (SkillAssignment::shouldShowLevelUp()) return AssignSkillView::create() != nullptr;
        return SkillView::create(false) != nullptr;
    });
}
void LeagueMainView::onSchedule() {
    leaveThen([] { return MailView::create() != nullptr; });
}
void LeagueMainView::onScorer() {
    leaveThen([] { return ItemView::create(0, false, true) != nullptr; });
}
void LeagueMainView::onLeaderBoard() {
    leaveThen([] { return LeagueAndCupInfoView::create() != nullptr; });
}
void LeagueMainView::onCoinKick() {
    // Without a synchronised clock the gate opens instead, and brings back what fits.
    leaveThen([] {
        // Answers true whatever create() gave: a false would make leaveThen bring a hub back,
        // while the gate takes care of what comes next by itself.
        ActivityView::create();
        return true;
    });
}
void LeagueMainView::onTranster() {
    leaveThen([] { return ContractListView::create() != nullptr; });
}
void LeagueMainView::onReplay() {
    leaveThen([] { return ReplayView::create(false) != nullptr; });
}

// Opens over the hub instead of replacing it, so it does not go through leaveThen. Without a
// fixture there is no team to show and the press does nothing.
void LeagueMainView::onTeamInfo(bool homeTeam) {
    if (!_fixture) return;
    UiSound::click();
    TeamInfoView::create(homeTeam ? _fixture->team1 : _fixture->team2, _fixture->leagueIndex,
                         _fixture->cupID);
}

void LeagueMainView::onNextMatch() {
    if (_isHide) return;
    LeagueStatusVO* vo = career();
    if (!vo) return;
    UiSound::click();
    // Comes before the mail and the fixture, since a retired player has no next match to go to.
    // The summary opens without the hub leaving.
    if (vo->retired) {
        RetireView::create();
        return;
    }
    Handle<LeagueMainView> self(this);  // the reminder may outlive the hub
    auto toInbox = [self] {
        if (self) self->onSchedule();
    };
    auto playOn = [self] {
        if (self) self->goToMatch();
    };
    // The press stops here only if the reminder really opened; when its create() yields nothing,
    // the match goes ahead. Without a fixture the reminder is skipped, and onNextSeason makes its
    // own check for unread mail.
    if (_fixture && anyUnread(*vo) && MailHintView::create(toInbox, playOn)) return;
    goToMatch();
}

void LeagueMainView::goToMatch() {
    // Tested again because the reminder can call this long after onNextMatch made the same test.
    if (_isHide) return;
    // The same pair of conditions as in refreshView: the league season and every cup must be over
    // before the big button means the next season.
    if (career()->isAllSeasonEnd() && CupSimulator::isAllCupEnd()) {
        onNextSeason();
        return;
    }
    leaveThen([] {
        LeagueStatusVO* vo = career();
        auto status = vo->myTeamStatus();
        // Looked up again instead of reading _fixture, since this runs after the hub's way out and
        // must not touch its members. The session receives the match before the confirmation
        // screen is created.
        LeagueSession::instance().setEvo(AllEncounterUtil::getEncounterVO(
            vo->myTeam, vo->round, status ? status->leagueIndex : vo->myLeagueIndex, true));
        return ConfirmNextMatchView::create(0) != nullptr;
    });
}

void LeagueMainView::onNextSeason() {
    if (_isHide) return;
    LeagueStatusVO* vo = career();
    if (!vo) return;
    // Unread mail holds the new season back: confirming this alert leads to the inbox, and the
    // season is not closed on this path.
    if (anyUnread(*vo)) {
        Alert::create(
            LM::getText("haveUnreadMail"),
            [self = Handle<LeagueMainView>(this)] {
                if (self) self->onSchedule();
            },
            nullptr, false);
        return;
    }
    Alert::create(
        LM::getText("confirmNextSeason_", {std::to_string(vo->year() + 1)}),
        [self = Handle<LeagueMainView>(this)] {
            // The answer can come after the hub has gone or begun to leave. Without this test a
            // late confirmation could close the season a second time.
            if (!self || self->_isHide) return;
            WorldSimulator::handleEndOfSeason();
            self->leave();
            // 1.5 s is longer than the 0.96 s the old hub needs to go. Were it still in the slot,
            // create() would return null and no hub would appear.
            delayedCall(nullptr, kNewSeasonDelay, [] { LeagueMainView::create(); });
        },
        [] {}, true);
}

void LeagueMainView::onQuit() {
    if (_isHide) return;
    if (!engine().findObjectsOfType<QuitAlert>().empty()) return;  // one dialog for a double tap
    Handle<LeagueMainView> self(this);                             // the dialog may outlive the hub
    QuitAlert::create(
        LM::getText("quitConfirmAlert"),
        [self] {
            if (!self || self->_isHide) return;
            self->leave();
            CareerExit::quit();
            // The engine's address is taken now because the scene loads after the hub's time is
            // up, when self may be empty.
            Engine* e = &self->engine();
            delayedCall(nullptr, kHideDuration, [e] { e->loadScene(kStartScene); });
        },
        [] {}, true);
}

// The first press wins: leave() sets _isHide, so further presses during the way out are dropped
// and only one next screen is opened.
void LeagueMainView::leaveThen(std::function<bool()> open) {
    if (_isHide) return;
    UiSound::click();
    leave();
    // Captures open alone and nothing of the hub, which is destroyed after the same delay. If open
    // answers false, a new hub is requested 0.05 s later, about 1.01 s after the press, so that
    // the old one has given up the slot.
    delayedCall(nullptr, kHideDuration, [open = std::move(open)] {
        // The menu's way to the title may have left the career while the hub was going.
        if (!career()) {
            log::info("the hub's next screen stays shut: the career has been left");
            return;
        }
        // A screen not built yet opens nothing: the hub comes back once the old one is gone.
        if (!open()) delayedCall(nullptr, kReturnDelay, [] { LeagueMainView::create(); });
    });
}

void LeagueMainView::leave() {
    // Set before anything else, as every later guard and pending callback reads it.
    _isHide = true;
    if (auto* e = gameObject().getComponent<UiElement>()) e->setInteractable(false);
    for (auto* slide : gameObject().getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    for (auto* zoom : gameObject().getComponentsInChildren<UIZoomEffect>()) zoom->hide(false);
    LeagueSession::instance().slidingUI();
    // The object is kept for kHideDuration so that the slide and zoom effects started above can
    // play out.
    engine().destroy(&gameObject(), kHideDuration);
}

}  // namespace brv
