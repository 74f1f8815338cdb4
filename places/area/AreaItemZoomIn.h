#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "framework/ui/BaseHud.h"

namespace Game::Level {

// A group of an area's parts that rise together in the reveal animation.
struct ZoomMode {
    std::string Name;
    std::vector<Engine::Ref<Engine::Transform>> Area;
};

// On an area's view: calls the camera to the area's waiting rooms once the area is bought
// ("Event_AllCameraZoomIn" with the area number, _plot), and holds the rise animation of its
// parts (ZoomIng), which nothing plays yet.
class AreaItemZoomIn : public ::Game::UI::Hud::BaseHud {
public:
    static constexpr float difval = 0.5f;
    static constexpr float moveval = 3.0f;

    std::string _plot;
    std::vector<ZoomMode> _area;

    void ZoomIn();
    // Each group rises from moveval below its height over moveval seconds, group i starting at
    // i * difval; then the camera call is raised.
    void ZoomIng();

    void OnEnable() override {}
    void OnDisable() override {}

private:
    Engine::SequenceHandle _sequence;
};

} // namespace Game::Level
