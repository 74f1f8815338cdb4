#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

// Shows `_tga` only while it stands at least as high as `_rect` (an arrow that hides once the
// list it points into has scrolled past it).
class ArrowsListen : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> _rect;
    Engine::Ref<Engine::Transform> _tga;

    void Update() override;
};

} // namespace Game::Behaviours
