/*
 * Keeps one table that pairs each test scene's name with the function that builds it; names(),
 * has() and define() all draw on that table, so a new scene needs only a new row. Many builders
 * open a shared log panel and put a test component on an object of its own, while others load a
 * view or build a 3D scene. Once a scene is loaded, finished() looks up its test components in the
 * engine and asks each whether it is done.
 */
#include "app/scenes/TestScenes.hpp"

#include <algorithm>

#include "app/GameSetup.hpp"
#include "debug/scenes/LogTail.hpp"
#include "debug/scenes/TestAWS.hpp"
#include "debug/scenes/TestAngleVel.hpp"
#include "debug/scenes/TestCup.hpp"
#include "debug/scenes/TestExp.hpp"
#include "debug/scenes/TestFlipPages.hpp"
#include "debug/scenes/TestLang.hpp"
#include "debug/scenes/TestLeagueAndCup.hpp"
#include "debug/scenes/TestList.hpp"
#include "debug/scenes/TestPlugin.hpp"
#include "debug/scenes/TestPos.hpp"
#include "debug/scenes/TestQuickSim.hpp"
#include "debug/scenes/TestRandomor.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "economy/analytics/AM.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/common/UIBg.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/list/ViewFlipper.hpp"

namespace brv {

namespace {

constexpr const char* kPanel = "ui/debug/TestPanel";
constexpr const char* kPosView = "ui/debug/TestPosView";
constexpr const char* kPosMarker = "ui/debug/PosMarker";
constexpr const char* kPagesView = "ui/debug/TestFlipPagesView";
constexpr const char* kPluginView = "ui/debug/TestPluginView";

constexpr glm::vec3 kCameraAt{0.0f, 0.0f, -4.0f};  // m, looking at the cube
constexpr glm::vec3 kLightAt{1.0f, 2.5f, -4.0f};   // m, beside the camera
constexpr glm::vec4 kCubeColour{0.18f, 0.84f, 0.45f, 1.0f};

// The test panel with the scene's name and keys; the log lines follow on it.
GameObject* openPanel(const std::string& title, const std::string& keys) {
    GameObject* panel = UiElement::instantiate(kPanel);
    // Without the template there is no panel to fill, and callers get null.
    if (!panel) return nullptr;
    UiPath::setText(*panel, "title", title);
    UiPath::setText(*panel, "keys", keys);
    // LogTail is told which text element of the panel to write to.
    panel->addComponent<LogTail>()->text = UiPath::get<UiText>(*panel, "lines");
    return panel;
}

// The test sits on its own object, named after the title, and not on the panel, so it is created
// even when the panel could not be. The component is returned so that a builder can set its
// fields.
template <class Test>
Test* onPanel(Engine& engine, const std::string& title, const std::string& keys) {
    openPanel(title, keys);
    return engine.createObject(title)->addComponent<Test>();
}

// The replay gallery of the data folder, unless one is installed already.
void ensureGallery(Engine& engine) {
    if (!AWSManager::instance().hasStore()) GameSetup::installGallery(engine);
}

void buildCup(Engine& engine) {
    onPanel<TestCup>(engine, "TestCup",
                     "G six rounds   Space one round   S schedule   K bracket   T scorers   "
                     "A assisters")
        ->bracketBackdrop = UIBg::kTemplate;
}

// Uses openPanel directly because two components must share one object, and onPanel adds just one.
void buildLeagueAndCup(Engine& engine) {
    openPanel("TestLeagueAndCup", "N play to the next own match   M one skip step   S last round");
    GameObject* object = engine.createObject("TestLeagueAndCup");
    object->addComponent<SkipMatchComp>();
    object->addComponent<TestLeagueAndCup>();
}

void buildAws(Engine& engine) {
    ensureGallery(engine);
    onPanel<TestAWS>(engine, "TestAWS", "The curated replays are asked for after a second");
}

void buildPos(Engine&) {
    GameObject* view = UiElement::instantiate(kPosView);
    if (!view) return;
    // The markers belong to the field, but a view without a child of that name still works: the
    // component then goes on the view itself.
    GameObject* field = UiPath::find(*view, "field");
    (field ? field : view)->addComponent<TestPos>()->gridTemplate = kPosMarker;
}

// Built from the inside out: the flipper on the pages, the list with its row template on their
// content, and the test component last, when the parts below it are in place. A missing child is
// skipped along with what it would hold, yet the test is still added.
void buildFlipPages(Engine&) {
    GameObject* view = UiElement::instantiate(kPagesView);
    if (!view) return;
    if (GameObject* pages = UiPath::find(*view, "pages")) {
        pages->addComponent<ViewFlipper>();
        if (GameObject* content = UiPath::find(*pages, "content"))
            content->addComponent<SimpleVList>()->renderTemplate =
                RenderTemplate::of<FlipPageRender>(FlipPageRender::kTemplate);
    }
    view->addComponent<TestFlipPages>();
}

void buildAngleVel(Engine& engine) {
    if (GameObject* panel = openPanel("TestAngleVel", "A cube turning about its own x axis"))
        UiPath::show(*panel, "bg", false);  // the 3D view lies beneath
    GameObject* cam = engine.createObject("camera");
    cam->addComponent<Camera>();
    cam->transform().setPosition(kCameraAt);
    // Must follow setPosition, since the direction depends on where the camera stands: from (0, 0,
    // -4) to the origin it looks along +z.
    cam->transform().lookAt({0.0f, 0.0f, 0.0f});
    GameObject* light = engine.createObject("light");
    light->addComponent<Light>()->setType(LightType::Point);
    light->transform().setPosition(kLightAt);

    GameObject* cube = engine.createObject("cube");
    cube->transform().setEulerAngles({20.0f, 30.0f, 0.0f});  // so that the turn shows
    auto* mesh = cube->addComponent<MeshRenderer>();
    Material material;
    material.color = kCubeColour;
    mesh->setMaterial(material);
    cube->addComponent<BoxCollider>();
    // With gravity on, the cube would fall out of the fixed camera's view instead of turning in
    // place.
    cube->addComponent<Rigidbody>()->setUseGravity(false);
    // Added after the rigid body, so the body is already on the object when the test arrives.
    cube->addComponent<TestAngleVel>();
}

// Ties a button of the view to a method of the plugin test: "loginToGP" is looked up as
// "btns/loginToGP". A button that is not found is left out without an error. The lambda copies
// both pointers, because the parameters are gone by the time of a click.
void connect(GameObject& view, const char* button, TestPlugin* plugin, void (TestPlugin::*call)()) {
    if (auto* b = UiPath::get<UiButton>(view, std::string("btns/") + button))
        b->onClick.connect(plugin, [plugin, call] { (plugin->*call)(); });
}

void buildPlugin(Engine& engine) {
    AM::create();
    // An existing service is kept; a second one is not created when this scene is built again.
    if (!GPlayService::instance()) GPlayService::create();
    ensureGallery(engine);
    GameObject* view = UiElement::instantiate(kPluginView);
    if (!view) return;
    // The component lives on the view that holds its buttons, and it needs its text element set
    // before a click can report anything there.
    auto* plugin = view->addComponent<TestPlugin>();
    plugin->txt = UiPath::get<UiText>(*view, "txt");
    connect(*view, "loginToGP", plugin, &TestPlugin::loginToGP);
    connect(*view, "submitScore", plugin, &TestPlugin::submitScore);
    connect(*view, "unlockAchive", plugin, &TestPlugin::unlockAchive);
    connect(*view, "showAchive", plugin, &TestPlugin::showAchive);
    connect(*view, "getReplays", plugin, &TestPlugin::getReplays);
}

// For tests without keys of their own: the one title names the panel and the object, and the keys
// line gets a fixed text.
template <class Test>
void buildOnPanel(Engine& engine, const char* title) {
    onPanel<Test>(engine, title, "Reports on start");
}

struct Scene {
    std::string name;
    // A plain function pointer, so a lambda in the table below must not capture anything.
    void (*build)(Engine&);
};

// Filled on the first call and kept until the program ends, so references to it stay valid. The
// order of the rows is the order in which names() lists the scenes.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"TestCup", buildCup},
        {"TestLeagueAndCup", buildLeagueAndCup},
        {"TestQuickSim",
         [](Engine& e) {
             onPanel<TestQuickSim>(e, "TestQuickSim", "The first round is timed after 2 s");
         }},
        {"TestLang", [](Engine& e) { buildOnPanel<TestLang>(e, "TestLang"); }},
        {"TestRandomor", [](Engine& e) { buildOnPanel<TestRandomor>(e, "TestRandomor"); }},
        {"TestExp", [](Engine& e) { buildOnPanel<TestExp>(e, "TestExp"); }},
        {"TestPos", buildPos},
        {"TestFlipPages", buildFlipPages},
        {"TestAngleVel", buildAngleVel},
        {"TestAWS", buildAws},
        {"TestList", [](Engine& e) { buildOnPanel<TestList>(e, "TestList"); }},
        {"TestPlugin", buildPlugin},
    };
    return all;
}

}  // namespace

// The names are copied out of the table once; later calls return the same list, so callers may
// hold on to the reference.
const std::vector<std::string>& TestScenes::names() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const Scene& s : scenes()) out.push_back(s.name);
        return out;
    }();
    return list;
}

// The match is exact and minds case: "TestCup" is found, "testcup" is not.
bool TestScenes::has(std::string_view name) {
    const auto& all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

// Only registers the builders under their names; a scene is built when the engine loads it.
void TestScenes::define(Engine& engine) {
    for (const Scene& s : scenes()) engine.defineScene(s.name, s.build);
}

bool TestScenes::finished(const Engine& engine) {
    const std::vector<TestComponent*> tests = engine.findObjectsOfType<TestComponent>(true);
    // std::all_of is true for an empty range, so without the first test a scene with no test
    // components would count as finished at once.
    return !tests.empty() && std::all_of(tests.begin(), tests.end(),
                                         [](const TestComponent* t) { return t->finished(); });
}

}  // namespace brv
