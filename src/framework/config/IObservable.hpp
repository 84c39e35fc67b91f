#pragma once
// Something that tells its observers when it has changed.

namespace brv {

class IObserver;

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void SetChanged() = 0;
    virtual void AddObserver(IObserver& observer) = 0;
    virtual void RemoveObserver(IObserver& observer) = 0;
};

}  // namespace brv
