#pragma once

#include "engine/core/Vector3.h"
#include "framework/core/BehaviourWithModel.h"
#include "places/common/ItemModel.h"
#include "places/common/ItemType.h"

namespace Game::Level {

// Base of the pad views laid out in a hotel scene: the pad's kind (stored in the scene), its
// position, and the pad's progress model, bound once by the place controller that builds
// the pad. Views that draw progress override OnModelChanged; here it draws nothing.
class ItemView : public ::Core::BehaviourWithModel<ItemModel> {
public:
    ItemType _type = ItemType::None;

    ItemType Type() const { return _type; }
    // The pad's point in the world (the view's position).
    Engine::Vector3 Position() const;

protected:
    void OnModelChanged(ItemModel* model) override {}
};

} // namespace Game::Level
