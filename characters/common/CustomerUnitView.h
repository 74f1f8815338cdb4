#pragma once

#include <string>
#include <vector>

#include "characters/common/UnitStaffView.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// A guest: eyes shown while asleep (3 s after falling asleep), wine and tea props, and a
// random skin from its list.
class CustomerUnitView : public UnitStaffView {
public:
    static constexpr float kEyesDelay = 3.0f;

    Engine::Ref<Engine::GameObject> eyes;
    Engine::Ref<Engine::GameObject> wine;
    Engine::Ref<Engine::GameObject> tea;
    std::vector<std::string> skinMaterials; // names of the skins the renderer can wear
    std::string material;                   // the skin worn

    // Puts a random skin of the list on (nothing when the list is empty).
    void SetSkinMaterial();

    void RefEyes(bool show) override;
    void Drink(bool show) override;
    void Tea(bool show) override;

private:
    Engine::Coroutine ShowEyesLater();
    bool _eyesWanted = false;
};

} // namespace Game::Level
