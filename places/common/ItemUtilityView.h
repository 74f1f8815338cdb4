#pragma once

#include "places/common/ItemView.h"

namespace Game::Level {

// A storeroom pad view (a shelf or a discard point); the storeroom code adds its parts.
class ItemUtilityView : public ItemView {};

} // namespace Game::Level
