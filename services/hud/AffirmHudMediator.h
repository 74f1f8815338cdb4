#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/core/Inject.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/Mediator.h"
#include "services/hud/AffirmDialog.h"
#include "services/hud/AffirmHudView.h"

namespace Game::UI::Hud {

// The confirm dialog, generic over the data the caller gets back with the answer, so each kind
// of caller has its own window type (text for the knapsack and the first offline launch, a cell
// view for the map and the skin screen). Open it with ShowAdditional<AffirmHudMediator<T>>(),
// then fill it with SetAffirmData. Confirm answers (true, data), cancel (false, data); either
// closes the dialog, after the answer.
//
// All dialogs share one view. A dialog opened while another shows waits until that one closes
// (its texts and buttons take the view then), so one press answers exactly one dialog.
// Every dialog that shows is logged with its title and message.
template <class T>
class AffirmHudMediator : public Game::Core::UI::Mediator<AffirmHudView>, public AffirmDialog {
public:
    using Action = std::function<void(bool, T)>;

    T DataView{};
    Engine::Event<bool, T> ON_CLICK;
    std::string Title;
    std::string Msg;
    bool IsOnlyAffirm = false;

    // An empty action reports nothing; an empty title or message keeps the text shown.
    void SetAffirmData(T dataView, Action action, bool isOnlyAffirm, std::string title = {},
                       std::string msg = {}) {
        DataView = std::move(dataView);
        if (action) ON_CLICK.Add(Engine::Delegate<void(bool, T)>(this, std::move(action)));
        IsOnlyAffirm = isOnlyAffirm;
        Title = std::move(title);
        Msg = std::move(msg);
        _hasData = true;
        AffirmHudView* view = View();
        if (view != nullptr && view->IsShowing(*this)) ShowData(*view);
    }

    void Show() override {
        AffirmHudView* view = View();
        if (view == nullptr) return;
        if (view->Claim(*this)) Subscribe(*view);
    }

    void Hide() override {
        AffirmHudView* view = View();
        if (view == nullptr) return;
        if (view->IsShowing(*this)) {
            if (view->AffirmButton())
                view->AffirmButton()->onClick.Remove({this, &AffirmHudMediator::OnAffirmClick});
            if (view->CancelButton())
                view->CancelButton()->onClick.Remove({this, &AffirmHudMediator::OnCancelClick});
        }
        view->Leave(*this);
    }

    // The dialog before this one closed: this one shows now.
    void TakeView() override {
        AffirmHudView* view = View();
        if (view == nullptr) return;
        Subscribe(*view);
        if (_hasData) ShowData(*view);
    }

    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&AffirmHudMediator::_hudManager>();
    }

protected:
    Game::Managers::HudManager* _hudManager = nullptr;

private:
    void OnAffirmClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }

    void Subscribe(AffirmHudView& view) {
        if (view.AffirmButton()) view.AffirmButton()->onClick.Add({this, &AffirmHudMediator::OnAffirmClick});
        if (view.CancelButton()) view.CancelButton()->onClick.Add({this, &AffirmHudMediator::OnCancelClick});
        view.SetCancelVisible(true);
    }

    void ShowData(AffirmHudView& view) {
        view.SetCancelVisible(!IsOnlyAffirm);
        view.RefMsg(Title, Msg);
        Engine::Log::Info("dialog: " + (Title.empty() ? std::string(AffirmHudView::DefaultTitle) : Title) + ": " +
                          (Msg.empty() ? std::string(AffirmHudView::DefaultMsg) : Msg));
    }

    void Answer(bool affirmed) {
        ON_CLICK.Invoke(affirmed, DataView);
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    }

    bool _hasData = false;
};

} // namespace Game::UI::Hud
