#pragma once

namespace Game::Developer {

// Registers the developer panel's view, the frame-rate overlay and the test-scene behaviours
// with the engine's component registry, so scene files can hold them.
void RegisterDeveloperComponents();

} // namespace Game::Developer
