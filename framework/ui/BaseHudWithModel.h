#pragma once

#include "framework/core/IObservable.h"
#include "framework/core/IObserver.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// A window or world-space HUD view bound to one model (T derives from Core::Observable). Writing
// Model stops observing the old model, lets the view prepare (OnApplyModel), stores the new one
// and, when it is set, observes it and draws it at once (OnModelChanged); every later change of
// the model redraws. The view observes from the moment the model is written, started or not.
// Models are owned by their controllers; a destroyed view stops observing its model, and a
// destroyed model is forgotten by its view.
template <class T> class BaseHudWithModel : public BaseHud, public ::Core::IObserver {
public:
    T* Model() const { return _model; }
    void SetModel(T* model) {
        if (_model != nullptr) _model->RemoveObserver(*this);
        OnApplyModel(model);
        _model = model;
        if (_model == nullptr) return;
        _model->AddObserver(*this);
        OnModelChanged(_model);
    }

    void OnObjectChanged(::Core::IObservable& observable) override {
        T* changed = dynamic_cast<T*>(&observable);
        OnModelChanged(changed != nullptr ? changed : _model);
    }

    // A model destroyed before its view: forget it, so nothing reaches the freed model later.
    void OnObservableDestroyed(::Core::IObservable& observable) override {
        if (_model != nullptr && static_cast<::Core::IObservable*>(_model) == &observable) _model = nullptr;
    }

    void OnDestroy() override {
        if (_model != nullptr) _model->RemoveObserver(*this);
        _model = nullptr;
    }

protected:
    virtual void OnModelChanged(T* model) = 0;
    virtual void OnApplyModel(T* model) {}

    T* _model = nullptr;
};

} // namespace Game::UI::Hud
