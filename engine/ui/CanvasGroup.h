#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;

// Fades, locks or lets clicks through a whole UI subtree. Groups combine up the hierarchy until
// a group that ignores its parents: alpha multiplies, interactable and blocksRaycasts must hold
// for every group. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (its own groups and those above it).
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

} // namespace Engine
