#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "services/hud/AwardItemPool.h"
#include "services/hud/ComAwardItemView.h"

namespace Game::UI::Hud {

// The level-up window's view: the new level, the wall decoration and ride it unlocks, the
// level's rewards (award items, as in the award window) and the three ways to take them.
// It opens and closes without animation.
class LevelUpHudView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _lvlText;
    Engine::Ref<Engine::Button> _getButton;       // take as they are
    Engine::Ref<Engine::Button> _diaGetButtonDia; // doubled for pearls
    Engine::Ref<Engine::Button> _videoGetButton;  // doubled for an advert
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<ComAwardItemView> _awardItem;
    Engine::Ref<Engine::GameObject> _rideItem;
    Engine::Ref<Engine::Image> _itemRideSprite;
    Engine::Ref<Engine::GameObject> _wallItem;
    Engine::Ref<Engine::Image> _itemWallSprite;
    Engine::Ref<Engine::Text> _doublePriceText;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
    AwardItemPool items; // the copies of _awardItem the openings fill

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
