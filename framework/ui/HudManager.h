#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/Inject.h"
#include "framework/ui/BaseMediator.h"

namespace Injection {
class Injector;
}
namespace Game::UI::Hud {
class IHudViews;
}

namespace Game::Managers {

// The one window manager. A window opens as a new mediator (built with the window's arguments,
// injected, bound to the one view of its view type among the game view's window views) and
// stays listed until closed. The game opens every window as an additional window, stacked in
// opening order; the single window slot exists but the game never uses it.
//
// The manager owns the open mediators. A closed mediator is released at the next frame
// rather than at once, because windows usually close themselves from inside their own
// callbacks (a button, a bus event, a tween's completion).
class HudManager : public Engine::Object, public Injection::Injectable {
public:
    using BaseMediator = Game::Core::UI::BaseMediator;

    HudManager();
    ~HudManager() override;

    // Opens a window on top of the additional windows; the mediator lives until it is closed.
    template <class TMediator, class... Args> TMediator* ShowAdditional(Args&&... args) {
        return static_cast<TMediator*>(
            &OpenAdditional(std::make_unique<TMediator>(std::forward<Args>(args)...)));
    }
    // Closes every additional window whose mediator is a TMediator (subclasses too), newest first.
    template <class TMediator> void HideAdditional() {
        CloseAdditionalWhere(
            [](const BaseMediator& m) { return dynamic_cast<const TMediator*>(&m) != nullptr; });
    }
    // Closes that one additional window, when it is open. A window may close itself from its
    // own Show: it is closed (Hide runs) right after its opening, and the opener still gets it.
    void HideAdditional(const BaseMediator& mediator);
    template <class TMediator> bool IsAdditionalHud() const {
        return FindAdditional(
            [](const BaseMediator& m) { return dynamic_cast<const TMediator*>(&m) != nullptr; });
    }
    void ClearAdditional();

    template <class TMediator, class... Args> TMediator* ShowSingle(Args&&... args) {
        HideSingle(); // the previous single window closes before the new one is made
        return static_cast<TMediator*>(&OpenSingle(std::make_unique<TMediator>(std::forward<Args>(args)...)));
    }
    void HideSingle();

    // True when exactly one additional window is open and its mediator's class is exactly
    // TMainHud (the main HUD passes its own type; a subclass does not count).
    template <class TMainHud> bool GuidIsCanShowSpecial() const { return IsOnlyAdditional(typeid(TMainHud)); }
    bool IsOnlyAdditional(std::type_index mediatorType) const;

    int AdditionalCount() const { return static_cast<int>(_additionalHuds.size()); }
    const BaseMediator* AdditionalAt(int index) const {
        return _additionalHuds.at(static_cast<size_t>(index)).get();
    }
    const BaseMediator* OpenedHud() const { return _openedHud.get(); }

    Injection::InjectFieldList InjectFields() const override;

protected:
    Game::UI::Hud::IHudViews* _gameView = nullptr; // the game view
    Injection::Injector* _injector = nullptr;

private:
    using Predicate = bool (*)(const BaseMediator&);

    BaseMediator& OpenAdditional(std::unique_ptr<BaseMediator> mediator);
    BaseMediator& OpenSingle(std::unique_ptr<BaseMediator> mediator);
    void Bind(BaseMediator& mediator);
    void CloseAdditionalWhere(Predicate matches);
    bool FindAdditional(Predicate matches) const;
    void Close(BaseMediator& mediator);
    void Release(std::unique_ptr<BaseMediator> mediator);
    void CloseGuideMaskIfShowing();

    std::vector<const BaseMediator*> _showing;      // windows whose Show runs now, innermost last
    std::vector<const BaseMediator*> _closedInShow; // of those, the ones that closed themselves
    std::unique_ptr<BaseMediator> _openedHud;
    std::vector<std::unique_ptr<BaseMediator>> _additionalHuds;
};

} // namespace Game::Managers
