#pragma once

namespace Game::Level::Interface {

// Registers the interface's scene components (level notices, flying sprites, the top
// resource bar) for scene and template files. Call once before the start scene is read;
// calling again changes nothing.
void RegisterInterfaceComponents();

} // namespace Game::Level::Interface
