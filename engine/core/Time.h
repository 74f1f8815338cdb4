#pragma once

namespace Engine {

// Frame timing as the game reads it. The frame loop (engine/core/World) is the
// only writer; everything else reads.
struct Time {
    static inline float deltaTime = 0.0f;               // scaled length of the current frame, seconds
    static inline float unscaledDeltaTime = 0.0f;       // unscaled length of the current frame
    static inline float time = 0.0f;                    // scaled seconds since start
    static inline float unscaledTime = 0.0f;            // unscaled seconds since start
    static inline float timeScale = 1.0f;               // >= 0
    static inline float fixedDeltaTime = 0.02f;         // the fixed step
    static inline float fixedTime = 0.0f;               // scaled time of the current fixed step
    static inline int frameCount = 0;                   // frames started so far
    static inline float maximumDeltaTime = 1.0f / 3.0f; // fixed steps catch up at most this much per frame
};

} // namespace Engine
