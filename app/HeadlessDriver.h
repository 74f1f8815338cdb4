#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace Hotel {

// Runs the game without a window: loads the start scene and runs frames at a fixed
// step on the engine's virtual clock, printing a status line once per game second
// (or, for simulate, only the checksum of the stored preferences at the end).
class HeadlessDriver {
public:
    explicit HeadlessDriver(CommandLine options) : options_(std::move(options)) {}
    // The process exit code.
    int Run();

    // $XDG_DATA_HOME/hotel, else $HOME/.local/share/hotel; empty when neither is set.
    static std::optional<std::filesystem::path> DefaultDataDir();

private:
    std::optional<long> FrameBudget() const;

    CommandLine options_;
};

} // namespace Hotel
