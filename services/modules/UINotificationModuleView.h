#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/ComponentPoolFactory.h"

namespace Game::Level::Interface {

// The notices module's view on the start scene's game object: the pool of notices.
class UINotificationModuleView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> UINotification;
};

} // namespace Game::Level::Interface
