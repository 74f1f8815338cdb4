#pragma once

#include <utility>
#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI::Pool {
class ComponentPoolFactory;
}
namespace Game::Level {
class LoaderView;
class RunBrotherView;
class UtilityView;
} // namespace Game::Level

namespace Game::Modules::Utility {

// On the hotel scene's level object: one pool per kind of good (only its first template, the
// good's model, is used), and the storeroom and loader views below the level, found when it
// wakes, with the courier's. CowMeat and SheepSoup have no pool: no good of those kinds can be made.
class UtilityModuleView : public Engine::MonoBehaviour {
public:
    using Pool = Engine::Ref<UI::Pool::ComponentPoolFactory>;

    Pool BoozePool, BucketPool, FanPool, Canteen1Pool, Canteen2Pool, MilkTeaPool, SaddlePool, HotWaterPool,
        MaTouQinPool, QuiltPool, ChessPool, ElixirPool, WoodPool, HYDXGPool, JZHHDPool, MiJiPool, SSZHWPool,
        YCWPool;

    Engine::Ref<Level::UtilityView> UtilityView;
    std::vector<Engine::Ref<Level::LoaderView>> LoaderViews;
    Engine::Ref<Level::RunBrotherView> RunBrotherView; // the courier's (may be missing)
    // Good -> its pool, in the order above.
    std::vector<std::pair<Config::InventoryType, Pool>> InventoryMap;

    void Awake() override;
    // The pool of a good; null for a kind without one.
    UI::Pool::ComponentPoolFactory* PoolOf(Config::InventoryType type) const;

    static void Register();
};

} // namespace Game::Modules::Utility
