#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemType.h"

namespace Game::Level {

// Base of the pad views laid out in a hotel scene: where a pad stands and its kind.
// The pad-view code extends it with the fill bar, the marker and the kinds of view.
class ItemView : public Engine::MonoBehaviour {
public:
    ItemType Type = ItemType::None;
    // The pad's point in the world (the view's position).
    Engine::Vector3 Position() const;
};

} // namespace Game::Level
