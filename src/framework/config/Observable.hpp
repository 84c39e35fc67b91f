#pragma once
// A model with a list of observers that SetChanged tells, the last added first. An observer
// added twice is told twice. An observer that is an engine object (a component) is skipped
// once it has been destroyed; any other must remove itself before it goes. Observers belong to
// the running object: copies and restored objects start without any.

#include <vector>

#include "engine/core/Lifetime.hpp"
#include "framework/config/IObservable.hpp"
#include "framework/config/IObserver.hpp"

namespace brv {

class Observable : public IObservable {
public:
    Observable() = default;
    Observable(const Observable&) {}
    Observable& operator=(const Observable&) { return *this; }

    void SetChanged() final;
    void AddObserver(IObserver& observer) final;
    void RemoveObserver(IObserver& observer) final;
    // Hook for models that keep their changes somewhere; does nothing here.
    virtual void Commit() {}
    void SetChangedAndCommit() {
        SetChanged();
        Commit();
    }
    // Forgets every observer.
    void Clear() { _observers.clear(); }
    size_t observerCount() const { return _observers.size(); }

private:
    struct Entry {
        IObserver* observer;
        LifeWatch life;
    };
    std::vector<Entry> _observers;
};

}  // namespace brv
