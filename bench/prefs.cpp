// Stored preference writes per second, flushing every 100 writes as the game's
// save points do.
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Times alternating integer and string preference writes against a store opened in a fresh
// temporary folder, which is closed and deleted once the loop ends.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hotel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void BM_PrefsWritesFlushEvery100(benchmark::State& state) {
    const std::filesystem::path folder = MakeFolder();
    Engine::PlayerPrefs::Open(folder);
    std::int64_t writes = 0;
    for (auto _ : state) {
        // Slot and write count share parity, so the keys settle at 500 integers and 500 strings:
        // write 1002 overwrites Cash2, and write 1003 overwrites Key_Activity_3.
        const int slot = static_cast<int>(writes % 1000);
        if (writes % 2 == 0) {
            Engine::PlayerPrefs::SetInt("Cash" + std::to_string(slot), static_cast<int>(writes));
        } else {
            Engine::PlayerPrefs::SetString("Key_Activity_" + std::to_string(slot),
                                           "value " + std::to_string(writes));
        }
        // The flush is inside the timed loop, so writes/s includes its cost.
        if (++writes % 100 == 0) Engine::PlayerPrefs::Save();
    }
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
    state.counters["writes/s"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsWritesFlushEvery100)->UseRealTime();

} // namespace
