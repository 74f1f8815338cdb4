#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 1,000 tweens running at once, advanced one frame per iteration. Each is long
// enough never to finish during the run, so every frame does the same work.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
    auto& manager = Engine::TweenManager::Main();
    manager.KillAll();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* slot = &values[i];
        Engine::Tweens::To<float>([slot] { return *slot; }, [slot](const float& v) { *slot = v; }, 1.0f, 1e6f)
            .SetEase(i % 2 == 0 ? Engine::Ease::OutExpo : Engine::Ease::InOutQuad)
            .SetTarget({static_cast<std::uintptr_t>(i + 1), [] { return true; }});
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    manager.KillAll();
}
BENCHMARK(BM_ThousandTweensPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same load built as 250 sequences of four tweens each.
void BM_ThousandTweensInSequencesPerFrame(benchmark::State& state) {
    auto& manager = Engine::TweenManager::Main();
    manager.KillAll();
    std::vector<float> values(1000, 0.0f);
    for (int s = 0; s < 250; ++s) {
        auto sequence = Engine::Tweens::NewSequence();
        for (int k = 0; k < 4; ++k) {
            float* slot = &values[s * 4 + k];
            sequence.Join(Engine::Tweens::To<float>([slot] { return *slot; },
                                                    [slot](const float& v) { *slot = v; }, 1.0f, 1e6f)
                              .SetEase(Engine::Ease::OutBack));
        }
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    manager.KillAll();
}
BENCHMARK(BM_ThousandTweensInSequencesPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
