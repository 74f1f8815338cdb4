#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

// Puts the goal beside the figure in the benchmark's row, as a counter named after the row's
// time unit ("goal_us=100"), so a run reads as figure against goal without the file open.
inline void ShowGoal(benchmark::State& state, double goal, const std::string& unit) {
    state.counters["goal_" + unit] = goal;
}

} // namespace Bench
