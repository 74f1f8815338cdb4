#pragma once

#include "engine/tween/CatmullRomPathCache.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Owns every running top-level tween and advances them once per frame, each on
// scaled or unscaled frame time as it asks. Tweens created while the manager is
// updating join the next frame; killed and completed (auto-kill) tweens are
// dropped after the pass, so callbacks may create and kill tweens freely.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the frame loop advances; the Tweens shortcuts create tweens here.
    static TweenManager& Main();

    std::weak_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every top-level tween that animates the target (sequences that hold a
    // tween of it included). Returns how many were killed.
    int KillTarget(std::uintptr_t key, bool complete = false);
    void KillAll();
    // Tweens still owned (running, paused, or complete but kept with auto-kill off).
    std::size_t Count() const;

    // Measured curves shared by the path tweens made here.
    CatmullRomPathCache& Paths() { return paths_; }

private:
    void DropFinished();

    CatmullRomPathCache paths_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
    bool updating_ = false;
};

} // namespace Engine
