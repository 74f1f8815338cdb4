#pragma once

#include <concepts>
#include <stdexcept>

#include "framework/core/BehaviourComponent.h"
#include "framework/core/IBehaviourWithModel.h"
#include "framework/core/IObserver.h"
#include "framework/core/Observable.h"

namespace Core {

// A scene behaviour that shows one model (pad views, cash piles). A model written before the
// behaviour has started is only kept; at start the view observes it and draws it once.
// After that, writing Model stops observing the old model, calls OnApplyModel, observes the
// new one and calls OnModelChanged; every change of the model redraws through OnModelChanged.
// The model is not owned; a model destroyed while the view holds it is forgotten, also before
// the view has started (a level torn down in its first frame frees the models of places whose
// views have not started yet): the view registers with the model as soon as it is given one,
// but draws nothing and hears no change until it starts.
template <class T>
requires std::derived_from<T, Observable>
class BehaviourWithModel : public BehaviourComponent, public IObserver, public IBehaviourWithModel {
public:
    T* Model() const { return _model; }
    virtual void SetModel(T* model);
    void SetModelObject(Observable* model) override;

    void OnObjectChanged(IObservable& observable) override;
    void OnObservableDestroyed(IObservable& observable) override;
    void OnDestroy() override;

protected:
    void OnStart() override;
    // Redraws the view from the model (never called without one). Takes a pointer, as the
    // window base does, so one view class can move between the two bases.
    virtual void OnModelChanged(T* model) = 0;
    // Prepares for a new model (or none) before it is stored.
    virtual void OnApplyModel(T* model) {}

private:
    bool _released = false;
    bool _isStarted = false;
    T* _model = nullptr;
    Observable* _observed = nullptr; // the model this view is registered with, if any
};

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::SetModel(T* model) {
    if (_observed) {
        _observed->RemoveObserver(*this);
        _observed = nullptr;
    }
    if (!_isStarted) {
        _model = model;
        if (model) {
            model->AddObserver(*this);
            _observed = model;
        }
        return;
    }
    OnApplyModel(model);
    _model = model;
    if (model) {
        model->AddObserver(*this);
        _observed = model;
        OnModelChanged(model);
    }
}

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::SetModelObject(Observable* model) {
    T* typed = dynamic_cast<T*>(model);
    if (model && !typed) throw std::invalid_argument("BehaviourWithModel: the model is of another type");
    SetModel(typed);
}

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::OnObjectChanged(IObservable& observable) {
    if (!_isStarted) return; // drawn once at start
    if (auto* typed = dynamic_cast<T*>(&observable)) {
        OnModelChanged(typed);
    } else if (_model) {
        OnModelChanged(_model);
    }
}

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::OnObservableDestroyed(IObservable& observable) {
    if (_observed != &observable) return;
    _observed = nullptr;
    _model = nullptr;
}

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::OnStart() {
    BehaviourComponent::OnStart();
    _isStarted = true;
    if (_model) SetModel(_model);
}

template <class T>
requires std::derived_from<T, Observable>
void BehaviourWithModel<T>::OnDestroy() {
    if (!_released) {
        OnReleaseResources();
        SetModel(nullptr);
    }
    _released = true;
}

} // namespace Core
