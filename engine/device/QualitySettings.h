#pragma once

namespace Engine {

// Rendering quality switches, recorded only headless. vSyncCount 0 lets the target
// frame rate apply.
struct QualitySettings {
    static inline int vSyncCount = 1;
};

} // namespace Engine
