#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/FrontEnd.h"

namespace Hotel {

// Runs the game: loads the start scene and runs frames, printing a status line once per game
// second (or, for simulate, only the checksum of the stored preferences at the end). Without a
// front end, or with one that is not real time, frames run at a fixed step on the engine's
// virtual clock; a window front end runs them on the real clock and draws each one.
class HeadlessDriver {
public:
    explicit HeadlessDriver(CommandLine options, FrontEnd* frontEnd = nullptr)
        : options_(std::move(options)), frontEnd_(frontEnd) {}
    // The process exit code.
    int Run();

    // $XDG_DATA_HOME/hotel, else $HOME/.local/share/hotel; empty when neither is set.
    static std::optional<std::filesystem::path> DefaultDataDir();

private:
    std::optional<long> FrameBudget() const;

    CommandLine options_;
    FrontEnd* frontEnd_; // not owned; may be null
};

} // namespace Hotel
