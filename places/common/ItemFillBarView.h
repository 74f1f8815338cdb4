#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "places/common/FillBarView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A pad view with a progress bar: the bar and its marker show while work is pending
// (Duration > 0), filled to Duration / DurationNominal, so the bar empties as the work is
// done and a delivery pad waiting for its goods shows a full bar. While the pad is on the game
// camera's picture the bar turns smoothly to face the main camera.
class ItemFillBarView : public ItemView {
public:
    // How fast the bar turns toward the camera (per second, as a slerp factor).
    static constexpr float TurnSpeed = 10.0f;

    Engine::Ref<FillBarView> _fillBar;
    Engine::Ref<Engine::Camera> cam;

    Engine::Ref<FillBarView> FillBar() const { return _fillBar; }
    void Update() override;

protected:
    void OnModelChanged(ItemModel* model) override;
};

} // namespace Game::Level
