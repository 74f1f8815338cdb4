#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/MeshRenderer.h"

namespace Game::Level {

// A skin's broom: whenever it is enabled its renderer takes the broom's material (our
// renderers have one colour for a material).
class RoleSkinSaoBaView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Color material = Engine::Color::white();

    void OnEnable() override;
};

} // namespace Game::Level
