/*
 * Finishes a load or unload exactly once and tells those who wait.
 */
#include "engine/scene/AsyncOperation.h"

#include <utility>

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (isDone_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool succeeded) {
    if (isDone_) return;
    isDone_ = true;
    succeeded_ = succeeded;
    progress_ = 1.0f;
    // Emptied before the calls, so a callback may register another, which runs at once without
    // touching the list being walked.
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
    callbacks.swap(completed_);
    for (auto& callback : callbacks)
        callback(*this);
}

} // namespace Engine
