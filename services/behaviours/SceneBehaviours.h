#pragma once

namespace Game::Behaviours {

// Registers the small scene and interface behaviours (spinning, bobbing, drifting, flickering,
// fading, pulsing, sounds that follow the switch, per-hotel pictures, button presses, facing
// markers) for scene and template files. Safe to call more than once.
void RegisterSceneBehaviours();

} // namespace Game::Behaviours
