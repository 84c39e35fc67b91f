#pragma once
// Told when an observable it watches has changed.

namespace brv {

class Observable;

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnObjectChanged(Observable& observable) = 0;
};

}  // namespace brv
