/*
 * Builds the shop screen, fills one list with the rows of the current tab and picks what opens
 * when the screen goes. create puts the component on a fresh template and awake claims the single
 * instance slot; a screen that loses the claim skips its later callbacks. The first drawing waits
 * for start, so the tab and flags set by create and its caller count in it, and each later tab
 * change goes through refreshView again. Purchases and equipping come back through onStatusChange,
 * which redraws the rows without refilling the list.
 */
#include "ui/shop/ItemView.hpp"

#include <array>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/CoinsItemProxy.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/shop/CoinGemItemRender.hpp"
#include "ui/shop/ItemRender.hpp"
#include "ui/shop/OtherItemRender.hpp"
#include "ui/shop/PackView.hpp"
#include "ui/shop/ShopOrder.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/ScreenLeave.hpp"
#include "ui/widgets/effect/UISlideEffect.hpp"
#include "ui/widgets/list/DataProviderUtil.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {
namespace {

constexpr std::array<const char*, ItemView::kTabCount> kTabs = {
    "pack/top/shoesBtn", "pack/top/expBoostBtn", "pack/top/coinBtn", "pack/top/otherBtn"};
constexpr const char* kList = "Panel/mask/list";
constexpr const char* kPackButton = "bottom/Panel/gift";
constexpr const char* kPackMask = "bottom/Panel/mask";
constexpr const char* kKickScene = "KickScene";

// The result points into rows and copies nothing, so the table has to stay alive and unmoved for
// as long as the list shows these records.
template <class T>
std::vector<const T*> pointers(const std::vector<T>& rows) {
    std::vector<const T*> out;
    out.reserve(rows.size());
    for (const T& row : rows) out.push_back(&row);
    return out;
}

}  // namespace

ItemView* ItemView::create(int tab, bool gemFirst, bool agentFirst) {
    if (ItemView* open = instance()) return open;
    GameObject* root = ScreenTemplate::instantiate(kTemplate, PanelEntrance::Slide);
    if (!root) return nullptr;
    if (GameObject* tabs = UiPath::find(*root, "pack"))
        tabs->addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
    if (GameObject* bottom = UiPath::find(*root, "bottom"))
        bottom->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    auto* view = root->addComponent<ItemView>();
    // awake has already run inside addComponent and settled the claim. A screen that lost it is
    // being destroyed, so it must not reach the caller.
    if (view->_duplicate) return nullptr;
    // An index outside the tabs is pulled to the nearest one: 7 becomes 3 and -1 becomes 0.
    // refreshView can then index kTabs by it.
    view->tabIndex = std::clamp(tab, 0, kTabCount - 1);
    view->gemFirst = gemFirst;
    view->agentFirst = agentFirst;
    return view;
}

void ItemView::awake() {
    // The claim comes first, because a duplicate must neither bind buttons nor announce the shop.
    // start and onDestroy test the same flag.
    _duplicate = !instance_.claimOrDestroy(*this);
    if (_duplicate) return;
    if (GameObject* content = UiPath::find(gameObject(), std::string(kList) + "/content")) {
        _list = content->addComponent<SimpleVList>();
        _list->reuseRenders = false;          // the tabs' rows come from different templates
        _list->rowsPerFrame = kRowsPerFrame;  // the rows below the fold follow a batch a frame
    }
    bindButtons();
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
    // Paired with onItemViewHide in onDestroy; a duplicate emits neither, so listeners see one
    // show and one hide per shop. The tab and flags still hold their defaults here, since create
    // sets them after awake.
    LeagueSession::instance().onItemViewShow.emit();
}

void ItemView::bindButtons() {
    for (int i = 0; i < kTabCount; ++i) bindButton(*this, kTabs[i], [this, i] { onSwitchTab(i); });
    bindButton(*this, "bottom/Panel/backBtn", [this] { close(); });
    bindButton(*this, kPackButton, [this] { showPack(); });
}

void ItemView::start() {
    if (_duplicate) return;
    _started = true;
    refreshView();
}

// A duplicate leaves before touching the slot or the session, otherwise its end would announce
// that the shop still open had gone. The session may already be destroyed when the engine shuts
// down, hence the hasInstance test before instance.
void ItemView::onDestroy() {
    if (_duplicate) return;
    instance_.clearIf(this);
    if (!LeagueSession::hasInstance()) return;
    LeagueSession& session = LeagueSession::instance();
    session.onItemViewHide.emit();
    if (session.needSave()) {
        // Equipping and taking off save once, when the shop goes.
        session.setNeedSave(false);
        CookieForLeague::saveCurrentLeague();
    }
}

// Before start only the tab index changes, since start draws everything anyway. Once the shop is
// drawn, moving to the coins and gems tab also needs the list refilled. Lifting the restriction
// leaves the player on the current tab.
void ItemView::setCanOnlyBuyCoinOrGem(bool on) {
    canOnlyBuyCoinOrGem = on;
    if (on && tabIndex != kMoneyTab) {
        tabIndex = kMoneyTab;
        if (_started) refreshView();
    }
    drawRestriction();
}

void ItemView::onSwitchTab(int dex) {
    // The current tab is refused too, so a repeated tap neither refills the list nor plays the
    // sound.
    if (_closing || dex == tabIndex || dex < 0 || dex >= kTabCount) return;
    if (canOnlyBuyCoinOrGem && dex != kMoneyTab) return;
    // The offset belongs to the scroll view and not to the rows, so without this the new tab would
    // open as far down as the old one was scrolled.
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), kList))
        scroll->setContentOffset({0.0f, 0.0f});
    tabIndex = dex;
    refreshView();
    UiSound::play("tab");
}

// drawRestriction must follow drawTabs, which colours every tab text and would otherwise paint
// over the grey of the barred tabs.
void ItemView::refreshView() {
    drawTabs();
    fillList();
    drawRestriction();
}

void ItemView::drawTabs() {
    for (int i = 0; i < kTabCount; ++i) {
        const std::string path = kTabs[i];
        // The naming follows the button, not the selection: the current tab cannot be pressed, so
        // it takes inactiveColor, and the other three take activeColor.
        if (auto* text = UiPath::get<UiText>(gameObject(), path + "/Text"))
            text->setColor(i == tabIndex ? inactiveColor : activeColor);
        if (auto* tab = UiPath::get<UiButton>(gameObject(), path))
            tab->setInteractable(i != tabIndex);
    }
}

// Each case sets the row template and builds matching rows, and the list receives them together at
// the end. The record pointer type has to be the one the row class reads back: shoes and boosts
// are both widened to const ItemVO* for ItemRender, while other items stay const OtherItemVO*.
void ItemView::fillList() {
    if (!_list) return;
    std::shared_ptr<DataProvider> rows;
    switch (tabIndex) {
        case kShoesTab: {
            auto shoes = ShoesConfProxy::instance().itemList();
            // Sorting reorders this local list of pointers, so the order is worked out afresh from
            // the flags and from what is owned or in use at each refill.
            ShopOrder::sortShoes(shoes, {isBackToSkillView, showUnBoughtItemFirst});
            _list->renderTemplate = RenderTemplate::of<ItemRender>(ItemRender::kTemplate);
            std::vector<const ItemVO*> items(shoes.begin(), shoes.end());
            rows = DataProviderUtil::getDataProvier(items);
            break;
        }
        case kBoostsTab: {
            auto boosts = pointers(BoostConfProxy::instance().itemList());
            ShopOrder::sortBoosts(boosts, {agentFirst, isBackToConfirmStartMatchView});
            _list->renderTemplate = RenderTemplate::of<ItemRender>(ItemRender::kTemplate);
            std::vector<const ItemVO*> items(boosts.begin(), boosts.end());
            rows = DataProviderUtil::getDataProvier(items);
            break;
        }
        case kMoneyTab: {
            std::vector<const MoneyItemVO*> packs;
            auto coins = pointers(CoinsItemProxy::instance().itemList());
            auto gems = pointers(GemsItemProxy::instance().itemList());
            // One of the two gem inserts runs, before or after the coins. With 4 gem and 6 coin
            // packs, gemFirst puts gems in rows 0 to 3; otherwise they take rows 6 to 9.
            if (gemFirst) packs.insert(packs.end(), gems.begin(), gems.end());
            packs.insert(packs.end(), coins.begin(), coins.end());
            if (!gemFirst) packs.insert(packs.end(), gems.begin(), gems.end());
            _list->renderTemplate =
                RenderTemplate::of<CoinGemItemRender>(CoinGemItemRender::kTemplate);
            rows = DataProviderUtil::getDataProvier(packs);
            break;
        }
        default:
            _list->renderTemplate = RenderTemplate::of<OtherItemRender>(OtherItemRender::kTemplate);
            rows = DataProviderUtil::getDataProvier(
                pointers(OtherItemConProxy::instance().itemList()));
            break;
    }
    _list->setDataProvider(std::move(rows));
}

void ItemView::drawRestriction() {
    for (int i = 0; i < kTabCount; ++i) {
        if (i == kMoneyTab) continue;
        const std::string path = kTabs[i];
        glm::vec4 tint = canOnlyBuyCoinOrGem ? kGrey : glm::vec4(1.0f);
        if (auto* icon = UiPath::get<UiImage>(gameObject(), path + "/icon")) icon->setColor(tint);
        if (canOnlyBuyCoinOrGem)
            if (auto* text = UiPath::get<UiText>(gameObject(), path + "/Text"))
                text->setColor(kGrey);
    }
    if (GameObject* mask = UiPath::find(gameObject(), kPackMask))
        mask->setActive(canOnlyBuyCoinOrGem);
    if (auto* gift = UiPath::get<UiButton>(gameObject(), kPackButton))
        gift->element().set("playing", !canOnlyBuyCoinOrGem);
}

// Every row is redrawn, not just the tapped one, because putting one item in use can take another
// out of use. The order stays as it was until the next refill, so rows don't jump under the
// player's finger.
void ItemView::onStatusChange() {
    if (!_list) return;
    for (auto* row : _list->gameObject().getComponentsInChildren<ItemRender>())
        row->refreshStatus();
    for (auto* row : _list->gameObject().getComponentsInChildren<OtherItemRender>())
        row->refreshStatus();
}

// The returned function runs when the shop is gone, so none of the lambdas captures this. A
// running match is tested first and outranks the return flags; an empty function means that
// nothing is opened.
std::function<void()> ItemView::afterClose() const {
    if (MatchSimulateView::instance()) {
        return [] {
            // The bar is looked up when the function runs, not at the close, as it may have gone
            // in between.
            TopMainView* bar = TopMainView::instance();
            if (bar && bar->engine().activeScene() == kKickScene)
                bar->gameObject().setActive(false);
        };
    }
    if (isBackToReplayView) return [] { ReplayView::create(true); };
    if (isBackToEventView || isBackToConfirmStartMatchView || isBackToSkillView) return {};
    return [] { LeagueMainView::create(); };
}

void ItemView::close() {
    if (_closing) return;
    // Set before the signal, so that a listener, the back key or a second tap that calls close
    // again returns at once.
    _closing = true;
    LeagueSession::instance().onItemViewStartClose.emit();
    if (auto* scroll = UiPath::get<UiScrollView>(gameObject(), kList))
        scroll->setContentOffset({0.0f, 0.0f});
    ScreenLeave::run(*this, kHideDuration, afterClose());
}

void ItemView::showPack() {
    // A second tap finds the offer open and leaves the top bar hidden under it.
    if (_closing || canOnlyBuyCoinOrGem || PackView::instance()) return;
    UiSound::click();
    // The bar is hidden before the offer opens, and PackView::onDestroy brings it back. If no
    // offer was created, nothing would do that, so the bar is shown again here.
    if (TopMainView* bar = TopMainView::instance()) bar->Hide(false);
    if (!PackView::create()) {
        if (TopMainView* bar = TopMainView::instance()) bar->Show();
    }
}

}  // namespace brv
