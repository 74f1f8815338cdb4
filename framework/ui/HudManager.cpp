#include "framework/ui/HudManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Injector.h"
#include "framework/core/TypeName.h"
#include "framework/ui/IGuideMask.h"
#include "framework/ui/IHud.h"
#include "framework/ui/IHudViews.h"

namespace Game::Managers {

using Game::Core::UI::BaseMediator;
using Game::UI::Hud::IHud;

HudManager::HudManager() = default;
HudManager::~HudManager() {
    // Windows still open when the manager goes (the end of a run) are hidden first, so what
    // they subscribed on the bus and the timer never outlives them. Newest first, as ever.
    std::vector<BaseMediator*> open;
    for (const auto& mediator : _additionalHuds) open.push_back(mediator.get());
    if (_openedHud) open.push_back(_openedHud.get());
    for (size_t i = open.size(); i-- > 0;) {
        try {
            open[i]->InternalHide();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
}

Injection::InjectFieldList HudManager::InjectFields() const {
    return Injection::Inject<&HudManager::_gameView, &HudManager::_injector>();
}

void HudManager::Bind(BaseMediator& mediator) {
    if (_injector == nullptr || _gameView == nullptr)
        throw std::logic_error("HudManager: opened a window before the manager was injected");
    _injector->Inject(mediator);
    std::type_index viewType = mediator.ViewType();
    IHud* view = nullptr;
    for (const Engine::Ref<IHud>& hud : _gameView->AllHuds()) {
        if (IHud* candidate = hud.Get();
            candidate != nullptr && std::type_index(typeid(*candidate)) == viewType) {
            view = candidate;
            break;
        }
    }
    if (view == nullptr)
        throw std::out_of_range("HudManager: no window view of type " + Injection::TypeName(viewType) +
                                " among the game view's windows");
    mediator.windowName = view->GetGameObject().name;
    mediator.Mediate(view);
    _showing.push_back(&mediator); // a Show may open further windows
    try {
        mediator.InternalShow();
        _showing.pop_back();
    } catch (...) {
        _showing.pop_back();
        std::erase(_closedInShow, &mediator);
        // The window is not listed: take it down again so nothing it subscribed outlives it.
        try {
            Close(mediator);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
        throw;
    }
}

BaseMediator& HudManager::OpenAdditional(std::unique_ptr<BaseMediator> mediator) {
    std::unique_ptr<BaseMediator> pending = std::move(mediator);
    try {
        Bind(*pending);
    } catch (...) {
        Release(std::move(pending));
        throw;
    }
    _additionalHuds.push_back(std::move(pending));
    BaseMediator& opened = *_additionalHuds.back();
    Engine::Log::Info("window: " + opened.windowName + " opened");
    CloseGuideMaskIfShowing();
    if (std::erase(_closedInShow, &opened) > 0) HideAdditional(opened); // it closed itself in Show
    return opened;
}

BaseMediator& HudManager::OpenSingle(std::unique_ptr<BaseMediator> mediator) {
    std::unique_ptr<BaseMediator> pending = std::move(mediator);
    try {
        Bind(*pending);
    } catch (...) {
        Release(std::move(pending));
        throw;
    }
    std::erase(_closedInShow, pending.get()); // the single slot is never used by the game
    _openedHud = std::move(pending);
    return *_openedHud;
}

void HudManager::CloseGuideMaskIfShowing() {
    Engine::Ref<Game::UI::Hud::IGuideMask> mask =
        Engine::SceneObject::FindObjectOfType<Game::UI::Hud::IGuideMask>(true);
    if (mask && mask->IsGuidIng()) mask->CloseGuideMask();
}

void HudManager::Close(BaseMediator& mediator) {
    Engine::Log::Info("window: " + mediator.windowName + " closed");
    mediator.InternalHide();
    mediator.Unmediate();
}

void HudManager::Release(std::unique_ptr<BaseMediator> mediator) {
    if (!mediator) return;
    // Freed next frame: the closing window's own callback may still be running.
    auto held = std::make_shared<std::unique_ptr<BaseMediator>>(std::move(mediator));
    Engine::MainThreadQueue::Post([held] { held->reset(); });
}

void HudManager::CloseAdditionalWhere(Predicate matches) {
    // Newest first. A closing window may open or close others, so each step looks again.
    for (size_t i = _additionalHuds.size(); i > 0;) {
        i = std::min(i, _additionalHuds.size());
        if (i == 0) break;
        --i;
        BaseMediator* mediator = _additionalHuds[i].get();
        if (!matches(*mediator)) continue;
        Close(*mediator);
        for (size_t at = 0; at < _additionalHuds.size(); ++at) {
            if (_additionalHuds[at].get() != mediator) continue;
            Release(std::move(_additionalHuds[at]));
            _additionalHuds.erase(_additionalHuds.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
    }
}

void HudManager::HideAdditional(const BaseMediator& mediator) {
    if (std::find(_showing.begin(), _showing.end(), &mediator) != _showing.end()) {
        // Not listed yet: it closes as soon as its opening is done.
        if (std::find(_closedInShow.begin(), _closedInShow.end(), &mediator) == _closedInShow.end())
            _closedInShow.push_back(&mediator);
        return;
    }
    const auto found = std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                                    [&](const auto& held) { return held.get() == &mediator; });
    if (found == _additionalHuds.end()) return;
    BaseMediator& closing = **found;
    Close(closing);
    // Closing may have opened or closed other windows: find it again.
    const auto again = std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                                    [&](const auto& held) { return held.get() == &closing; });
    if (again == _additionalHuds.end()) return;
    Release(std::move(*again));
    _additionalHuds.erase(again);
}

void HudManager::ClearAdditional() {
    CloseAdditionalWhere([](const BaseMediator&) { return true; });
}

bool HudManager::FindAdditional(Predicate matches) const {
    for (size_t i = _additionalHuds.size(); i-- > 0;)
        if (matches(*_additionalHuds[i])) return true;
    return false;
}

bool HudManager::IsOnlyAdditional(std::type_index mediatorType) const {
    return _additionalHuds.size() == 1 && std::type_index(typeid(*_additionalHuds.front())) == mediatorType;
}

void HudManager::HideSingle() {
    if (!_openedHud) return;
    Close(*_openedHud);
    Release(std::move(_openedHud));
}

} // namespace Game::Managers
