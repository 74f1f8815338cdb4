#include "data/model/KnapsackDefaultItem.h"

#include <exception>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Game::Config {

KnapsackDefaultItem KnapsackDefaultItem::Load() {
    KnapsackDefaultItem defaults;
    const auto json = Engine::Resources::LoadJson(ResourcePath);
    if (!json) {
        Engine::Log::Error("KnapsackDefaultItem: the resource is missing or unreadable");
        return defaults;
    }
    try {
        Engine::JsonRecord::FromJson(*json, defaults);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("KnapsackDefaultItem: ") + error.what());
        return {};
    }
    return defaults;
}

} // namespace Game::Config
