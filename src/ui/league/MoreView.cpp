/*
 * Runs the career's side menu: it builds the panel, binds its entries and swaps it for the screen
 * chosen. Entries that slide the menu away go through leaveThen(), which locks the menu, plays the
 * hide effects, destroys the object and then calls a function that opens the next screen. Where
 * that screen may fail to open, orMenu() brings a new menu back. The _leaving flag ties these
 * paths together: once it is set, further taps on the entries are ignored. The game service entry
 * works differently, keeping the menu open and waiting for a connection through a subscription.
 */
#include "ui/league/MoreView.hpp"

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/activity/EventView.hpp"
#include "ui/activity/ShowWhenHaveEvent.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/CareerExit.hpp"
#include "ui/league/ContractShortcut.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/common/ShowWhenPolish.hpp"
#include "ui/widgets/effect/FBSocreRenderEffect.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kStartScene = "StartScene";
constexpr const char* kEntries = "Panel/btns";
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

constexpr float kReturnDelay = 0.05f;  // s, for what the old menu took with it to be gone

// A screen that is not built yet opens nothing: the menu comes back in its place, once the
// old menu (and a top bar sent away with it) is gone.
void orMenu(bool opened) {
    // The wait matters because the new menu's awake() creates a top bar only if none is
    // registered. Run too early, it could find the bar that onStats() is hiding and end up without
    // one.
    if (!opened) delayedCall(nullptr, kReturnDelay, [] { MoreView::create(); });
}

}  // namespace

MoreView* MoreView::create() {
    if (CareerExit::keepsShut("more menu")) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    // The effects go on the inner "Panel" of each entry, the same object that bindButtons() binds.
    // onClose() later finds them by type to hide the rows, so an entry without that child gets no
    // effect.
    if (GameObject* entries = UiPath::find(*root, kEntries))
        for (size_t i = 0; i < entries->childCount(); ++i)
            if (GameObject* face = entries->child(i)->find("Panel"))
                face->addComponent<FBSocreRenderEffect>();
    if (GameObject* badge = UiPath::find(*root, "Panel/btns/eventBtn/Panel/badge"))
        badge->addComponent<ShowWhenHaveEvent>();
    if (GameObject* polish = UiPath::find(*root, "Panel/btns/polishBtn"))
        polish->addComponent<ShowWhenPolish>()->needShowWHenPolish = true;
    // Added last, so the effects, badge and language switch are already on the tree when the
    // menu's own component starts up.
    return root->addComponent<MoreView>();
}

void MoreView::awake() {
    if (!TopMainView::instance()) TopMainView::create();
    if (auto* label = UiPath::get<UiText>(gameObject(), "Panel/btns/gplayBtn/Panel/Text"))
        label->setText(LM::getText("gplay"));
    bindButtons();
    auto* back = gameObject().addComponent<BackWhenClickESC>();
    back->disableWhenESC = false;  // leaving is taken once anyway
    back->callBack = [this] { onBack(); };
}

void MoreView::bindButtons() {
    struct Binding {
        const char* entry;
        void (MoreView::*action)();
    };
    const Binding bindings[] = {
        {"mainMenuBtn", &MoreView::onMainMenu}, {"gplayBtn", &MoreView::onGPlay},
        {"statsBtn", &MoreView::onStats},       {"skillBtn", &MoreView::onSKill},
        {"kitBtn", &MoreView::onKit},           {"contractBtn", &MoreView::showContract},
        {"eventBtn", &MoreView::onEvent},       {"polishBtn", &MoreView::visitPolish},
    };
    std::string entries = std::string(kEntries) + "/";
    // One check of _leaving covers the whole table, including actions such as onGPlay() that don't
    // test it themselves. The action is copied into the lambda because b refers to a local array
    // that is gone when the button is tapped.
    for (const Binding& b : bindings)
        bindButton(*this, entries + b.entry + "/Panel", [this, action = b.action] {
            if (!_leaving) (this->*action)();
        });
    // These two need no check here, as onBack() goes straight to leaveThen(), which tests the
    // flag.
    for (const char* path : {"backBtn", "Panel/hubBtn"})
        bindButton(*this, path, [this] { onBack(); });
}

void MoreView::onDestroy() {
    unsubscribeGPlay();
    _destroyed = true;
}

void MoreView::onClose() {
    GameObject& root = gameObject();
    // Input goes off first, so the panel takes no taps while its rows and slides are still moving
    // out.
    UiCanvas::setInput(&root, false);
    for (auto* row : root.getComponentsInChildren<FBSocreRenderEffect>()) row->hide();
    for (auto* slide : root.getComponentsInChildren<UISlideEffect>()) slide->hide(false);
    LeagueSession::instance().slidingUI();
}

void MoreView::leaveThen(void (*next)()) {
    if (_leaving) return;
    // Set before the effects start, so a tap or back key during the slide can't schedule a second
    // screen.
    _leaving = true;
    UiSound::click();
    onClose();
    engine().destroy(&gameObject(), kHideDuration);
    // The next screen opens after the same kHideDuration that the object is kept for. Taking a
    // plain function pointer means next can't capture the menu, which is being destroyed by then.
    delayedCall(nullptr, kHideDuration, next);
}

void MoreView::onMainMenu() {
    // Tested here as well because leaveThen() returns without telling its caller that it did
    // nothing, and quit() would then run a second time. quit() runs at once, while the start scene
    // loads only after the hide time.
    if (_leaving) return;
    leaveThen([] { Engine::current().loadScene(kStartScene); });
    CareerExit::quit();
}

void MoreView::onGPlay() {
    UiSound::click();
    GPlayService* services = GPlayService::instance();
    if (!services) {
        log::warn("Google play service is not exists");
        return;
    }
    // A ready service shows the achievements directly. Otherwise the handler is connected before
    // Authenticate() is called, so that even an immediate success is heard.
    if (services->isReady()) {
        AchievementUtil::show();
        return;
    }
    unsubscribeGPlay();  // held once, however often the button is tapped
    _gplay = services;
    _gplaySubscription =
        services->OnConnectSuccessHandler.connect(this, [this] { onCoonectGPlay(); });
    services->Authenticate();
}

void MoreView::onCoonectGPlay() {
    // The handler serves one connection and then lets go. The _destroyed test keeps the hint from
    // appearing if the call still arrives after onDestroy().
    unsubscribeGPlay();
    if (_destroyed) return;
    GameHint::create(LM::getText("connectGPSuccess"), kGreen);
}

void MoreView::unsubscribeGPlay() {
    // Disconnects from the service the handler was connected to, not from whatever instance()
    // returns now. An id of -1 means nothing is held, so calling this repeatedly, or without ever
    // having connected, does no harm.
    if (GPlayService* services = _gplay.get(); services && _gplaySubscription >= 0)
        services->OnConnectSuccessHandler.disconnect(_gplaySubscription);
    _gplay.reset();
    _gplaySubscription = -1;
}

void MoreView::onStats() {
    // Needed ahead of leaveThen()'s own test, or a repeated call would hide the top bar again. If
    // the history screen doesn't open, the menu that orMenu() brings back creates a new bar.
    if (_leaving) return;
    if (TopMainView* bar = TopMainView::instance()) bar->hide();
    leaveThen([] { orMenu(LeagueHistoryView::create() != nullptr); });
}

void MoreView::onSKill() {
    leaveThen([] { orMenu(SkillView::create(true) != nullptr); });
}

void MoreView::onKit() {
    if (_leaving) return;
    // This swap skips the slide and the hide delay, so it can't use leaveThen() and has to set the
    // flag and play the click itself.
    _leaving = true;
    UiSound::click();
    engine().destroy(&gameObject());
    CustomTeamView::create();
}

void MoreView::showContract() {
    const auto& career = CookieForLeague::currentLeagueData();
    UiSound::click();
    if (!career) return;
    // Without a career or a running contract the tap gives just the click sound.
    if (auto offer = ContractShortcut::runningContract(*career))
        ContractShortcut::show(*this, *offer, kContractFade);
}

void MoreView::onEvent() {
    if (_leaving) return;
    // The required level itself is enough. Below it the menu stays open and usable, since _leaving
    // is not set, and a red hint names the level needed.
    if (ExpUtil::currentLevel() < kEventLevel) {
        UiSound::click();
        GameHint::create(LM::getText("eventLevelNeed", {std::to_string(kEventLevel)}), kRed);
        return;
    }
    leaveThen([] { orMenu(EventView::open()); });
}

void MoreView::onBack() {
    leaveThen([] { LeagueMainView::create(); });
}

void MoreView::visitPolish() {
    UiSound::click();
    // The address comes from the settings when one is stored there, with the built-in page as the
    // default.
    engine().platform().openUrl(
        engine().settings().getString(kPolishPageSetting, std::string(kPolishPage)));
}

}  // namespace brv
