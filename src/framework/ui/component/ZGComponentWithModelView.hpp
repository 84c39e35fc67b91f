#pragma once
// A model component that hands the drawing to a separate observer, its ObserverView: the view
// follows the model from the moment it is bound, and is told at once.

#include "framework/ui/component/ZGComponentWithModel.hpp"

namespace brv {

template <class T>
class ZGComponentWithModelView : public ZGComponentWithModel<T> {
protected:
    virtual IObserver& ObserverView() = 0;

    void OnApplyModel(T* model) override {
        if (auto& held = this->Model()) held->RemoveObserver(ObserverView());
        if (!model) return;
        model->AddObserver(ObserverView());
        ObserverView().OnObjectChanged(*model);
    }
    void OnModelChanged(T& /*model*/) override {}
    void OnReleaseResources() override {
        ZGComponentWithModel<T>::OnReleaseResources();
        if (auto& held = this->Model()) held->RemoveObserver(ObserverView());
    }
};

}  // namespace brv
