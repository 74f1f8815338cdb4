#pragma once

#include <any>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

namespace Game::Behaviours {

// Scenery that turns see-through near the character the camera follows: on "ItemAlpha" (a
// point), its mesh's "_Alpha" is 0.7 within 7 units of the point and 1 beyond.
class ItemAlpha : public Engine::MonoBehaviour {
public:
    static constexpr float builddis = 7.0f;
    static constexpr float NearAlpha = 0.7f;

    Engine::Ref<Engine::MeshRenderer> material; // the renderer whose material fades

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPoint(const std::any& payload);
};

} // namespace Game::Behaviours
