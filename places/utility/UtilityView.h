#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityView.h"
#include "places/common/ItemUtilityView.h"

namespace Game::Level {

// The storeroom's scene view: its shelves (one good each), its discard points, the meshes shown
// once it is open and the wall pieces shown while it is closed.
class UtilityView : public EntityView {
public:
    int _cameraAngleSign = 0;
    Engine::Ref<Engine::GameObject> _meshesHolder;
    Engine::Ref<Engine::GameObject> _wallsHiddenStateHolder;
    std::vector<Engine::Ref<ItemUtilityView>> _items;
    std::vector<Engine::Ref<ItemUtilityView>> _itemsNone;

    void Awake() override;

    int CameraAngleSign() const { return _cameraAngleSign; }
    Engine::Ref<Engine::GameObject> MeshesHolder() const { return _meshesHolder; }
    const std::vector<Engine::Ref<ItemUtilityView>>& Items() const { return _items; }
    const std::vector<Engine::Ref<ItemUtilityView>>& ItemsNone() const { return _itemsNone; }
    const std::vector<Engine::Ref<ConstructionItemView>>& WallsHiddenState() const { return _wallsHiddenState; }

    void HideWallsHiddenState();
    void UpdateWallsHiddenState(int level);
    // 0.7 s later, unless guide step 5 is done by then, the guide's path line runs from the
    // player to the shelf of Booze.
    void DrawPath();
    static constexpr float DrawPathDelaySeconds = 0.7f;

    static void Register();

private:
    Engine::Coroutine DrawPathAfterDelay();

    std::vector<Engine::Ref<ConstructionItemView>> _wallsHiddenState;
};

} // namespace Game::Level
