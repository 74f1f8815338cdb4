#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Game::Guide {

// The click filter of the guide's mask picture: the mask catches every press but those inside
// its target's rectangle, which go through to the control below. A hand points at the target.
class EventPenetrate : public Engine::MonoBehaviour, public Engine::ICanvasRaycastFilter {
public:
    Engine::Ref<Engine::GameObject> Hand; // anchored at the mask's pivot
    Engine::Ref<Engine::GameObject> target;

    void SetTargetImage(Engine::Ref<Engine::GameObject> newTarget);
    // True where the mask catches the press: everywhere without a target, else outside it.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;
};

} // namespace Game::Guide
