#pragma once

#include "engine/core/EnabledRegistry.h"
#include "engine/graphics/MeshRenderer.h"

namespace Engine {

// The renderers of one world that can be seen (enabled, on an active object): what the window
// draws.
using MeshRendererRegistry = EnabledRegistry<MeshRenderer>;

} // namespace Engine
