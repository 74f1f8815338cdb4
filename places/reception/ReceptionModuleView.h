#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/ComponentPoolFactory.h"

namespace Game::Level {
class ReceptionView;
}

namespace Game::Level::Reception {

// On the hotel scene's level object: the reception's place view and the pools of guest and
// receptionist figures.
class ReceptionModuleView : public Engine::MonoBehaviour {
public:
    Engine::Ref<::Game::Level::ReceptionView> ReceptionView;
    Engine::Ref<UI::Pool::ComponentPoolFactory> Customers;
    Engine::Ref<UI::Pool::ComponentPoolFactory> Receptionist;

    // Names the view and its fields for scene files.
    static void Register();
};

} // namespace Game::Level::Reception
