/*
 * Makes the joystick loadable from scene data by binding its name and four fields; touch state
 * such as inputVector is not bound and starts from the class defaults.
 */
#include "characters/player/PlayerComponents.h"

#include "characters/player/Joystick.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterPlayerComponents() {
    Engine::ComponentRegistry::Register<::Joystick>("Joystick")
        .Field("joystickBackground", &::Joystick::joystickBackground)
        .Field("joystickHandle", &::Joystick::joystickHandle)
        .Field("handleRange", &::Joystick::handleRange)
        .Field("_showJoystick", &::Joystick::_showJoystick);
}

} // namespace Game::Level
