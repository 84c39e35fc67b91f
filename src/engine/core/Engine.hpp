#pragma once
// One loop, one clock. Engine::step runs one logic frame in this order:
//   1. clocks advance (game time by the time scale), input latches, posted calls run
//   2. physics steps of 0.02 s until the physics clock catches up with game time; each runs
//      fixedUpdate, the step itself, then collision and trigger notices
//   3. start() of components added before this frame, then update()
//   4. lateUpdate()
//   5. routines waiting for time, frames or conditions
//   6. tweens
//   7. routines waiting for the end of the frame
//   8. deferred destruction, the frame's debug lines handed to the renderer, then a requested
//      scene load
// Logic runs 60 frames a real second however fast the display draws.

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

class RoutineRunner;
class Tweens;
class Input;
class PhysicsWorld;
class UiBackend;
class RenderBackend;
class AudioBackend;
class WebClient;
class Settings;
class PlatformServices;

// Progress of a background scene load.
struct SceneLoad {
    std::string name;
    bool done = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; game code reaches services through it.
    static Engine& current();
    static Engine* currentOrNull();

    // ---- loop
    void step(float realDelta = 1.0f / Clock::kLogicFrameRate);
    void runFrames(int frames);
    void runFor(float realSeconds);
    // Runs frames until the condition holds or the real-time limit passes; returns the condition.
    bool runUntil(const std::function<bool()>& condition, float realSecondsLimit);

    const Clock& clock() const { return clock_; }
    void setTimeScale(float scale) { clock_.timeScale = scale < 0 ? 0 : scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // ---- objects
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Destruction takes effect at the end of the frame, or after delay game seconds.
    void destroy(GameObject* object, float delay = 0.0f);
    void destroy(Component* component);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // An active object by name; a name with slashes is a path from a root.
    GameObject* find(std::string_view name) const;
    // Active objects carrying the tag.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            auto part = r->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // ---- scenes
    void defineScene(std::string name, std::function<void(Engine&)> build);
    bool hasScene(std::string_view name) const;
    // Replaces the scene at the end of this frame: every object not kept alive is destroyed,
    // with its routines, tweens and pending calls, then the new scene is built.
    void loadScene(std::string name);
    // The same, one frame later; the returned record reads done once the scene is built.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
    const std::string& activeScene() const { return activeScene_; }
    Signal<const std::string&> sceneLoaded;

    // ---- application notices
    void setPaused(bool paused);
    void setFocused(bool focused);
    // Sends the quit notice, then destroys everything.
    void quit();
    bool quitting() const { return quitting_; }
    bool paused() const { return paused_; }

    // ---- calls from other threads, run on the main thread at the start of the next frame
    void post(std::function<void()> call);
    // Runs the calls posted so far now; for code that must wait on the main thread for an
    // answer another thread posts (a blocking download). The frame runs them anyway.
    void runPosted();

    // ---- services
    RoutineRunner& routines() { return *routines_; }
    Tweens& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    UiBackend& ui() { return *ui_; }
    RenderBackend& render() { return *render_; }
    AudioBackend& audio() { return *audio_; }
    WebClient& web() { return *web_; }
    Settings& settings() { return *settings_; }
    WallClock& wallClock() { return *wallClock_; }
    PlatformServices& platform() { return *platform_; }

    void setUi(std::unique_ptr<UiBackend> ui);
    void setRender(std::unique_ptr<RenderBackend> render);
    void setAudio(std::unique_ptr<AudioBackend> audio);
    void setWeb(std::unique_ptr<WebClient> web);
    void setSettings(std::unique_ptr<Settings> settings);
    void setWallClock(std::unique_ptr<WallClock> clock);
    void setPlatform(std::unique_ptr<PlatformServices> platform);

    // Called after each frame by the platform, to draw.
    Signal<> frameEnded;

private:
    friend class GameObject;
    friend class Component;

    // A component that overrides a per-frame hook, on that hook's list from its start.
    struct HookEntry {
        uint64_t order = 0;
        Handle<Component> component;
    };
    using HookList = std::vector<HookEntry>;

    void registerComponent(Component* c);
    // Something was added or switched on: the next starts pass looks at what waits.
    void noteSwitchedOn() { startsDue_ = true; }
    void runFixedSteps();
    void runStarts();
    void enlist(Component* c);
    template <class Hook>
    void forEachLive(HookList& list, unsigned hook, Hook call);
    void dropDestroyed();
    void destroyMarked();
    void destroyNow(GameObject* object);
    void sendDestroyNotices(GameObject* object);
    void performSceneLoad(const std::string& name);
    void addRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> takeRoot(GameObject* object);

    Clock clock_;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quitting_ = false;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<Component>> components_;
    uint64_t nextOrder_ = 0;
    // Started components by the order they were added, one list a hook.
    HookList updaters_;
    HookList lateUpdaters_;
    HookList fixedUpdaters_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> startScratch_;  // the list a starts pass works through
    bool startsDue_ = false;
    bool destroyedSome_ = false;  // the lists hold handles gone empty
    std::vector<Handle<GameObject>> markedObjects_;
    std::vector<Handle<Component>> markedComponents_;
    struct Delayed {
        Handle<GameObject> object;
        double due = 0.0;
    };
    std::vector<Delayed> delayedDestroy_;

    std::unordered_map<std::string, std::function<void(Engine&)>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    int asyncDelayFrames_ = 0;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiBackend> ui_;
    std::unique_ptr<RenderBackend> render_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<PlatformServices> platform_;
};

}  // namespace brv
