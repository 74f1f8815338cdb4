#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Engine {

// Base of the widgets the player operates. A widget reacts only while interactable: its own
// flag, every canvas group above it, and its behaviour being active and enabled.
class Selectable : public MonoBehaviour {
public:
    bool interactable = true;

    bool IsInteractable() const;

protected:
    Selectable() = default;
};

} // namespace Engine
