/*
 * Gives the VIP's states their injected services and null-tolerant access to the scene. The level
 * view and game view are looked up in the VIP's context on each call, and the camera and joystick
 * are reached through the game view. Callers therefore have to check these pointers, while the
 * injected fields are used without checks and must be filled before Initialize runs.
 */
#include "characters/vip/VipState.h"

#include "characters/camera/CameraController.h"
#include "characters/player/Joystick.h"
#include "characters/vip/VipController.h"
#include "data/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Vip {

// Extends the base state's list, so fields the base asks for are still injected.
Injection::InjectFieldList VipState::InjectFields() const {
    return Injection::Inject<&VipState::_vip, &VipState::_gameManager, &VipState::_timer, &VipState::_config>(
        State::InjectFields());
}

::LevelView* VipState::LevelViewOrNull() const {
    // Contains is asked before Get, so a level without this view yields null instead of a failed
    // lookup. The context keeps ownership.
    const Injection::Context* context = _vip->ChildContext();
    return context && context->Contains(typeid(::LevelView)) ? &context->Get<::LevelView>() : nullptr;
}

UI::GameView* VipState::GameViewOrNull() const {
    const Injection::Context* context = _vip->ChildContext();
    return context && context->Contains(typeid(UI::GameView)) ? &context->Get<UI::GameView>() : nullptr;
}

::CameraController* VipState::Camera() const {
    const UI::GameView* gameView = GameViewOrNull();
    return gameView ? gameView->CameraController.Get() : nullptr;
}

::Joystick* VipState::PlayerJoystick() const {
    const UI::GameView* gameView = GameViewOrNull();
    return gameView ? gameView->Joystick.Get() : nullptr;
}

VipUnitView* VipState::Figure() const {
    const VipView* view = _vip->View.Get();
    return view ? view->UnitView.Get() : nullptr;
}

void VipState::ShowMarker(bool shown) const {
    if (const VipView* view = _vip->View.Get())
        if (Engine::GameObject* marker = view->Marker.Get()) marker->SetActive(shown);
}

Engine::Vector3 VipState::ExitPosition() const {
    // Falls through step by step: the level's exit point, then the figure's own position, which
    // makes a walk there end at once, then a zero vector when there is no figure either.
    if (const ::LevelView* level = LevelViewOrNull())
        if (const Engine::Transform* exit = level->UnitRemovePoint().Get()) return exit->position();
    const VipUnitView* figure = Figure();
    return figure ? figure->Position() : Engine::Vector3{};
}

bool VipState::GuideSettled() {
    return LoadResourceController::GetInstance().IsHasGuid(GuideStep);
}

} // namespace Game::Level::Vip
