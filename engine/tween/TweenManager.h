#pragma once

#include "engine/tween/CatmullRomPathCache.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenPtr.h"

#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// Owns every running top-level tween and advances them once per frame, each on
// scaled or unscaled frame time as it asks. Tweens created while the manager is
// updating join the next frame; killed and completed (auto-kill) tweens are
// dropped after the pass, so callbacks may create and kill tweens freely.
// Its tweens live in its own pool; handles on them must not outlive it.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the frame loop advances; the Tweens shortcuts create tweens here. It lives
    // as long as the process, so a handle asked during the program's exit still reads its pool.
    static TweenManager& Main();

    // A new tween in this manager's pool, not running yet (Add starts it).
    template <class T, class... Args>
    requires std::derived_from<T, Tween>
    TweenPtr<T> Make(Args&&... args) {
        return TweenPtr<T>(pool_.New<T>(std::forward<Args>(args)...));
    }
    // Starts a tween made here; it runs from the next step.
    TweenHandle Add(TweenPtr<> tween);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every top-level tween that animates the target (sequences that hold a
    // tween of it included). Returns how many were killed.
    int KillTarget(std::uintptr_t key, bool complete = false);
    void KillAll();
    // Tweens still owned (running, paused, or complete but kept with auto-kill off).
    std::size_t Count() const;

    // Measured curves shared by the path tweens made here.
    CatmullRomPathCache& Paths() { return paths_; }
    const TweenPool& Pool() const { return pool_; }

private:
    void DropFinished();

    TweenPool pool_; // first: outlives every tween below
    CatmullRomPathCache paths_;
    std::vector<TweenPtr<>> tweens_;
    std::vector<TweenPtr<>> added_;
    bool updating_ = false;
};

} // namespace Engine
