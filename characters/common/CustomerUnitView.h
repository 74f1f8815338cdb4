#pragma once

#include <vector>

#include "characters/common/UnitStaffView.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"

namespace Game::Level {

// A guest: eyes shown while asleep (3 s after falling asleep), wine and tea props, and a
// random skin from its list.
class CustomerUnitView : public UnitStaffView {
public:
    static constexpr float kEyesDelay = 3.0f;

    Engine::Ref<Engine::GameObject> eyes;
    Engine::Ref<Engine::GameObject> wine;
    Engine::Ref<Engine::GameObject> tea;
    // Our renderers have one colour for a material: the skins are colours.
    Engine::Ref<Engine::MeshRenderer> skinRenderer;
    std::vector<Engine::Color> skinMaterials;

    // Puts a random skin of the list on the renderer (nothing without either).
    void SetSkinMaterial();

    void RefEyes(bool show) override;
    void Drink(bool show) override;
    void Tea(bool show) override;

private:
    Engine::Coroutine ShowEyesLater();
    bool _eyesWanted = false;
};

} // namespace Game::Level
