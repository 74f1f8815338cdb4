#pragma once

#include <exception>
#include <string_view>

namespace Game {

// The game's log facade over the engine log. Info is silent in the game.
class Log {
public:
    static inline bool IsLogsEnabled = true; // nothing reads it

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error);
};

} // namespace Game
