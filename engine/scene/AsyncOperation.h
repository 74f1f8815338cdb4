#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Progress of a scene load or unload that completes over later frames. Shared between
// the scene manager and whoever waits (a flag polled per frame, or completion callbacks).
class AsyncOperation {
public:
    bool isDone() const { return isDone_; }
    // 0 .. 0.9 while loading, held at 0.9 while activation is not allowed, 1 when done.
    float progress() const { return progress_; }
    // False holds a loaded scene back from activation (its objects stay inactive).
    bool allowSceneActivation = true;
    // False when the operation could not do what it was asked (the reason is logged).
    bool succeeded() const { return succeeded_; }

    // Runs once when the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // The scene manager's side.
    void SetProgress(float value) { progress_ = value; }
    void Complete(bool succeeded);

private:
    bool isDone_ = false;
    bool succeeded_ = true;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

} // namespace Engine
