#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"

namespace FuzzSupport {

// A folder of its own under the system temp folder for one fuzz run, removed at its end. Making
// one also quiets the engine log: hostile inputs are logged at every try.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("hotel-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace FuzzSupport
