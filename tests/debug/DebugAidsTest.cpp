// The developers' aids of the kick scene: the frame-rate read-out, the shoe-effect list, the
// marker over the last player to touch the ball, the camera footprint and the shortcut keys.
// Each acts only in the run it is meant for; a player's run gets none of them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "base/random/Randomor.hpp"
#include "data/config/GameConfig.hpp"
#include "data/match/MatchSession.hpp"
#include "debug/aids/BuffInKickScene.hpp"
#include "debug/aids/BuffNameRender.hpp"
#include "debug/aids/CameraZone.hpp"
#include "debug/aids/FollowLastHitBallPlayer.hpp"
#include "debug/aids/KickDebugAids.hpp"
#include "debug/aids/ResidentMemory.hpp"
#include "debug/aids/RestartWhenKeyDown.hpp"
#include "debug/aids/ShowFPS.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/PlatformServices.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "support/ExpectLog.hpp"
#include "support/KickShoes.hpp"
#include "ui/UiTestFixture.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv::test {
namespace {

// Keeps the debug lines each frame hands over; draws nothing.
class LineRecorder final : public NullRenderBackend {
public:
    // Overwritten whole at each hand-over, so it holds the latest batch and not a history.
    std::vector<DebugLine> shown;
    // Counts hand-overs of an empty list too, which lets a test tell lines cleared once from lines
    // cleared again every frame.
    int handOvers = 0;

protected:
    void showLines(const std::vector<DebugLine>& lines) override {
        shown = lines;
        ++handOvers;
    }
};

// An engine whose platform says whether this is a development run.
struct AidsFixture : UiFixture {
    // Borrowed: the engine owns the object once setPlatform has taken it. Tests use this pointer
    // to change the kind of run later.
    FixedPlatformServices* platform = nullptr;

    explicit AidsFixture(bool editor = true) {
        // The raw pointer has to be taken before the move, because p is null afterwards.
        auto p = std::make_unique<FixedPlatformServices>(std::filesystem::temp_directory_path());
        platform = p.get();
        engine.setPlatform(std::move(p));
        platform->setEditorRun(editor);
        // Templates are registered by name with the bare children the tests reach for: a "Text"
        // under each buff row, and "content" under "list" in the buff panel.
        ui->addTemplate("ui/framework/OverlayLabel", item("OverlayLabel"));
        ui->addTemplate(BuffNameRender::kTemplate, item("BuffNameRender", {text("Text")}));
        ui->addTemplate(KickDebugAids::kBuffList,
                        item("BuffInKickScene", {item("list", {item("content")})}));
    }
    // Every key goes down before the single step, so the aids see them all in one frame. They are
    // released after it, so the same key can be pressed afresh by the next call, as the F1 test
    // does twice.
    void press(std::initializer_list<Key> keys) {
        for (Key k : keys) engine.input().keyDown(k);
        engine.step();
        for (Key k : keys) engine.input().keyUp(k);
    }
};

// Compares by distance with a small tolerance, since rotated cameras and normalised rays do not
// give exact floats. On failure it prints a, the measured point.
void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << a.x << ", " << a.y << ", " << a.z;
}

// ---- frame-rate read-out

TEST(ShowFPSFormat, FixedPointDigitsFromThePattern) {
    // The digit after "f" is the number of decimals: 59.6 under "f0" rounds to 60, and 2.5 under
    // "f3" is padded to 2.500. An empty pattern drops the needless decimals of 7.0.
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {{59.6, "f0", "60"},
                 {183.44, "f1", "183.4"},
                 {0.0, "f1", "0.0"},
                 {2.5, "f3", "2.500"},
                 {7.0, "", "7"}};
    for (const auto& c : cases) EXPECT_EQ(ShowFPS::format(c.value, c.pattern), c.text) << c.pattern;
}

TEST(ResidentMemoryTest, ThisProcessHoldsSomeMemory) {
    // Just a lower bound of one mebibyte, since the real figure differs with build and system.
    EXPECT_GT(ResidentMemory::bytes(), 1024u * 1024u);  // at least the test binary itself
}

using ShowFPSTest = AidsFixture;

TEST_F(ShowFPSTest, HiddenUntilShownThenCountsRealFramesAndDrawsTwoLabels) {
    // The component hides its own object as soon as it is added: the check below comes before any
    // step.
    GameObject* readout = engine.createObject("fps");
    auto* fps = readout->addComponent<ShowFPS>();
    EXPECT_FALSE(readout->activeSelf());
    // At a quarter speed, a counter on game time would see 1/120 s for each 1/30 s step below and
    // report 120 instead of 30.
    engine.setTimeScale(0.25f);  // the read-out counts real time, not game time
    for (int i = 0; i < 60; ++i) engine.step(1.0f / 60.0f);
    engine.frameEnded.emit();
    EXPECT_EQ(engine.find("OverlayLabel"), nullptr) << "a hidden read-out draws nothing";

    readout->setActive(true);
    for (int i = 0; i < 60; ++i) engine.step(1.0f / 30.0f);  // a display at 30 frames a second
    engine.frameEnded.emit();
    // Two real seconds at 30 frames each. The half-frame tolerance matches the whole number
    // expected in the label text.
    EXPECT_NEAR(fps->f_Fps, 30.0f, 0.5f);

    // The order matters: the frame rate comes first and the memory second, 40 units lower.
    const std::vector<OverlayLabel> labels = fps->labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rect, glm::vec4(10, 60, 200, 200));
    EXPECT_EQ(labels[1].rect, glm::vec4(10, 100, 200, 200));
    EXPECT_EQ(labels[0].text, "30");
    EXPECT_NE(labels[1].text.find('.'), std::string::npos);  // megabytes with one digit
    EXPECT_EQ(labels[0].style.alignment, OverlayAlign::UpperLeft);
    // The labels are root objects, not children of the read-out, so switching the read-out off
    // does not hide them by itself; the component has to do it, as the last loop checks. The
    // collected pointers stay usable because the labels are hidden and not destroyed.
    std::vector<GameObject*> drawn;
    for (auto& root : engine.roots())
        if (root->name() == "OverlayLabel" && root->activeSelf()) drawn.push_back(root.get());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(std::get<std::string>(drawn[0]->getComponent<UiElement>()->get("text")), "30");

    readout->setActive(false);
    for (GameObject* label : drawn) EXPECT_FALSE(label->activeSelf()) << "hidden with the read-out";
}

// ---- shoe-effect list

struct BuffListTest : AidsFixture {
    // Starts as a player's run, so each test has to say for itself when it wants a development
    // run.
    BuffListTest() : AidsFixture(false) {}
    // The list as the kick scene builds it; null once it has removed itself.
    SimpleVList* open() {
        // The panel, its list and the row template are complete before BuffInKickScene joins, so
        // the component has everything in place when it first runs.
        GameObject* panel = engine.createObject("buffs");
        GameObject* content = GameObject::create("content", GameObject::create("list", panel));
        auto* list = content->addComponent<SimpleVList>();
        list->renderTemplate = RenderTemplate::of<BuffNameRender>(BuffNameRender::kTemplate);
        panel->addComponent<BuffInKickScene>();
        engine.step();
        // The panel is looked up by name before the list pointer is handed out, because that
        // pointer dangles once the panel has removed itself.
        return engine.find("buffs") ? list : nullptr;
    }
};

TEST_F(BuffListTest, StaysInDevelopmentOrDebugRunsAndNeverInAReplay) {
    // The list is kept when editor or debug is set and neither replay sign is. The fourth row
    // shows that isReplay wins even with both flags on.
    struct Case {
        bool editor, debug, isReplay, replayMode, kept;
    } cases[] = {
        {false, false, false, false, false},  // a player's run
        {true, false, false, false, true},   {false, true, false, false, true},
        {true, true, true, false, false},    {true, true, false, true, false},
    };
    for (const auto& c : cases) {
        platform->setEditorRun(c.editor);
        GameConfig::IS_DEBUG = c.debug;
        // A replay has two separate signs, isReplay and the game mode. Each is tested alone, and
        // every round sets all four values so that no row leans on the one before.
        GameSession::isReplay = c.isReplay;
        GameSession::mode = c.replayMode ? GameMode::REPLAY : GameMode::LEAGUE;
        EXPECT_EQ(open() != nullptr, c.kept) << c.editor << c.debug << c.isReplay << c.replayMode;
        // A kept panel must be gone before the next round, or engine.find("buffs") would return it
        // and a removed list would seem to have stayed.
        if (GameObject* left = engine.find("buffs")) engine.destroy(left);
        engine.step();
    }
}

TEST_F(BuffListTest, OneRowForEachPairInUseWithItsEffectName) {
    platform->setEditorRun(true);
    wearShoes(kAimingShoes);
    const std::vector<std::string> effects = ShoesBuff::getBuffs();
    // With exactly one effect, row 0 can be compared with effects[0] without relying on any order.
    ASSERT_EQ(effects.size(), 1u);
    SimpleVList* list = open();
    ASSERT_NE(list, nullptr);
    // The steps are spread out on purpose: the list gets a frame to build its row, and the row
    // another to fill in its text, before either is read.
    engine.step();
    ASSERT_EQ(list->getRenderNum(), 1);
    engine.step();
    auto* label = UiPath::get<UiText>(*list->getRender(0), "Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), effects[0]);
    // Without this, an empty label would match an empty effect name and the test would pass.
    EXPECT_FALSE(effects[0].empty());
}

// ---- marker over the last player to touch the ball

TEST_F(AidsFixture, MarkerFloatsThreeUnitsAboveTheLastToucherAndHidesWithoutOne) {
    GameObject* session = engine.createObject("GameSession");
    auto* kick = session->addComponent<GameSession>();
    GameObject* player = engine.createObject("player");
    player->transform().setPosition({4.0f, 0.0f, 20.0f});
    GameObject* marker = engine.createObject("marker");
    // Hiding is read from the renderer's enabled flag, so the marker needs a renderer of its own
    // before the follower is added.
    auto* renderer = marker->addComponent<MeshRenderer>();
    marker->addComponent<FollowLastHitBallPlayer>();
    engine.step();
    EXPECT_FALSE(renderer->enabled()) << "nobody has touched the ball";

    kick->lastHitBallPlayer = player;
    engine.step();
    EXPECT_TRUE(renderer->enabled());
    expectNear(marker->transform().position(), {4.0f, 3.0f, 20.0f});
    // The player now stands at height 0.5, so the marker must be at 3.5. This shows that the three
    // units are added to the player's height and are not a fixed height.
    player->transform().setPosition({-2.0f, 0.5f, 30.0f});
    engine.step();
    expectNear(marker->transform().position(), {-2.0f, 3.5f, 30.0f});

    // lastHitBallPlayer is not reset here: destroying the player must be enough to hide the
    // marker. Two steps leave time for the removal and then for the marker to notice it.
    engine.destroy(player);
    engine.step();
    engine.step();
    EXPECT_FALSE(renderer->enabled()) << "the toucher is gone";
}

// ---- camera footprint

TEST(CameraZoneGround, RaysMeetTheGroundPlaneAndAParallelRayKeepsItsOrigin) {
    // Straight down from height 10, the ray travels 10 units and keeps x = 1 and z = 2. The next
    // one falls at 45 degrees from height 4, so it lands 4 units further along z.
    expectNear(CameraZone::groundHit({{1, 10, 2}, {0, -1, 0}}), {1, 0, 2});
    expectNear(CameraZone::groundHit({{0, 4, 0}, glm::normalize(glm::vec3(0, -1, 1))}), {0, 0, 4});
    // Pointing away, the line through the ray still meets the ground behind its origin.
    expectNear(CameraZone::groundHit({{0, 2, 0}, glm::normalize(glm::vec3(0, 1, 1))}), {0, 0, -2});
    // A level ray has no vertical part to divide the height by, so the origin comes back
    // unchanged, height 5 included.
    expectNear(CameraZone::groundHit({{3, 5, 7}, {1, 0, 0}}), {3, 5, 7});
}

struct CameraZoneTest : AidsFixture {
    // Borrowed from the engine, which owns the renderer after setRender.
    LineRecorder* recorder = nullptr;
    explicit CameraZoneTest(bool editor = true) : AidsFixture(editor) {
        auto r = std::make_unique<LineRecorder>();
        recorder = r.get();
        engine.setRender(std::move(r));
    }
    // A camera 10 units up, looking straight down, +z at the top of the picture.
    Camera* downward() {
        GameObject* object = engine.createObject("cam");
        object->transform().setPosition({0.0f, 10.0f, 0.0f});
        object->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
        auto* cam = object->addComponent<Camera>();
        cam->setOrthographic(true);
        // The orthographic size is half the picture's height, so the camera covers z from -8 to 8
        // whatever its own height above the ground.
        cam->setOrthographicSize(8.0f);
        return cam;
    }
};

TEST_F(CameraZoneTest, OutlinesTheGroundTheCameraSeesInYellowForOneFrame) {
    Camera* cam = downward();
    auto* zone = cam->gameObject().addComponent<CameraZone>();
    engine.step();
    // Four edges, and a fifth line from the centre to the middle of the top edge, which shows
    // which way is up in the picture.
    ASSERT_EQ(recorder->shown.size(), 5u);
    // Taken from the camera's aspect, so the expected corners hold for any window shape.
    const float halfWidth = 8.0f * cam->aspect();
    const glm::vec3 corners[4] = {
        {-halfWidth, 0, -8}, {-halfWidth, 0, 8}, {halfWidth, 0, 8}, {halfWidth, 0, -8}};
    for (int i = 0; i < 4; ++i) {
        expectNear(recorder->shown[i].from, corners[i]);
        // The remainder closes the outline: edge 3 runs from the last corner back to corner 0.
        expectNear(recorder->shown[i].to, corners[(i + 1) % 4]);
    }
    expectNear(recorder->shown[4].from, {0, 0, 0});
    expectNear(recorder->shown[4].to, {0, 0, 8});
    for (const DebugLine& l : recorder->shown) EXPECT_EQ(l.color, CameraZone::kColor);

    // Lines last one frame: a frame without them clears them, once.
    zone->setEnabled(false);
    // The first step after switching off hands over an empty list and the second hands over
    // nothing, so two steps raise the count by one.
    const int before = recorder->handOvers;
    engine.step();
    EXPECT_TRUE(recorder->shown.empty());
    engine.step();
    EXPECT_EQ(recorder->handOvers, before + 1);

    // The zone is switched on again first, so that an empty result can come from the camera alone.
    zone->setEnabled(true);
    cam->setEnabled(false);
    engine.step();
    EXPECT_TRUE(recorder->shown.empty()) << "a switched-off camera has no footprint";
}

// ---- the aids stay out of a player's run

struct PlayersRunTest : CameraZoneTest {
    // Sets the editor run to false and leaves the debug flag as it is, so the test relies on that
    // flag being off when it starts.
    PlayersRunTest() : CameraZoneTest(false) {}
};

TEST_F(PlayersRunTest, NoAidActsWithoutADevelopmentRunOrTheDebugFlag) {
    GameObject* session = engine.createObject("GameSession");
    auto* kick = session->addComponent<GameSession>();
    // Someone has touched the ball, so the absent marker below is due to the kind of run and not
    // to a lack of anyone to follow.
    kick->lastHitBallPlayer = engine.createObject("player");
    int kickLoads = 0;
    engine.defineScene("KickScene", [&kickLoads](Engine&) { ++kickLoads; });
    auto* zone = downward()->gameObject().addComponent<CameraZone>();
    GameObject* aids = KickDebugAids::build(engine.createObject("kickScene"));
    engine.step();

    // The aids stay out in different ways: the marker is not built, the shortcut component and the
    // camera zone exist but are disabled, and the read-out exists but stays hidden.
    EXPECT_EQ(aids->find("lastHitBallMarker"), nullptr);
    EXPECT_FALSE(aids->getComponent<RestartWhenKeyDown>()->enabled());
    EXPECT_FALSE(zone->enabled());
    press({Key::Space, Key::N, Key::S, Key::G, Key::F1});
    // G loads the scene after a delay, so time has to pass before a count of zero proves anything.
    engine.runFor(0.5f);
    EXPECT_EQ(kickLoads, 0);
    EXPECT_FALSE(kick->shooted);
    EXPECT_EQ(GameSession::level(), 0);
    EXPECT_EQ(recorder->handOvers, 0) << "no line was ever drawn";
    EXPECT_FALSE(aids->find("fpsReadout")->activeSelf());
}

TEST_F(AidsFixture, F1ShowsAndHidesTheReadoutInADevelopmentRun) {
    GameObject* aids = KickDebugAids::build(engine.createObject("kickScene"));
    GameObject* readout = aids->find("fpsReadout");
    ASSERT_NE(readout, nullptr);
    engine.step();
    EXPECT_FALSE(readout->activeSelf());
    press({Key::F1});
    EXPECT_TRUE(readout->activeSelf());
    press({Key::F1});
    EXPECT_FALSE(readout->activeSelf());
}

// ---- shortcut keys

struct ShortcutTest : AidsFixture {
    int kickLoads = 0;
    GameSession* session = nullptr;

    ShortcutTest() {
        // The scene builds nothing and counts its loads, which is how the tests see that a key
        // restarted the kick.
        engine.defineScene("KickScene", [this](Engine&) { ++kickLoads; });
        // Kept across the loads the keys cause, to read what they changed.
        GameObject* kept = engine.createObject("GameSession");
        kept->dontDestroyOnLoad();
        session = kept->addComponent<GameSession>();
    }
    // Presses the keys in one frame with the shortcuts of a freshly loaded kick scene.
    void pressInScene(std::initializer_list<Key> keys) {
        // A load discards objects that are not kept, the shortcut component among them, so each
        // call adds a new one. The step lets it start before the keys go down.
        engine.createObject("debugAids")->addComponent<RestartWhenKeyDown>();
        engine.step();
        press(keys);
    }
};

TEST_F(ShortcutTest, SpaceReplaysTheAttemptWithANewEasyChanceOnlyInALoadedCareerMatch) {
    struct Case {
        GameMode mode;
        bool career;
        bool newChance;
    } cases[] = {{GameMode::CHALLANGE, false, false},
                 {GameMode::LEAGUE, false, false},
                 {GameMode::ACADEMY, false, false},
                 {GameMode::LEAGUE, true, true}};  // last: the chance it builds stays
    for (const auto& c : cases) {
        // The last digit of the trace tells whether a career was loaded; the digits before it give
        // the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.career);
        GameSession::mode = c.mode;
        if (c.career) wearShoes(kAimingShoes);
        MatchSession::init();
        // These marks are set beforehand so that a reset can be seen: they turn false when a new
        // chance is made and stay true otherwise.
        MatchSession::instance()->keeperLoseBuffWorked = true;
        MatchSession::instance()->defenderLoseBuffWorked = true;
        GameSession::shownBullEye = true;
        const int seed = Randomor::startValue;
        // Reading a page fills the level table, without which the later check for zero levels
        // would pass even if Space had cleared nothing.
        ASSERT_FALSE(LevelManager::instance().getDataByPage(1).empty());
        // Level 1 is made in advance. Asking for it again after the key raises madeCount by one if
        // the academy levels were dropped, and leaves it alone if they were kept.
        AcademyLevelManager::getLevelData(1);
        const int academyMade = AcademyLevelManager::madeCount();
        engine.setTimeScale(0.3f);
        const int loads = kickLoads;

        pressInScene({Key::Space});
        EXPECT_EQ(kickLoads, loads + 1);
        EXPECT_EQ(engine.clock().timeScale, 1.0f);
        EXPECT_EQ(LevelManager::instance().maxLevels(), 0) << "the level table is read again";
        AcademyLevelManager::getLevelData(1);
        EXPECT_EQ(AcademyLevelManager::madeCount(), academyMade + (c.mode == GameMode::ACADEMY))
            << "academy levels are made afresh in the academy only";
        // The bool counts as 0 or 1: the seed moves on by one with a new chance and otherwise
        // stays, so the same attempt is replayed.
        EXPECT_EQ(Randomor::startValue, seed + c.newChance);
        EXPECT_EQ(MatchSession::instance()->keeperLoseBuffWorked, !c.newChance);
        EXPECT_EQ(MatchSession::instance()->defenderLoseBuffWorked, !c.newChance);
        EXPECT_EQ(GameSession::shownBullEye, !c.newChance);
        const auto chance = LeagueLevelManager::current();
        EXPECT_EQ(chance != nullptr, c.newChance);
        if (chance) {
            EXPECT_TRUE(chance->isNormal() || chance->isDribble());
            EXPECT_TRUE(chance->isGT || chance->isDribble());  // dribbles have no goal attempt
        }
        // The career and the match are removed so that the next round starts without them.
        CookieForLeague::clearCurrentLeagueData();
        MatchSession::destroy();
    }
}

TEST_F(ShortcutTest, SpaceWithoutAMatchUnderwayStillBuildsTheChance) {
    GameSession::mode = GameMode::LEAGUE;
    wearShoes(kAimingShoes);
    pressInScene({Key::Space});  // no match session: nothing to clear, no crash
    EXPECT_NE(LeagueLevelManager::current(), nullptr);
    EXPECT_EQ(kickLoads, 1);
}

TEST_F(ShortcutTest, NThenSInOneFrameGoOnALevelAndFlipTheShot) {
    GameSession::mode = GameMode::ACADEMY;
    GameSession::setLevel(3);
    LogCapture log;
    // Both keys act in the same frame although N loads the scene; the kept session is what lets
    // the flipped shot be read afterwards.
    pressInScene({Key::N, Key::S});
    EXPECT_EQ(GameSession::level(), 4);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"go level: 4"});
    EXPECT_TRUE(session->shooted);
    EXPECT_EQ(kickLoads, 1);
    // S toggles the flag, so a second press turns it back to false.
    pressInScene({Key::S});
    EXPECT_FALSE(session->shooted);
    EXPECT_EQ(kickLoads, 1) << "S alone loads nothing";
}

TEST_F(ShortcutTest, GEntersTheCareerKickAgainBehindTheLoadingOverlay) {
    {
        // The capture has its own scope, so it covers just the attempt without a chance.
        LogCapture log;
        pressInScene({Key::G});  // no chance was ever built: nothing to enter
        engine.runFor(0.2f);
        EXPECT_EQ(kickLoads, 0);
        EXPECT_EQ(log.warnings, std::vector<std::string>{"no career-match chance to retry"});
    }
    leagueFreeKick();
    // Any level other than 1 will do here, so that the return to level 1 can be seen.
    GameSession::setLevel(5);
    GameSession::retryTime = 1;
    pressInScene({Key::G});
    // The key's own frame sets the mode and level; the load itself follows within the next 0.2
    // seconds.
    EXPECT_EQ(kickLoads, 0) << "not at once";
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    EXPECT_EQ(GameSession::level(), 1);
    engine.runFor(0.2f);
    EXPECT_EQ(kickLoads, 1);
}

// The fixture is a development run, where these keys do act, so the replay mode alone must hold
// them back.
TEST_F(ShortcutTest, NoKeyActsWhileAReplayPlays) {
    GameSession::mode = GameMode::REPLAY;
    GameSession::setLevel(2);
    pressInScene({Key::Space, Key::N, Key::S, Key::G});
    engine.runFor(0.2f);
    EXPECT_EQ(kickLoads, 0);
    EXPECT_EQ(GameSession::level(), 2);
    EXPECT_FALSE(session->shooted);
}

}  // namespace
}  // namespace brv::test
