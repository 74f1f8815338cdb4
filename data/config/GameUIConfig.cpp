/*
 * Keeps one function-static asset and fills it from a JSON resource: Load fetches the JSON,
 * ReadFrom decodes it, and only a decode that finishes sets the flag that ends further attempts.
 */
#include "data/config/GameUIConfig.h"

#include <exception>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Game::Config {

GameUIConfig& GameUIConfig::Load() {
    static GameUIConfig asset;
    static bool loaded = false;
    if (loaded) return asset;
    const auto json = Engine::Resources::LoadJson(ResourcePath);
    if (!json) {
        Engine::Log::Error("GameUIConfig: the resource " + std::string(ResourcePath) +
                           " is missing or unreadable");
        return asset;
    }
    try {
        asset.ReadFrom(*json);
        loaded = true;
    } catch (const std::exception& error) {
        Engine::Log::Error("GameUIConfig: " + std::string(ResourcePath) + ": " + error.what());
    }
    return asset;
}

void GameUIConfig::ReadFrom(const Engine::JsonRecord::Value& json) {
    // Decoding into a temporary keeps the current lists whole when FromJson throws halfway.
    GameUIConfig read;
    Engine::JsonRecord::FromJson(json, read);
    GuideModeList = std::move(read.GuideModeList);
    Hotels = std::move(read.Hotels);
}

} // namespace Game::Config
