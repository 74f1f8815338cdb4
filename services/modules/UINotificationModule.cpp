/*
 * Turns the game manager's request for a level notice into a pooled popup, and puts the popup back
 * when it reports the end of its rise. _shown holds the popups between those two moments, so
 * Dispose can detach from those still rising before the pool takes them back.
 */
#include "services/modules/UINotificationModule.h"

#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "services/modules/GameViewportPoint.h"
#include "services/modules/UINotificationView.h"

namespace Game::Level::Interface {

UINotificationModule::UINotificationModule(Engine::Ref<UINotificationModuleView> view) : Module(view) {}

UINotificationModule::~UINotificationModule() = default;

Injection::InjectFieldList UINotificationModule::InjectFields() const {
    return Injection::Inject<&UINotificationModule::_gameManager, &UINotificationModule::_gameView>();
}

void UINotificationModule::Initialize() {
    if (!_gameManager) return;
    _gameManager->ON_NOTIFICATION_NEED_LVL += {this, &UINotificationModule::OnAreaLockedNotification};
    _listening = true;
}

void UINotificationModule::Dispose() {
    // _listening is set once Initialize has subscribed, so a second Dispose, or one without a game
    // manager, removes no handler.
    if (_listening && _gameManager)
        _gameManager->ON_NOTIFICATION_NEED_LVL -= {this, &UINotificationModule::OnAreaLockedNotification};
    _listening = false;
    for (const auto& popup : _shown)
        if (UINotificationView* alive = popup.Get())
            alive->ON_REMOVE -= {this, &UINotificationModule::RemoveNotificationPopup};
    _shown.clear();
    if (_view && _view->UINotification) _view->UINotification->ReleaseAllInstances();
}

void UINotificationModule::OnAreaLockedNotification(Engine::Vector3 itemPosition, int lvl) {
    if (!_view || !_view->UINotification) return;
    // The 1.5 units are added in world space, before the projection; a place that yields no
    // viewport point gets no notice.
    const auto startPoint = GameViewportPoint(_gameView, itemPosition + Engine::Vector3{0.0f, _areaLockedOffset, 0.0f});
    if (!startPoint) return;
    Engine::Ref<UINotificationView> popup = _view->UINotification->Get<UINotificationView>();
    if (!popup) return;
    popup->Initialize(*startPoint, Message(lvl), lvl);
    popup->ON_REMOVE += {this, &UINotificationModule::RemoveNotificationPopup};
    _shown.push_back(popup);
}

void UINotificationModule::RemoveNotificationPopup(UINotificationView* popup) {
    if (!popup) return;
    // Popups are reused and each showing subscribes again; a handler left on would run this
    // removal twice at the next rise.
    popup->ON_REMOVE -= {this, &UINotificationModule::RemoveNotificationPopup};
    std::erase_if(_shown, [popup](const Engine::Ref<UINotificationView>& shown) { return shown == popup; });
    if (_view && _view->UINotification) _view->UINotification->Release(Engine::Ref<UINotificationView>(popup));
}

} // namespace Game::Level::Interface
