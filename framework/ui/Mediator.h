#pragma once

#include <typeinfo>

#include "engine/core/Ref.h"
#include "framework/ui/BaseMediator.h"
#include "framework/ui/IHud.h"

namespace Game::Core::UI {

// A window controller over one view type. Subclasses fill and drive the view in Show (their
// injected fields are set by then) and remove what Show subscribed in Hide.
template <class TView> class Mediator : public BaseMediator {
public:
    std::type_index ViewType() const override { return typeid(TView); }
    TView* View() const { return _view.Get(); }

    void Mediate(Game::UI::Hud::IHud* view) override {
        if (view == nullptr) return;
        _view = &dynamic_cast<TView&>(*view);
    }
    void Unmediate() override { _view = nullptr; }
    void InternalShow() override {
        if (TView* view = _view.Get()) view->SetIsActive(true);
        Show();
    }
    void InternalHide() override {
        if (TView* view = _view.Get()) view->SetIsActive(false);
        Hide();
    }

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    Engine::Ref<TView> _view; // reads null if the view's object is ever destroyed
};

} // namespace Game::Core::UI
