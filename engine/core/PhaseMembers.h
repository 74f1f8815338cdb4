#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

// The enabled components an engine system steps once per frame (navigation agents,
// animators), in the order they were enabled, with the one frame hook that steps them.
// The hook is added to the current world with the first member and removed with the last.
template <class T> class PhaseMembers {
public:
    PhaseMembers(FramePhase phase, void (*stepAll)()) : phase_(phase), stepAll_(stepAll) {}

    void Add(T* member) {
        if (hookId_ == 0) {
            world_ = &World::Require();
            hookId_ = world_->AddPhaseHook(phase_, stepAll_);
        }
        members_.push_back(member);
    }

    void Remove(T* member) {
        std::erase(members_, member);
        if (members_.empty() && hookId_ != 0) {
            world_->RemovePhaseHook(hookId_);
            hookId_ = 0;
            world_ = nullptr;
        }
    }

    // Stepping must not enable or disable members.
    const std::vector<T*>& members() const { return members_; }

private:
    FramePhase phase_;
    void (*stepAll_)();
    std::vector<T*> members_;
    World* world_ = nullptr;
    int hookId_ = 0;
};

} // namespace Engine
