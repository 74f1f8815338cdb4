#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Injection {
class Context;
}
namespace Game::Level {
class EntityController;
}

namespace Game::Level::Venue {

// Builds a bought venue's stalls, seats or tables from its list of their views: the first
// `boughtWithVenue` come bought with it, the others follow their own offer rules. A view
// lacking its row is reported and skipped (the venue runs without that place). Each place is
// owned by `owned` and listed in the game manager's `registry` and `entities`.
template <class Place, class View>
void BuildVenuePlaces(const std::vector<Engine::Ref<View>>& views, std::size_t boughtWithVenue,
                      const Injection::Context& context, std::vector<std::unique_ptr<Place>>& owned,
                      std::vector<Place*>& registry, std::vector<EntityController*>& entities) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        std::unique_ptr<Place> place;
        try {
            place = std::make_unique<Place>(views[i], context, i < boughtWithVenue);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            continue;
        }
        registry.push_back(place.get());
        entities.push_back(place.get());
        owned.push_back(std::move(place));
    }
}

} // namespace Game::Level::Venue
