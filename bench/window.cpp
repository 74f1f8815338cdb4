// Drawing hotel 1 in a 720x1280 window with 100 characters and an interface over it, in SDL's
// software renderer (the virtual display when there is one, else the offscreen driver), beside
// the game update of the same frame. Goal: drawing under 8 ms per frame (median).
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/GamePainter.h"
#include "engine/render/RenderWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

// Five benchmarks share one scene that Hotel() builds on its first call: a game run up to play,
// with a floor, a ten by ten grid of walkers and a layer of labelled images added. One times a
// whole painted and presented frame, two time the scene and the interface apart, one times
// clearing and presenting, and the last times a game step without drawing. The scene is not
// rebuilt between them, so each starts from the state the earlier ones left.
constexpr int kCharacters = 100;

// A walker as the characters' renderers will draw one: a body, a head and a carried crate.
void AddCharacter(int index) {
    // Ten walkers to a row, 1.2 apart, starting at -6. Index 37 stands at x = 7 * 1.2 - 6 = 2.4
    // and z = 3 * 1.2 - 6 = -2.4; the integer division must come before the cast, or the rows
    // would slant.
    Engine::Ref<Engine::GameObject> body = Engine::GameObject::Create("Character");
    body->transform().SetPosition({static_cast<float>(index % 10) * 1.2f - 6.0f, 0.0f,
                                   static_cast<float>(index / 10) * 1.2f - 6.0f});
    // Each part is an object with its own renderer, so 100 walkers add 300 renderers to the scene.
    auto shape = [&](Engine::PrimitiveShape kind, Engine::Vector3 size, Engine::Vector3 center, Engine::Color color) {
        Engine::Ref<Engine::GameObject> part = Engine::GameObject::Create("Part");
        part->transform().SetParent(&body->transform(), false);
        Engine::Ref<Engine::MeshRenderer> renderer = part->AddComponent<Engine::MeshRenderer>();
        renderer->shape = kind;
        renderer->size = size;
        renderer->center = center;
        renderer->color = color;
    };
    // The body's center is half its height, which puts its foot at y = 0, on the level of the
    // walker's own position.
    shape(Engine::PrimitiveShape::Capsule, {0.5f, 1.4f, 0.5f}, {0, 0.7f, 0}, {0.2f, 0.4f, 0.8f, 1});
    shape(Engine::PrimitiveShape::Capsule, {0.35f, 0.35f, 0.35f}, {0, 1.6f, 0}, {0.95f, 0.8f, 0.65f, 1});
    shape(Engine::PrimitiveShape::Box, {0.4f, 0.3f, 0.3f}, {0, 1.0f, 0.35f}, {0.6f, 0.4f, 0.2f, 1});
}

// A main interface's weight: a top bar of counters, a column of side buttons with labels and a
// bottom row, each an image with a text.
void AddInterface() {
    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Hud");
    root->AddComponent<Engine::Canvas>()->sortingOrder = 10;
    // Equal anchors pin the item to one point, so sizeDelta is its whole size. The label does the
    // opposite: anchors from 0 to 1 with a zero sizeDelta stretch it over its item.
    auto element = [&](Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size, const std::string& label) {
        Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
        item->transform().SetParent(&root->transform(), false);
        Engine::Ref<Engine::RectTransform> rect = item->AddComponent<Engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = anchor;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        // The 17 labels all differ, so each image asks for a sprite name of its own.
        item->AddComponent<Engine::Image>()->sprite = "UI/Hud/" + label;
        Engine::Ref<Engine::GameObject> text = Engine::GameObject::Create("Label");
        text->transform().SetParent(&item->transform(), false);
        Engine::Ref<Engine::RectTransform> textRect = text->AddComponent<Engine::RectTransform>();
        textRect->anchorMin = {0, 0};
        textRect->anchorMax = {1, 1};
        textRect->sizeDelta = {0, 0};
        text->AddComponent<Engine::Text>()->text = label;
    };
    // The anchors sit in the middle of each quarter of the width: 0.125, 0.375, 0.625 and 0.875.
    for (int i = 0; i < 4; ++i) element({0.125f + 0.25f * i, 1.0f}, {0, -60}, {240, 80}, "现金" + std::to_string(1000 * i));
    // A step of 140 with items 120 high leaves a gap of 20 between the buttons.
    for (int i = 0; i < 8; ++i) element({1.0f, 0.8f}, {-70, -140.0f * i}, {120, 120}, "按钮" + std::to_string(i));
    for (int i = 0; i < 5; ++i) element({0.1f + 0.2f * i, 0.0f}, {0, 90}, {180, 140}, "设置" + std::to_string(i));
}

// The shared scene, with the window and painter that show it. The members' order matters: launch
// takes data's path in its constructor, so data must be declared first, and painter refers to
// window, so it comes after it and would be destroyed before it.
struct HotelInWindow {
    HotelInWindow() : launch(data.path(), {}) {
        launch.RunUntil([&] { return launch.Playing(); });
        Engine::Ref<Engine::GameObject> floor = Engine::GameObject::Create("Floor");
        Engine::Ref<Engine::MeshRenderer> ground = floor->AddComponent<Engine::MeshRenderer>();
        ground->size = {30, 0.2f, 30};
        ground->color = {0.75f, 0.6f, 0.45f, 1};
        for (int i = 0; i < kCharacters; ++i) AddCharacter(i);
        AddInterface();
        Engine::Render::WindowSettings settings;
        settings.software = true;
        // With vsync on, Present could wait for the display's refresh and the benchmark would time
        // that wait.
        settings.vsync = false;
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as no display, just like an unset one.
        settings.offscreen = display == nullptr || *display == '\0';
        std::string error;
        window = Engine::Render::RenderWindow::Open(settings, error);
        // If the window did not open, painter stays null too, which BM_DrawFrame turns into a
        // skipped run.
        if (window) painter = std::make_unique<Engine::Render::GamePainter>(*window);
    }

    TestSupport::TempDataFolder data;
    TestSupport::GameLaunch launch;
    std::unique_ptr<Engine::Render::RenderWindow> window;
    std::unique_ptr<Engine::Render::GamePainter> painter;
};

// The library calls a benchmark function several times, to find the iteration count and for the
// repetitions; the static keeps the costly setup to a single run. The log is silenced before the
// game is built, so neither its start nor the later frames spend time on output. Callers fetch the
// hotel before their timed loop.
HotelInWindow& Hotel() {
    static HotelInWindow* hotel = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return new HotelInWindow(); // kept to the end of the program: the window outlives the runs
    }();
    return *hotel;
}

void BM_DrawFrame(benchmark::State& state) {
    HotelInWindow& hotel = Hotel();
    if (!hotel.painter || !hotel.launch.Playing()) {
        state.SkipWithError("no window or no hotel");
        return;
    }
    for (auto _ : state) {
        hotel.painter->Paint();
        hotel.window->Present();
    }
    // Read once after the loop and set as a plain counter, so it is not divided by time or
    // iterations.
    state.counters["triangles"] = hotel.painter->trianglesDrawn();
    Bench::ShowGoal(state, 8, "ms");
}
// Of the five repetitions only the aggregates are printed; the median among them is the figure to
// hold against the goal.
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The parts of a frame apart: the scene's triangles, the interface, showing the picture.
void BM_DrawSceneOnly(benchmark::State& state) {
    HotelInWindow& hotel = Hotel();
    // A painter of its own on the window's renderer, so the scene is drawn without the interface.
    // Nothing is cleared or presented here; each pass draws over the last.
    Engine::Render::ScenePainter scene(hotel.window->renderer());
    Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    for (auto _ : state) {
        scene.Draw(*camera, hotel.window->mapping());
        SDL_RenderFlush(hotel.window->renderer()); // SDL batches until asked: draw now
    }
}
BENCHMARK(BM_DrawSceneOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawInterfaceOnly(benchmark::State& state) {
    HotelInWindow& hotel = Hotel();
    Engine::Render::UiPainter ui(hotel.window->renderer());
    for (auto _ : state) {
        ui.Draw(hotel.window->mapping());
        // Without the flush an iteration would only queue draw commands, and their cost would fall
        // outside it or into a later one.
        SDL_RenderFlush(hotel.window->renderer());
    }
}
BENCHMARK(BM_DrawInterfaceOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The fixed cost of a frame with nothing drawn in it, to set against the scene and interface
// times.
void BM_ClearAndPresent(benchmark::State& state) {
    HotelInWindow& hotel = Hotel();
    for (auto _ : state) {
        hotel.window->Clear({0, 0, 0, 1});
        hotel.window->Present();
    }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameUpdate(benchmark::State& state) {
    HotelInWindow& hotel = Hotel();
    // A fixed step moves the game on by the same time in each iteration, however long the
    // iteration takes. The game keeps advancing, so later iterations measure a later state of the
    // level.
    for (auto _ : state) hotel.launch.world.RunFrame(TestSupport::kFrameStep);
}
BENCHMARK(BM_GameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
