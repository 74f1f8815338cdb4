#pragma once

#include "framework/core/ComponentPoolFactory.h"

namespace Game::Level {

// The cash module's scene view on the level object: the pool of pack views (CashView)
// made from the coin template.
class CashModuleView : public UI::Pool::ComponentPoolFactory {};

} // namespace Game::Level
