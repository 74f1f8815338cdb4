#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Rect.h"

namespace Game::Developer {

// The frame-rate overlay: in test mode it measures the frames per second every `frequency`
// seconds and draws the rate in a small window (green from 30, yellow from 10, red below);
// outside test mode its object switches itself off for good at start.
class HUDFPS : public Engine::GuiBehaviour {
public:
    static constexpr Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

    Engine::Rect startRect{10.0f, 10.0f, 150.0f, 60.0f};
    bool updateColor = true;
    bool allowDrag = false;
    float frequency = 0.5f;
    int nbDecimal = 1;
    Engine::Color color = Engine::Color::white();
    std::string sFPS;

    struct Reading {
        std::string text;
        Engine::Color color;
    };
    // A measured rate as the overlay shows it: fixed-point with nbDecimal decimals (0 to 10).
    static Reading Read(double rate, int nbDecimal);

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    Engine::Coroutine Measure();

    double lastInterval = 0.0;
    int frames = 0;
    std::optional<Engine::GuiStyle> style;
};

} // namespace Game::Developer
