#pragma once

#include "characters/common/UnitView.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// The VIP guest: eyes shown 3 s after falling asleep, like a guest's.
class VipUnitView : public UnitView {
public:
    static constexpr float kEyesDelay = 3.0f;

    Engine::Ref<Engine::GameObject> eyes;

    void RefEyes(bool show) override;

private:
    Engine::Coroutine ShowEyesLater();
    bool _eyesWanted = false;
};

} // namespace Game::Level
