/*
 * Lets the player dress one or two 3D figures from a grid of kits. awake() wires the grid and
 * buttons, start() builds a separate KitStage and the routine appear() brings the figures in once
 * the screen is up. A tapped tile reaches onSelectKit(), which stores the id and has
 * refreshAvatar() update pictures, figures and marks. For a match the id goes straight into
 * LeagueClothesSession; for the custom team it waits in _myKit until close() confirms it. Leaving
 * runs through onBack(), whose _leaving flag shuts out further taps until the screen is destroyed.
 */
#include "ui/kit/ChooseKitView.hpp"

#include <algorithm>
#include <variant>

#include "base/log/Log.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/kit/KitRender.hpp"
#include "ui/kit/KitStage.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr int kFirstClubKit = 1, kLastClubKit = 32;
constexpr int kFirstNationalKit = 101, kLastNationalKit = 120;
constexpr float kButtonsDrop = 240.0f;  // points the buttons slide down when leaving
// Kit tiles built a frame: the grid fades in only after kTabDelay, so the tiles need not hold
// up the screen's first frame, and all of them are there long before the grid shows.
constexpr size_t kTilesPerFrame = 6;

// The own club's kit for the custom team: the custom one when set, else the table's.
int customKit() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return LeagueClothesSession::kDefaultMyKit;
    // A kit of 0 or less counts as not set and falls through to the club's own kit.
    if (career->customTeamVO && career->customTeamVO->kit > 0) return career->customTeamVO->kit;
    auto club = TeamsConfigProxy::instance().getTeamVOByID(career->myTeam);
    return club ? club->kit : LeagueClothesSession::kDefaultMyKit;
}

}  // namespace

ChooseKitView* ChooseKitView::create(ChooseKitViewType type) {
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Zoom);
    if (!root) return nullptr;
    auto* view = root->addComponent<ChooseKitView>();
    view->_type = type;
    // Makes the screens below transparent; onDestroy() has to undo it with uncover(), or they
    // would stay that way.
    view->_below.cover(*root);
    return view;
}

// Both ends are included, so a cup gives 20 ids and the other two types give 32.
std::vector<int> ChooseKitView::kitIds(ChooseKitViewType type) {
    bool national = type == ChooseKitViewType::NEXT_MATCH_CUP;
    int first = national ? kFirstNationalKit : kFirstClubKit;
    int last = national ? kLastNationalKit : kLastClubKit;
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

void ChooseKitView::awake() {
    if (GameObject* content = UiPath::find(gameObject(), "Panel/tab/list/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->renderTemplate = RenderTemplate::of<KitRender>(KitRender::kTemplate);
        // The tiles arrive over several frames: at 6 a frame, 32 kits take 6 frames. Code that
        // looks for a certain tile has to wait for allRowsBuilt(), as appear() does.
        _list->rowsPerFrame = kTilesPerFrame;
    }
    bindButton(*this, kFriendPath, &ChooseKitView::onFriend);
    bindButton(*this, kEnemyPath, &ChooseKitView::onEnemy);
    bindButton(*this, "Panel/btnBg/okBtn", &ChooseKitView::close);
    bindButton(*this, "Panel/btnBg/backBtn", &ChooseKitView::onBack);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onBack(); };
}

void ChooseKitView::start() {
    if (_list) _list->setDataProvider(DataProviderUtil::getDataProvier(kitIds(_type)));
    if (auto* tab = UiPath::get<UiElement>(gameObject(), "Panel/tab")) {
        tab->setAlpha(0.0f);
        UiTweens::fade(*this, *tab, 1.0f, kTabFade).delay(kTabDelay);
    }
    // The stage is an object of its own and not a child of this screen, so it does not go with the
    // screen; onDestroy() destroys it.
    GameObject* stageRoot = GameObject::create("kitStage");
    _stage = stageRoot->addComponent<KitStage>();
    _stage->build();
    if (auto* area = UiPath::get<UiElement>(gameObject(), "Panel/players")) _stage->frame(area);
    // Both figures stay hidden until appear() has moved them offstage; otherwise they would be
    // seen standing at rest before they walk in.
    _stage->setShown(KitStage::Side::Friend, false);
    _stage->setShown(KitStage::Side::Enemy, false);
    if (_type == ChooseKitViewType::CUSTOME_LEAGUE) {
        if (GameObject* enemy = UiPath::find(gameObject(), kEnemyPath)) enemy->setActive(false);
        // Has to be known before the two refresh calls below, which mark the tile and dress the
        // figure from _myKit.
        _myKit = customKit();
    }
    refreshView();
    refreshAvatar();
    startRoutine(appear());
}

// Runs over several frames: places the figures outside the picture, walks them in, dresses them
// again, then waits for the grid and scrolls it to the worn kit.
Routine ChooseKitView::appear() {
    co_await nextFrame();
    bool custom = _type == ChooseKitViewType::CUSTOME_LEAGUE;
    using Side = KitStage::Side;
    // Comes before restX(), which gives the own side the middle (0) when it stands alone and a
    // place beside the middle otherwise.
    _stage->setAlone(custom);
    float mine = _stage->restX(Side::Friend);
    _stage->setShown(Side::Friend, true);
    _stage->setShown(Side::Enemy, !custom);
    _stage->figure(Side::Friend)->transform().setPosition({mine - KitStage::kOffstage, 0, 0});
    _stage->figure(Side::Enemy)
        ->transform()
        .setPosition({_stage->restX(Side::Enemy) + KitStage::kOffstage, 0, 0});
    _stage->walkTo(Side::Friend, mine, kWalkIn);
    if (!custom) _stage->walkTo(Side::Enemy, _stage->restX(Side::Enemy), kWalkIn);
    co_await nextFrame();
    co_await nextFrame();
    refreshAvatar();  // over the dressing the figures gave themselves when they started
    // The condition holds its own handle to the list, so a list that is missing or already
    // destroyed ends the wait instead of blocking it.
    Handle<SimpleVList> list = _list;
    auto tilesBuilt = [list] { return !list || list->allRowsBuilt(); };
    co_await until(tilesBuilt);
    co_await nextFrame();  // the grid places the last tiles when that frame is drawn
    showDressedKit();
}

// Works on the first tile whose id is dressedKit(). With a list 400 high and a tile at y 380 of
// height 100, bottom is 380 + 160 = 540, so the grid would scroll by 140; if the content is only
// 500 high, the limit of 100 applies instead.
void ChooseKitView::showDressedKit() {
    auto* list = UiPath::get<UiElement>(gameObject(), "Panel/tab/list");
    if (!list) return;
    for (KitRender* tile : gameObject().getComponentsInChildren<KitRender>()) {
        if (tile->kitId() != dressedKit()) continue;
        auto* e = tile->gameObject().getComponent<UiElement>();
        glm::vec4 at = e ? e->item().rect() : glm::vec4(0.0f);  // x, y, width, height
        float view = list->size().y;
        float bottom = at.y + at.w * 1.6f;  // clear of the arrow that says there is more
        UiValue content = list->get("contentHeight");
        const double* height = std::get_if<double>(&content);
        // Without a known content height the limit becomes bottom - view, which leaves the scroll
        // distance as it is.
        float most = (height ? static_cast<float>(*height) : bottom) - view;
        // Scrolled only as far as it takes to see the whole tile.
        if (bottom > view)
            list->set("contentY", static_cast<double>(std::min(bottom - view, most)));
        return;
    }
}

// The screens below are restored before onClose runs, so the owner's callback finds them visible
// again. The callback is moved to a local first, which keeps it alive while it runs.
void ChooseKitView::onDestroy() {
    if (_stage) engine().destroy(&_stage->gameObject());
    _below.uncover();
    if (auto action = std::move(onClose)) action();
}

// Shows one side's caption bright and with its markers, or grey and under a veil. refreshView()
// calls it once for each side with opposite values, so one side is chosen at a time.
void ChooseKitView::markSide(const std::string& side, bool chosen) {
    float grey = chosen ? 1.0f : kDimLabel;
    if (auto* label = UiPath::get<UiText>(gameObject(), side + "/txt"))
        label->setColor({grey, grey, grey, 1.0f});
    for (const char* part : {"/cator", "/shadow"})
        if (GameObject* o = UiPath::find(gameObject(), side + part)) o->setActive(chosen);
    if (GameObject* veil = UiPath::find(gameObject(), side + "/veil")) veil->setActive(!chosen);
}

void ChooseKitView::refreshView() {
    markSide(kFriendPath, _chooseFriend);
    markSide(kEnemyPath, !_chooseFriend);
    if (_stage) _stage->setLit(_chooseFriend ? KitStage::Side::Friend : KitStage::Side::Enemy);
    markKits();
}

// The custom team has one side and its kit is not in the session, so _chooseFriend plays no part
// there.
int ChooseKitView::dressedKit() const {
    if (_type == ChooseKitViewType::CUSTOME_LEAGUE) return _myKit;
    return _chooseFriend ? LeagueClothesSession::myKit : LeagueClothesSession::enemeyKit;
}

// Reaches the tiles built so far; a tile built later marks itself in KitRender::refreshView() from
// the same dressedKit().
void ChooseKitView::markKits() {
    int dressed = dressedKit();
    for (KitRender* tile : gameObject().getComponentsInChildren<KitRender>())
        tile->markDressed(tile->kitId() == dressed);
}

void ChooseKitView::showKit(const std::string& side, int kit) {
    if (auto* image = UiPath::get<UiImage>(gameObject(), side + "/kit"))
        image->setSource("kits/" + std::to_string(kit));
}

// Brings the flat pictures, the 3D figures and the tile marks in line with the stored ids. It may
// be called repeatedly, and appear() does so once the figures have started.
void ChooseKitView::refreshAvatar() {
    bool custom = _type == ChooseKitViewType::CUSTOME_LEAGUE;
    int mine = custom ? _myKit : LeagueClothesSession::myKit;
    showKit(kFriendPath, mine);
    if (_stage) _stage->dress(KitStage::Side::Friend, mine);
    markKits();
    // The custom team has no opponent, so the session's enemy kit is left out.
    if (custom) return;
    showKit(kEnemyPath, LeagueClothesSession::enemeyKit);
    if (_stage) _stage->dress(KitStage::Side::Enemy, LeagueClothesSession::enemeyKit);
}

void ChooseKitView::onFriend() {
    if (_leaving) return;
    UiSound::play("selectSomething");
    _chooseFriend = true;
    refreshView();
}

// Refusing the custom team here keeps _chooseFriend true for that type, since this is the one
// place that clears it.
void ChooseKitView::onEnemy() {
    if (_leaving || _type == ChooseKitViewType::CUSTOME_LEAGUE) return;
    UiSound::play("selectSomething");
    _chooseFriend = false;
    refreshView();
}

// Match kits take effect at once, so going back afterwards does not undo them. Two equal kits are
// allowed at this point, because the player may be about to change the other side; close() checks
// for that.
void ChooseKitView::onSelectKit(int id) {
    if (_leaving) return;
    if (_type == ChooseKitViewType::CUSTOME_LEAGUE) {
        _myKit = id;
    } else if (_chooseFriend) {
        LeagueClothesSession::myKit = id;
        log::warn("set friend kit for league {}", id);
    } else {
        LeagueClothesSession::enemeyKit = id;
        log::warn("set enemy kit for league {}", id);
    }
    refreshAvatar();
}

void ChooseKitView::close() {
    if (_leaving) return;
    if (_type == ChooseKitViewType::CUSTOME_LEAGUE) {
        const auto& career = CookieForLeague::currentLeagueData();
        if (career && career->customTeamVO) career->customTeamVO->kit = _myKit;
        onBack();
        return;
    }
    // With kit 5 on both sides, the alert appears and the chooser stays open, as _leaving has not
    // been set yet.
    if (LeagueClothesSession::myKit == LeagueClothesSession::enemeyKit) {
        Alert::create(LM::getText("sameKitAlert"), {}, {}, false);
        return;
    }
    onBack();
}

// Plays the way out and destroys the screen after kLeaveDelay (1.05 s), which leaves time for the
// 0.8 s fade of the grid. close() ends here too, once its checks have passed.
void ChooseKitView::onBack() {
    if (_leaving) return;
    // Set before anything moves: a second tap or back key would otherwise start the walks again
    // and schedule a second destruction.
    _leaving = true;
    UiSound::click();
    if (auto* e = gameObject().getComponent<UiElement>()) e->setInteractable(false);
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(false);
    hideBtn();
    if (_stage) {
        using Side = KitStage::Side;
        // Each figure leaves on the side it came from. For the custom team the hidden enemy gets a
        // walk as well, which nobody sees.
        _stage->walkTo(Side::Friend, _stage->restX(Side::Friend) - KitStage::kOffstage, kWalkOut,
                       kWalkOutDelay);
        _stage->walkTo(Side::Enemy, _stage->restX(Side::Enemy) + KitStage::kOffstage, kWalkOut,
                       kWalkOutDelay);
    }
    delayedCall(this, kLeaveDelay, [this] { engine().destroy(&gameObject()); });
}

void ChooseKitView::hideBtn() {
    if (auto* tab = UiPath::get<UiElement>(gameObject(), "Panel/tab"))
        UiTweens::fade(*this, *tab, 0.0f, kTabFade);
    // The target is relative to the present offset, so a second call would push the buttons down
    // another 240 points.
    if (auto* btns = UiPath::get<UiElement>(gameObject(), "Panel/btnBg"))
        UiTweens::move(*this, *btns, btns->offset() - glm::vec2(0.0f, kButtonsDrop), kTabFade);
}

}  // namespace brv
