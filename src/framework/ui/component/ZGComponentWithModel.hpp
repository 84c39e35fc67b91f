#pragma once
// A UI component bound to an observable model: it redraws (OnModelChanged) whenever the model
// reports a change. A model bound before the first frame is only held and applied at that frame,
// unless the class is marked ActivationWithModelAttribute: then the object is shown or hidden
// at once, by whether there is a model. The component shares ownership of its model, so the
// model outlives the observer registration that points back at it.

#include <memory>
#include <type_traits>

#include "framework/config/IObserver.hpp"
#include "framework/config/Observable.hpp"
#include "framework/ui/component/ActivationWithModelAttribute.hpp"
#include "framework/ui/component/ZGComponent.hpp"

namespace brv {

template <class T>
class ZGComponentWithModel : public ZGComponent, public IObserver {
    static_assert(std::is_base_of_v<Observable, T>);

public:
    const std::shared_ptr<T>& Model() const { return _model; }

    // Moves the observer registration from the held model to the new one and shows it.
    void SetModel(std::shared_ptr<T> model) {
        if (_model) _model->RemoveObserver(*this);
        bool activation = isActivationWithModel();
        if (!_isStarted && !activation) {
            _model = std::move(model);
            return;
        }
        if (activation) setEnabled(model != nullptr);
        OnApplyModel(model.get());  // the old model is still held here
        _model = std::move(model);
        if (_model) {
            _model->AddObserver(*this);
            OnModelChanged(*_model);
        }
    }

    void OnObjectChanged(Observable& observable) override {
        if (auto* model = dynamic_cast<T*>(&observable))
            OnModelChanged(*model);
        else if (_model)
            OnModelChanged(*_model);
    }

protected:
    void OnStart() override {
        ZGComponent::OnStart();
        _isStarted = true;
        if (_model) SetModel(_model);
    }
    void onDestroy() override {
        SetModel(nullptr);
        ZGComponent::onDestroy();
    }

    // Shows the model.
    virtual void OnModelChanged(T& model) = 0;
    // Runs before a new model (null: none) is held.
    virtual void OnApplyModel(T* /*model*/) {}

    bool isActivationWithModel() const {
        return dynamic_cast<const ActivationWithModelAttribute*>(this) != nullptr;
    }

private:
    bool _isStarted = false;
    std::shared_ptr<T> _model;
};

}  // namespace brv
