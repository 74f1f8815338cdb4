#pragma once

#include "places/common/EntityView.h"

namespace Game::Level {

// A view with a world HUD over it (scene field "_hudView", read as HudView).
class EntityWithHudView : public EntityView {};

} // namespace Game::Level
