#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::Developer {

// Behaviours of the developers' own test scenes; nothing in the game places them.

// Four buttons walking the guide mask: 1 outlines 2 with a rectangle, 2 outlines 3, 3 outlines 4
// with a circle, 4 closes the mask. Each press logs its number.
class Test : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Button> button1;
    Engine::Ref<Engine::Button> button2;
    Engine::Ref<Engine::Button> button3;
    Engine::Ref<Engine::Button> button4;

    void Start() override;

private:
    void OnButton1();
    void OnButton2();
    void OnButton3();
    void OnButton4();
};

// Keys against the event bus: Space listens to "test", A stops listening, keypad Enter raises
// "test" with "123".
class TestController : public Engine::MonoBehaviour {
public:
    static constexpr const char* EventName = "test";

    void Update() override;
    void OnDestroy() override;

private:
    int _subscriptions = 0; // each Space subscribes once more
};

// Logs the device's class at start: "High-end device" (an Intel processor), "Mid-range device"
// (2048 MB of graphics memory or more), else "Low-end device".
class HardwareDetection : public Engine::MonoBehaviour {
public:
    static const char* Classify(const std::string& processorType, int graphicsMemoryMB);
    void Start() override;
};

} // namespace Game::Developer
