#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

TweenManager& TweenManager::Main() {
    // Never destroyed: objects destroyed at exit may still ask their handles.
    static TweenManager& manager = *new TweenManager;
    return manager;
}

TweenManager::~TweenManager() {
    // The tweens go before the pool that holds them (a sequence drops its children).
    added_.clear();
    tweens_.clear();
}

TweenHandle TweenManager::Add(TweenPtr<> tween) {
    TweenHandle handle(tween.get());
    if (tween) (updating_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    // Index loop: the vector does not grow during the pass (additions wait in added_).
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.IsNested() || !tween.IsPlaying()) continue;
        try {
            tween.Advance(tween.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& error) {
            // A failing callback ends its own tween's step only; the other tweens run on.
            Log::Exception(std::string("Tween callback: ") + error.what());
        }
        if (tween.IsComplete() && tween.autoKill) tween.Kill();
    }
    updating_ = false;
    DropFinished();
    for (auto& tween : added_)
        tweens_.push_back(std::move(tween));
    added_.clear();
}

void TweenManager::DropFinished() {
    std::erase_if(tweens_, [](const TweenPtr<>& tween) {
        return tween->IsKilled() || tween->IsNested() || (tween->IsComplete() && tween->autoKill);
    });
}

int TweenManager::KillTarget(std::uintptr_t key, bool complete) {
    if (key == 0) return 0;
    int killed = 0;
    for (auto* list : {&tweens_, &added_}) {
        // Copy: completing a tween may run callbacks that add tweens.
        const std::vector<TweenPtr<>> snapshot = *list;
        for (const auto& tween : snapshot) {
            if (tween->IsKilled() || tween->IsNested() || !tween->Targets(key)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    if (!updating_) DropFinished();
    return killed;
}

void TweenManager::KillAll() {
    for (auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            tween->Kill();
    if (!updating_) {
        tweens_.clear();
        added_.clear();
    }
}

std::size_t TweenManager::Count() const {
    std::size_t count = added_.size();
    for (const auto& tween : tweens_)
        if (!tween->IsKilled() && !tween->IsNested()) ++count;
    return count;
}

} // namespace Engine
