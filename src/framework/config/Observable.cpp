#include "framework/config/Observable.hpp"

#include <algorithm>

namespace brv {

void Observable::AddObserver(IObserver& observer) {
    _observers.push_back({&observer, LifeWatch(dynamic_cast<const Lifetime*>(&observer))});
}

void Observable::RemoveObserver(IObserver& observer) {
    auto it = std::ranges::find(_observers, &observer, &Entry::observer);
    if (it != _observers.end()) _observers.erase(it);
}

void Observable::SetChanged() {
    // Read afresh at every step: an observer may remove itself while it is told.
    for (size_t i = _observers.size(); i-- > 0;) {
        if (i >= _observers.size()) continue;
        Entry entry = _observers[i];
        if (entry.life.alive()) entry.observer->OnObjectChanged(*this);
    }
}

}  // namespace brv
