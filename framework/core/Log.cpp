/*
 * Passes warnings, errors and exceptions on to the engine log, while Info drops its message.
 */
#include "framework/core/Log.h"

#include "engine/core/Log.h"

namespace Game {

void Log::Info(std::string_view) {}

void Log::Warning(std::string_view message) {
    Engine::Log::Warning(message);
}

void Log::Error(std::string_view message) {
    Engine::Log::Error(message);
}

void Log::Exception(const std::exception& error) {
    Engine::Log::Exception(error);
}

} // namespace Game
