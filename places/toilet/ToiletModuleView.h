#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Level {
class ToiletView;
}

namespace Game::Level::Toilet {

// On the hotel scene's level object: the toilet views below it, collected when it wakes from
// the active objects in hierarchy order.
class ToiletModuleView : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<ToiletView>> ToiletViews;

    void Awake() override;
    static void Register();
};

} // namespace Game::Level::Toilet
