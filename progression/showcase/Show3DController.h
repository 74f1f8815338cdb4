#pragma once

#include "engine/core/Vector3.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "framework/core/SceneSingleton.h"

namespace Game::UI::Hud {

// The showcase stage's drag forwarder: while `isCanMove` (stage data; nothing in the game sets
// it), a drag on the stage pans the world map as a drag on the map window does, by raising
// "Event_Map3DBecaming" with each step's delta in screen pixels (z 0). No step is sent while
// guide step 28 or 29 runs.
class Show3DController : public SceneSingleton<Show3DController>,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler {
public:
    static constexpr int MapGuideSteps[] = {28, 29};

    bool isCanMove = false;
    Engine::Vector3 _offect;
    Engine::Vector3 _newPoint;
    Engine::Vector3 _nextPoint;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
};

} // namespace Game::UI::Hud
