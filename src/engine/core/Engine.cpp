/*
 * Runs the game loop and owns the objects, scenes and services it works on. step() advances the
 * clock, then runs posted calls, physics steps, pending starts, the update passes, routines and
 * tweens. Destruction and scene loads are only recorded when asked for and carried out at the end
 * of the frame, so the passes work on components that still exist. Objects belong to their parent
 * or to roots_; elsewhere the engine keeps handles, which read empty once the target is gone.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "base/random/Randomor.hpp"
#include "engine/audio/NullAudio.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/NullRender.hpp"
#include "engine/routine/RoutineRunner.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/NullUi.hpp"

namespace brv {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
const bool g_randomorRegistered = GlobalState::add("Randomor", [] { Randomor::reset(); });
}  // namespace

Engine::Engine()
    : routines_(std::make_unique<RoutineRunner>(clock_)),
      tweens_(std::make_unique<Tweens>(clock_)),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<PhysicsWorld>()),
      ui_(std::make_unique<NullUiBackend>()),
      render_(std::make_unique<NullRenderBackend>()),
      audio_(std::make_unique<NullAudioBackend>()),
      web_(std::make_unique<OfflineWebClient>()),
      settings_(std::make_unique<Settings>()),
      wallClock_(std::make_unique<SystemWallClock>()),
      platform_(std::make_unique<FixedPlatformServices>(std::filesystem::temp_directory_path())) {
    // The first engine alive is the current one; a second one built beside it does not take over.
    if (!g_current) g_current = this;
    // Reproducible sequences draw their tables and seeds from the engine's seedable generator.
    Randomor::setUniformSource([] { return Random::value(); });
}

Engine::~Engine() {
    quitting_ = true;
    // Routines and tweens go first, so none runs against objects that are being torn down.
    routines_->clear();
    tweens_->clear();
    while (!roots_.empty()) {
        GameObject* last = roots_.back().get();
        // The root's tree gets its onDisable() and onDestroy() notices while all of it still
        // exists; only then is it freed.
        sendDestroyNotices(last);
        roots_.pop_back();
    }
    components_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() { return *g_current; }
Engine* Engine::currentOrNull() { return g_current; }

// Each setter frees the service it replaces at once, so a reference fetched earlier must not be
// used past the call.
void Engine::setUi(std::unique_ptr<UiBackend> ui) { ui_ = std::move(ui); }
void Engine::setRender(std::unique_ptr<RenderBackend> r) { render_ = std::move(r); }
void Engine::setAudio(std::unique_ptr<AudioBackend> a) { audio_ = std::move(a); }
void Engine::setWeb(std::unique_ptr<WebClient> w) { web_ = std::move(w); }
void Engine::setSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }
void Engine::setWallClock(std::unique_ptr<WallClock> c) { wallClock_ = std::move(c); }
void Engine::setPlatform(std::unique_ptr<PlatformServices> p) { platform_ = std::move(p); }

// ---------------------------------------------------------------- loop

void Engine::registerComponent(Component* c) {
    c->order_ = nextOrder_++;
    components_.emplace_back(c);
}

// Starts put components on the hook lists; a list stays in the order the components were added,
// whatever order they start in.
void Engine::enlist(Component* c) {
    // A started component joins all three lists; forEachLive() takes it off those whose hook it
    // does not override.
    for (HookList* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) {
        // With orders 1, 4 and 9 in the list, 5 lands before 9.
        auto at =
            std::upper_bound(list->begin(), list->end(), c->order_,
                             [](uint64_t order, const HookEntry& e) { return order < e.order; });
        list->insert(at, {c->order_, Handle<Component>(c)});
    }
}

template <class Hook>
void Engine::forEachLive(HookList& list, unsigned hook, Hook call) {
    size_t count = list.size();  // components added meanwhile wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].component.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*c);
        // Destruction waits for the end of the frame, so the component is still there.
        if (c->unusedHooks_ & hook) list[i].component.reset();
    }
}

void Engine::dropDestroyed() {
    // Entries emptied by forEachLive() also wait for this sweep; until then the passes skip them.
    if (!destroyedSome_) return;
    destroyedSome_ = false;
    std::erase_if(components_, [](const Handle<Component>& h) { return !h; });
    for (HookList* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_})
        std::erase_if(*list, [](const HookEntry& e) { return !e.component; });
}

void Engine::step(float realDelta) {
    // A stall of 3 s counts as 0.25 s, so timers and physics do not leap after it.
    realDelta = std::clamp(realDelta, 0.0f, 0.25f);
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDelta;
    clock_.unscaledTime += realDelta;
    clock_.deltaTime = realDelta * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    input_->beginFrame();

    runPosted();

    runFixedSteps();
    runStarts();
    forEachLive(updaters_, Component::kUpdateHook, [](Component& c) { c.update(); });
    forEachLive(lateUpdaters_, Component::kLateUpdateHook, [](Component& c) { c.lateUpdate(); });
    routines_->resumeTimed();
    tweens_->advance();
    routines_->resumeEndOfFrame();

    // Due times are in game seconds, so they do not come closer at time scale 0. The destroy()
    // below only marks the object, which keeps the iterator valid and lets destroyMarked() take it
    // in this same frame.
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->object) {
            it = delayedDestroy_.erase(it);
        } else if (clock_.time >= it->due) {
            destroy(it->object.get());
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    destroyMarked();
    dropDestroyed();
    settings_->save();  // writes only when something changed
    render_->endFrame();

    // A request made in an update finds the count at 1 at the end of that frame and at 0 at the
    // end of the next, where it loads. It is moved out first, so the scene being built can ask for
    // another load.
    if (pendingAsync_ && asyncDelayFrames_-- <= 0) {
        auto load = std::move(pendingAsync_);
        performSceneLoad(load->name);
        load->done = true;
    }
    if (!pendingScene_.empty()) {
        // Cleared before the load, so a scene request made while building survives until the end
        // of the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        performSceneLoad(name);
    }
    frameEnded.emit();
}

void Engine::runFixedSteps() {
    // Game code reads deltaTime as the fixed step in here, so the frame's own value is kept and
    // put back.
    float frameDelta = clock_.deltaTime;
    int steps = 0;
    // At 60 frames per second the first frame reaches 0.0167 s, short of a step, and the second
    // 0.0333 s, which gives one. The tiny tolerance keeps rounding from putting off a step that is
    // just due.
    while (clock_.fixedTime + Clock::kFixedDelta <= clock_.time + 1e-7 &&
           steps < kMaxFixedStepsPerFrame) {
        ++steps;
        clock_.fixedTime += Clock::kFixedDelta;
        clock_.inFixedStep = true;
        clock_.deltaTime = Clock::kFixedDelta;
        runStarts();
        forEachLive(fixedUpdaters_, Component::kFixedUpdateHook,
                    [](Component& c) { c.fixedUpdate(); });
        routines_->resumeFixed();
        physics_->step(Clock::kFixedDelta);
        clock_.inFixedStep = false;
    }
    // A frame of 0.25 s can have 12 steps due, of which 8 run; without this the other 4 would pile
    // onto later frames.
    if (steps == kMaxFixedStepsPerFrame) clock_.fixedTime = clock_.time;  // drop the backlog
    clock_.deltaTime = frameDelta;
}

void Engine::runStarts() {
    // What waits is switched off; unless something was added or switched on since the last
    // pass, it still is.
    if (!startsDue_) return;
    // Cleared before the loop, so a start() that adds or switches on a component can raise it
    // again.
    startsDue_ = false;
    // Components added during a start() begin in the next frame.
    std::vector<Handle<Component>>& list = startScratch_;
    list.swap(pendingStart_);
    for (auto& h : list) {
        Component* c = h.get();
        if (!c || c->started_ || c->destroying_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(std::move(h));  // starts when it is first enabled
            continue;
        }
        // Marked and listed before start() runs; as the update pass follows, a component can get
        // its first update in the frame it starts.
        c->started_ = true;
        enlist(c);
        c->start();
    }
    list.clear();  // keeps its room for the next pass
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Engine::runFor(float realSeconds) {
    // Rounds to whole frames: 0.51 s is 30.6 frames and runs 31.
    const int n = static_cast<int>(std::lround(realSeconds * Clock::kLogicFrameRate));
    runFrames(n);
}

bool Engine::runUntil(const std::function<bool()>& condition, float realSecondsLimit) {
    int limit = static_cast<int>(realSecondsLimit * Clock::kLogicFrameRate);
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        step();
    }
    return condition();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    // The parent or roots_ owns the object and the caller gets a plain pointer. A child takes its
    // parent's active state, so one created under an inactive parent starts out inactive.
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void Engine::addRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Engine::takeRoot(GameObject* object) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

void Engine::destroy(GameObject* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0.0f) {
        delayedDestroy_.push_back({Handle<GameObject>(object), clock_.time + delay});
        return;
    }
    // Marking the same object twice does no harm: once the first mark is carried out, the second
    // handle reads empty.
    markedObjects_.emplace_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroying_) return;
    markedComponents_.emplace_back(component);
}

// Children are told before their parent. The destroying_ flags go up before the hooks, so a hook's
// destroy() call on a part already dying is ignored. onDisable() needs an earlier onEnable(), and
// onDestroy() an earlier awake().
void Engine::sendDestroyNotices(GameObject* object) {
    object->destroying_ = true;
    for (auto& ch : object->children_) sendDestroyNotices(ch.get());
    for (auto& c : object->components_) {
        if (c->destroying_) continue;
        c->destroying_ = true;
        routines_->stopAll(c.get());
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
    }
}

void Engine::destroyNow(GameObject* object) {
    destroyedSome_ = true;
    sendDestroyNotices(object);
    std::unique_ptr<GameObject> owned;
    // Taken out of the list that owns it first, so that list is whole again when the object's
    // destructors run.
    if (object->parent_) {
        auto& list = object->parent_->children_;
        auto it =
            std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == object; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    } else {
        owned = takeRoot(object);
    }
    // `owned` goes out of scope here: every handle to the object and its parts reads empty.
}

// Single components go before whole objects in each round. After 16 rounds what is still marked
// waits for the next call, so hooks that keep marking cannot hang the frame.
void Engine::destroyMarked() {
    // Destruction hooks may mark more; loop until quiet.
    for (int round = 0; round < 16 && (!markedObjects_.empty() || !markedComponents_.empty());
         ++round) {
        auto comps = std::move(markedComponents_);
        markedComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            routines_->stopAll(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            if (c->awoken_) c->onDestroy();
            GameObject* owner = c->owner_;
            auto& list = owner->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> dead = std::move(*it);
                list.erase(it);
                destroyedSome_ = true;
            }
        }
        auto objs = std::move(markedObjects_);
        markedObjects_.clear();
        for (auto& h : objs)
            if (GameObject* o = h.get()) destroyNow(o);
    }
}

GameObject* Engine::find(std::string_view name) const {
    // For "Hud/Panel/Ok" the root is "Hud" and "Panel/Ok" is looked up below it. If one root of
    // that name lacks the path, the next is tried.
    if (name.find('/') != std::string_view::npos) {
        size_t slash = name.find('/');
        std::string_view rootName = name.substr(0, slash);
        for (auto& r : roots_)
            if (r->name() == rootName && r->activeInHierarchy()) {
                GameObject* o = r->find(name.substr(slash + 1));
                if (o && o->activeInHierarchy()) return o;
            }
        return nullptr;
    }
    // Depth first, a parent before its children; an inactive or dying object hides its whole
    // branch.
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* o) -> GameObject* {
        if (!o->activeInHierarchy() || o->destroying()) return nullptr;
        if (o->name() == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i)
            if (GameObject* f = walk(o->child(i))) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (GameObject* f = walk(r.get())) return f;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->activeInHierarchy() || o->destroying()) return;
        if (o->tag() == tag) out.push_back(o);
        for (size_t i = 0; i < o->childCount(); ++i) walk(o->child(i));
    };
    for (auto& r : roots_) walk(r.get());
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::defineScene(std::string name, std::function<void(Engine&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

bool Engine::hasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

void Engine::loadScene(std::string name) {
    if (!hasScene(name)) {
        log::error("no scene named {}", name);
        return;
    }
    // Only noted here; the last request of a frame wins.
    pendingScene_ = std::move(name);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    if (!hasScene(name)) {
        log::error("no scene named {}", name);
        // A missing scene answers as done, so a caller waiting on the handle is not left waiting.
        load->done = true;
        return load;
    }
    pendingAsync_ = load;
    asyncDelayFrames_ = 1;
    return load;
}

void Engine::performSceneLoad(const std::string& name) {
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (GameObject* o : doomed) destroyNow(o);
    // Marks made by the old scene's hooks are carried out before the new scene is built, so the
    // build does not meet those objects.
    destroyMarked();
    std::erase_if(pendingStart_, [](const Handle<Component>& h) { return !h; });
    std::erase_if(delayedDestroy_, [](const Delayed& d) { return !d.object; });
    activeScene_ = name;
    log::info("scene {}", name);
    scenes_.at(name)(*this);
    sceneLoaded.emit(name);
}

// ---------------------------------------------------------------- application

void Engine::setPaused(bool paused) {
    paused_ = paused;
    // A copy is walked because a hook may add components to the original; its handles let the loop
    // skip those that have gone.
    std::vector<Handle<Component>> list = components_;
    for (auto& h : list)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Engine::setFocused(bool focused) {
    std::vector<Handle<Component>> list = components_;
    for (auto& h : list)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->onApplicationFocus(focused);
}

void Engine::quit() {
    if (quitting_) return;
    std::vector<Handle<Component>> list = components_;
    // Unlike pause and focus, this reaches inactive components too, as long as they have awoken.
    for (auto& h : list)
        if (Component* c = h.get(); c && c->awoken_) c->onApplicationQuit();
    quitting_ = true;
}

// Can be called from another thread; the call itself runs on the thread that runs step(), early in
// the next one.
void Engine::post(std::function<void()> call) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(call));
}

void Engine::runPosted() {
    std::vector<std::function<void()>> posted;
    {
        // The lock covers just the swap, so a posted call may itself post without blocking on the
        // mutex; that one waits for the next frame.
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& call : posted) call();
}

}  // namespace brv
