#pragma once
// A fixed number of ready-made UI components, built once from their template, lent out and
// taken back. Idle units wait deactivated under the pool's holder object "PoolOf<class>".
// A unit returned twice is queued once: handing it to two owners would let both drive it.

#include <algorithm>
#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "framework/behaviour/ICachedTransform.hpp"
#include "framework/ui/manager/TemplateFactory.hpp"

namespace brv {

template <class T>
class Pool {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<ICachedTransform, T>);

public:
    // Where idle units wait, off the visible layout (points).
    static constexpr glm::vec2 kParkedAt{-100.0f, -100.0f};

    // Builds the holder and `capacity` units; FrameworkError when T's template is missing,
    // and the pool stays empty.
    void Initialize(int capacity) {
        GameObject* holder =
            Engine::current().createObject("PoolOf" + std::string(ClassInfo::of<T>().shortName()));
        _container = holder;
        _capacity = capacity;
        try {
            for (int i = 0; i < capacity; ++i) _units.push_back(&makeUnit(*holder));
        } catch (...) {
            ReleasePool();
            _capacity = 0;
            throw;
        }
    }

    // The next idle unit, shown at the position; null when every unit is out.
    T* Create(glm::vec2 position) {
        dropDestroyed();
        if (_units.empty()) return nullptr;
        T* unit = _units.front().get();
        _units.pop_front();
        moveTo(*unit, position);
        unit->gameObject().setActive(true);
        return unit;
    }

    // Takes a unit back: hidden and parked under the holder.
    void Release(T& unit) {
        unit.gameObject().setActive(false);
        if (GameObject* holder = _container.get()) unit.gameObject().setParent(holder, false);
        if (std::ranges::find(_units, Handle<T>(&unit)) != _units.end()) {
            log::warn(" UNIT ALREADY RETURNED TO POOL");
            return;
        }
        _units.push_back(&unit);
    }

    // Destroys the holder and every unit under it.
    void ReleasePool() {
        if (GameObject* holder = _container.get()) Engine::current().destroy(holder);
        _units.clear();
    }

    int Capacity() const { return _capacity; }
    int ActiveCount() const { return _capacity - static_cast<int>(_units.size()); }
    bool IsEmpty() const { return _units.empty(); }
    // The idle units, next to be lent first.
    std::vector<T*> Enumerator() const {
        std::vector<T*> out;
        for (auto& unit : _units)
            if (T* live = unit.get()) out.push_back(live);
        return out;
    }

private:
    static T& makeUnit(GameObject& holder) {
        T& unit = TemplateFactory::CreateInstance<T>();
        moveTo(unit, kParkedAt);
        unit.gameObject().setParent(&holder);
        unit.gameObject().setActive(false);
        return unit;
    }
    // A unit's placement keeps its depth; a unit that is a UI element moves on the layout too.
    static void moveTo(T& unit, glm::vec2 position) {
        Transform& placement = unit.CachedTransform();
        placement.setPosition({position.x, position.y, placement.position().z});
        if (auto* element = unit.gameObject().template getComponent<UiElement>())
            element->setOffset(position);
    }
    // Units destroyed by someone else are not lent again.
    void dropDestroyed() {
        std::erase_if(_units, [](const Handle<T>& unit) { return !unit; });
    }

    std::deque<Handle<T>> _units;
    int _capacity = 0;
    Handle<GameObject> _container;
};

}  // namespace brv
