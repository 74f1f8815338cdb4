/*
 * Turns pointer drags into movement offsets and sends them over the event bus, unless movement is
 * disabled or one of the listed guide steps is running.
 */
#include "progression/showcase/Show3DController.h"

#include "data/config/ConstConfig.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void Show3DController::OnBeginDrag(const Engine::PointerEventData& eventData) {
    if (!isCanMove) return;
    // Sets the starting point, so the first offset is not measured from where an earlier drag
    // ended.
    _nextPoint = {eventData.position.x, eventData.position.y, 0.0f};
}

void Show3DController::OnDrag(const Engine::PointerEventData& eventData) {
    if (!isCanMove) return;
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    for (int step : MapGuideSteps)
        if (hub.IngIsGuidStep(step)) return;
    _newPoint = {eventData.position.x, eventData.position.y, 0.0f};
    _offect = _newPoint - _nextPoint;
    // Makes each event carry just the newest motion: x going 100, 130, 135 sends 30, then 5.
    _nextPoint = _newPoint;
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_Map3DBecaming, _offect);
}

} // namespace Game::UI::Hud
