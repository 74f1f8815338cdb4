#pragma once

#include "characters/common/UnitView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Level {

// The pet, with the reward badge it shows over itself: an object, a count and a cash icon
// of the hotel being opened.
class PetUnitView : public UnitView {
public:
    Engine::Ref<Engine::GameObject> reward;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::Image> cashImage;

    void SetPetReward(bool show);
    void SetPetRewardText(int count);

    void Awake() override;
};

} // namespace Game::Level
