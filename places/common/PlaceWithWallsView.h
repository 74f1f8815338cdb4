#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/PlaceView.h"

namespace Game::Level {

// A place with walls: the walls shown while it is not bought (hidden state) and those shown
// once it is (purchased state), each a set of level pieces collected from its holder when the
// view wakes, plus its outside wall and the camera yaw sign used while the player is inside.
class PlaceWithWallsView : public PlaceView {
public:
    int CameraAngleSign = 0;
    Engine::Ref<ConstructionItemView> OutsideWalls;
    Engine::Ref<Engine::GameObject> _wallsHiddenStateHolder;
    Engine::Ref<Engine::GameObject> _wallsPurchasedStateHolder;

    void Awake() override;

    void HideWallsHiddenState();
    void HideWallsPurchasedState();
    void UpdateWallsHiddenState(int level);
    void UpdateWallsPurchasedState(int level);

    const std::vector<Engine::Ref<ConstructionItemView>>& WallsHiddenState() const {
        return _wallsHiddenState;
    }
    const std::vector<Engine::Ref<ConstructionItemView>>& WallsPurchasedState() const {
        return _wallsPurchasedState;
    }

private:
    std::vector<Engine::Ref<ConstructionItemView>> _wallsHiddenState;
    std::vector<Engine::Ref<ConstructionItemView>> _wallsPurchasedState;
};

} // namespace Game::Level
