/*
 * Builds the objects through which the user aims the kick and connects the scene's controls to
 * their behaviour. build() first makes the drag object with its line, arrow and glow, then asks
 * buildUi() for the controls; wireHints() and wireEffects() run when that returns a root. The
 * wiring goes by the object names in the template: a name that isn't found leaves that part
 * without its behaviour while the rest is still wired. Renaming an object in the template
 * therefore needs the same change here.
 */
#include "kick/setup/KickSceneAids.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/arcade/ArcadeLifePanel.hpp"
#include "kick/arcade/ArcadePracticeTxt.hpp"
#include "kick/arcade/ArcadeTxt.hpp"
#include "kick/ball/WindPanel.hpp"
#include "kick/bulleye/BullEyeProgress.hpp"
#include "kick/bulleye/BullEyeTuto.hpp"
#include "kick/challenge/ChallengeProgress.hpp"
#include "kick/challenge/LifePanel.hpp"
#include "kick/effects/BallTrail.hpp"
#include "kick/effects/CheerWhenGoal.hpp"
#include "kick/effects/DisTxt.hpp"
#include "kick/effects/Door.hpp"
#include "kick/effects/GoalEffect.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/effects/RestartPaticle.hpp"
#include "kick/effects/UiFollowsTurn.hpp"
#include "kick/effects/WinParticle.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/input/ShootDirection.hpp"
#include "kick/scene/KickInputTuning.hpp"
#include "kick/session/KickSceneUI.hpp"
#include "kick/tutorial/KickTutorials.hpp"

namespace brv {

namespace T = KickInputTuning;

namespace {

constexpr float kGlowSize = 2.6f;  // metres across, round the kicker's feet
constexpr const char* kGlowTexture = "kick/superPowerRing.svg";

// The banners of the result types 1 to 4: object names in the controls, and their titles.
struct BannerOf {
    const char* name;
    const char* textKey;
};
// The order is part of the meaning: wireEffects() takes entry type - 1, so result type 3 gets the
// third entry, "passBanner". A new entry also needs the loop bound there raised.
constexpr BannerOf kBanners[] = {{"goalBanner", "kickGoal"},
                                 {"loseBanner", "kickLost"},
                                 {"passBanner", "kickPassWon"},
                                 {"dribbleBanner", "kickDribbleWon"}};

// Makes an empty parent with the visible card as its child. The drag gets the parent, so it can
// move or hide the glow without disturbing the card's own offset and scale.
GameObject* buildGlow(GameObject* parent) {
    GameObject* glow = GameObject::create("superPowerEffect", parent);
    auto* card = GameObject::create("glow", glow)->addComponent<MeshRenderer>();
    card->setMesh(KickMeshes::kStrip);
    card->setCastShadows(false);
    // Set back by half its length, 0.5 * 2.6 = 1.3; the offset follows kGlowSize when that is
    // changed.
    card->transform().setLocalPosition({0.0f, 0.0f, -0.5f * kGlowSize});
    card->transform().setLocalScale({kGlowSize, 1.0f, kGlowSize});
    Material m;
    m.texture = kGlowTexture;
    // Unlit, so the stadium's light doesn't change the ring's colour, and transparent, so the
    // pitch shows through round it.
    m.unlit = true;
    m.transparent = true;
    card->setMaterial(m);
    return glow;
}

// Gives the result banners, confetti, crowd, wind, progress, lives and distance label their
// components. The ball and door are passed on to the distance label alone and may be null.
void wireEffects(GameObject& ui, GameObject* ball, GameObject* door) {
    for (int type = 1; type <= 4; ++type) {
        GameObject* banner = ui.find(kBanners[type - 1].name);
        if (!banner) continue;
        // The title is written once, here, in the language LM gives at the time the scene is
        // built.
        if (GameObject* title = banner->find("panel/title"))
            if (auto* e = title->getComponent<UiElement>())
                e->set("text", LM::getText(kBanners[type - 1].textKey));
        auto* effect = banner->addComponent<GoalEffect>();
        effect->type = type;
        effect->panel = banner->find("panel");
        // Just the sprites that exist are added, so spriteArr can hold two, one or no entries but
        // no null one.
        for (const char* part : {"panel/ribbon", "panel/title"})
            if (GameObject* sprite = banner->find(part)) effect->spriteArr.emplace_back(sprite);
    }
    if (GameObject* confetti = ui.find("winParticle")) {
        confetti->addComponent<WinParticle>();
        if (GameObject* p = confetti->find("particle")) p->addComponent<RestartPaticle>();
    }
    if (GameObject* crowd = ui.find("cheer")) crowd->addComponent<CheerWhenGoal>();
    if (GameObject* wind = ui.find("windPanel")) {
        auto* panel = wind->addComponent<WindPanel>();
        panel->arrow = wind->find("arrow");
        panel->fan = wind->find("fan");
        // The fields were filled from find() and may be empty, hence the test before the component
        // is added.
        for (GameObject* turning : {panel->arrow.get(), panel->fan.get()})
            if (turning) turning->addComponent<UiFollowsTurn>();
    }
    if (GameObject* strip = ui.find("challengeProgress")) strip->addComponent<ChallengeProgress>();
    if (GameObject* lives = ui.find("lifePanel")) lives->addComponent<LifePanel>();
    if (GameObject* label = ui.find("disTxt")) {
        auto* dis = label->addComponent<DisTxt>();
        dis->ball = ball;
        dis->door = door;
    }
}

// Hands the drag its hint objects; one that the template lacks is stored as null. The cancel hint
// and its lesson start hidden, whereas the four edge hints keep the state the template gives them.
void wireHints(DragBallDirtection& drag, GameObject& ui) {
    drag.uiRoot = &ui;
    drag.leftHint = ui.find("leftHint");
    drag.rightHint = ui.find("rightHint");
    drag.topHint = ui.find("topHint");
    drag.downHint = ui.find("downHint");
    drag.cancelHint = ui.find("cancelHint");
    drag.cancelTuto = ui.find("cancelTuto");
    for (const char* hidden : {"cancelHint", "cancelTuto"})
        if (GameObject* o = ui.find(hidden)) o->setActive(false);
}

// The academy run's goals, lives, practice label, bull's-eye bar and hint.
void attachArcade(GameObject& ui) {
    if (GameObject* goals = ui.find("arcadeTxt")) goals->addComponent<ArcadeTxt>();
    if (GameObject* lives = ui.find("arcadeLife")) {
        auto* panel = lives->addComponent<ArcadeLifePanel>();
        // The effect is looked up below the life panel, not in the whole controls, so it has to be
        // a child of "arcadeLife".
        panel->lifeAddEffect = lives->find("lifeAddEffect");
    }
    if (GameObject* practice = ui.find("arcadePractice"))
        practice->addComponent<ArcadePracticeTxt>();
    if (GameObject* progress = ui.find("bullEyeProgress"))
        progress->addComponent<BullEyeProgress>()->barTrans = progress->find("bar");
    if (GameObject* tuto = ui.find("bullEyeTuto")) tuto->addComponent<BullEyeTuto>();
}

}  // namespace

// Null means a scene without controls, either because the UI backend is the null one or because
// the template could not be instantiated. build() accepts both and still returns a working drag
// object.
GameObject* KickSceneAids::buildUi() {
    if (dynamic_cast<NullUiBackend*>(&Engine::current().ui())) return nullptr;
    GameObject* ui = UiElement::instantiate(kUiTemplate);
    if (!ui) return nullptr;
    ui->addComponent<KickSceneUI>();
    attachArcade(*ui);
    KickTutorials::attach(*ui);
    return ui;
}

GameObject* KickSceneAids::build(GameObject* root, GameObject* ball, GameObject* door) {
    // Comes first because the arrow and the glow below name their meshes by the keys registered
    // here.
    KickMeshes::registerAll(Engine::current().render());
    if (door) door->addComponent<Door>();
    if (ball) BallTrail::attach(*ball);
    GameObject* object = GameObject::create("DragBallDirection", root);
    LineRender* line = LineRender::create("lineRender", object);
    line->setWidth(T::kLineWidth);
    LineRender* arrow = LineRender::create("arrow", object, 1, KickMeshes::kArrowHead);
    arrow->setWidth(T::kArrowWidth);
    GameObject* glow = buildGlow(object);
    auto* drag = object->addComponent<DragBallDirtection>();
    drag->ball = ball;
    drag->arrow = arrow;
    drag->superPowerEffect = glow;
    // The aiming component sits on the same object as the drag and gets the same ball.
    object->addComponent<ShootDirection>()->ball = ball;
    // The drag's own fields are filled before this point, so they don't depend on the controls
    // being there.
    if (GameObject* ui = buildUi()) {
        wireHints(*drag, *ui);
        wireEffects(*ui, ball, door);
    }
    return object;
}

}  // namespace brv
