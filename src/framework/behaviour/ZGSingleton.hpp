#pragma once
// Persistent singletons. ZGSingleton<> (the class-free base) owns the root object
// "Zentrik Games", which lives for the whole run; ZGSingleton<T> keeps one T, found in the scene
// or created on demand as a child of the root object, so it survives scene loads.
//
// Hooks: creation runs Init (while the component is being added), the first frame runs OnStart.
// Instance tries once to find or create T; a class marked CustomInitializedAttribute is never
// created on demand and stays empty until it calls Initialize itself. When the instance's release
// hook runs (its object destroyed outside shutdown), the next Instance finds or creates afresh.

#include <string_view>
#include <type_traits>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "framework/behaviour/CustomInitializedAttribute.hpp"
#include "framework/behaviour/ZGScheduledBehaviour.hpp"
#include "framework/util/ClassName.hpp"

namespace brv {

template <class T = void>
class ZGSingleton;

template <>
class ZGSingleton<void> : public ZGScheduledBehaviour {
public:
    static constexpr std::string_view ZG_NAME = "Zentrik Games";

    // The live root object: found by name in the scene, or created and kept across loads.
    static GameObject* GetRootObject();
};

template <class T>
class ZGSingleton : public ZGSingleton<void> {
public:
    // The single T, possibly empty (see the header comment).
    static T* Instance() {
        registerReset();
        if (!_instantiated && !std::is_base_of_v<CustomInitializedAttribute, T>) {
            _instantiated = true;
            Initialize();
        }
        return _instance.get();
    }

    // Finds a live T (or subclass) in the scene and keeps that object's first T; otherwise
    // creates an object named after T's full class name under the root object.
    static void Initialize() {
        registerReset();
        Engine& engine = Engine::current();
        if (T* found = engine.findObjectOfType<T>()) {
            _instance = found->gameObject().template getComponent<T>();
            return;
        }
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            log::error("singleton {} cannot be created on demand", ClassName::of<T>());
        } else {
            GameObject* root = GetRootObject();
            GameObject* object = engine.createObject(ClassName::of<T>());
            object->addComponent<T>();  // Init runs here, while the instance is still empty
            object->setParent(root);
            _instance = object->getComponent<T>();
        }
    }

protected:
    void awake() final { Init(); }
    void start() final {
        ZGSingleton<void>::start();
        OnStart();
    }
    void OnReleaseResources() override {
        ZGSingleton<void>::OnReleaseResources();
        _instance.reset();
        _instantiated = false;
    }

    virtual void Init() {}
    virtual void OnStart() {}

private:
    // One pair per T, dropped by GlobalState::resetAll so tests start without instances.
    static void registerReset() {
        [[maybe_unused]] static const bool once = GlobalState::add(ClassName::of<T>(), [] {
            _instance.reset();
            _instantiated = false;
        });
    }

    static inline Handle<T> _instance;
    static inline bool _instantiated = false;
};

}  // namespace brv
