// The UI's per-frame cost: a raycast through a window stack of many widgets, and one frame of the
// event system with a finger down.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;

// Ten windows of 100 buttons each (each button with an image and a label child).
Ref<GameObject> BuildWindows(int windows, int buttonsPerWindow) {
    Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<RectTransform> root = canvas->AddComponent<RectTransform>();
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->sizeDelta = {0, 0};
    for (int w = 0; w < windows; ++w) {
        Ref<GameObject> window = GameObject::Create("Window" + std::to_string(w));
        window->transform().SetParent(&canvas->transform(), false);
        Ref<RectTransform> panel = window->AddComponent<RectTransform>();
        panel->sizeDelta = {1000, 1800};
        for (int b = 0; b < buttonsPerWindow; ++b) {
            Ref<GameObject> button = GameObject::Create("Button");
            button->transform().SetParent(&window->transform(), false);
            Ref<RectTransform> rect = button->AddComponent<RectTransform>();
            rect->anchoredPosition = {static_cast<float>((b % 10) * 90 - 400),
                                      static_cast<float>((b / 10) * 150 - 700)};
            rect->sizeDelta = {80, 120};
            button->AddComponent<Image>();
            button->AddComponent<Button>();
        }
    }
    return canvas;
}

void BM_RaycastThroughWindows(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildWindows(static_cast<int>(state.range(0)), 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::RaycastTopmost({540, 960}));
    state.counters["widgets"] = static_cast<double>(state.range(0) * 100);
}
BENCHMARK(BM_RaycastThroughWindows)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// A finger that presses on one frame and lifts on the next, at one place, for ever.
class TappingFinger : public InputSource {
public:
    explicit TappingFinger(Vector2 at) : at_(at) {}
    void Poll(double, InputFrame& frame) override {
        if (frame.Find(0) == nullptr) {
            frame.Press(0, at_);
        } else {
            frame.Release(0, at_);
        }
    }

private:
    Vector2 at_;
};

// Two event-system frames per iteration: a press (raycast, handlers found, pointer down) and a
// lift (pointer up, click) on a button under ten windows of 100 buttons.
void BM_EventSystemFrameWithAFingerDown(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildWindows(10, 100);
    Ref<EventSystem> system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Input::SetSource(std::make_unique<TappingFinger>(Vector2{540, 960}));
    for (auto _ : state) {
        ++Time::frameCount;
        system->Process(); // press
        ++Time::frameCount;
        system->Process(); // lift and click
    }
    state.SetItemsProcessed(state.iterations() * 2);
    Input::Reset();
}
BENCHMARK(BM_EventSystemFrameWithAFingerDown)->Unit(benchmark::kMicrosecond);

} // namespace
