/*
 * Gives the rest of the level one place to look up a goods pool by its kind. The pools come in as
 * separate registered fields; Awake gathers them into InventoryMap and finds the views among the
 * child objects, and PoolOf then searches that map. Until Awake has run the map is empty and
 * PoolOf returns null for every kind. A new kind of good needs a field in the header, an entry in
 * the map and a line in Register.
 */
#include "places/utility/UtilityModuleView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/ComponentPoolFactory.h"
#include "characters/courier/RunBrotherView.h"
#include "places/common/LoaderView.h"
#include "places/utility/UtilityView.h"

namespace Game::Modules::Utility {

using Config::InventoryType;

void UtilityModuleView::Awake() {
    const std::vector<Engine::Ref<Level::UtilityView>> storerooms =
        gameObject().GetComponentsInChildren<Level::UtilityView>();
    // With several matches the first one found is used; with none the reference stays null, so
    // readers of UtilityView must allow for a level without a storeroom.
    UtilityView = storerooms.empty() ? nullptr : storerooms.front();
    LoaderViews = gameObject().GetComponentsInChildren<Level::LoaderView>();
    const std::vector<Engine::Ref<Level::RunBrotherView>> couriers =
        gameObject().GetComponentsInChildren<Level::RunBrotherView>();
    RunBrotherView = couriers.empty() ? nullptr : couriers.front();
    // The pairs copy the pool references as they stand at this moment. A pool field assigned after
    // Awake would not be seen by PoolOf, which reads the map and never the fields.
    InventoryMap = {
        {InventoryType::Booze, BoozePool},       {InventoryType::Bucket, BucketPool},
        {InventoryType::Fan, FanPool},           {InventoryType::Canteen1, Canteen1Pool},
        {InventoryType::Canteen2, Canteen2Pool}, {InventoryType::MilkTea, MilkTeaPool},
        {InventoryType::Saddle, SaddlePool},     {InventoryType::HotWater, HotWaterPool},
        {InventoryType::MaTouQin, MaTouQinPool}, {InventoryType::Quilt, QuiltPool},
        {InventoryType::Chess, ChessPool},       {InventoryType::Elixir, ElixirPool},
        {InventoryType::Wood, WoodPool},         {InventoryType::HYDXG, HYDXGPool},
        {InventoryType::JZHHD, JZHHDPool},       {InventoryType::MiJi, MiJiPool},
        {InventoryType::SSZHW, SSZHWPool},       {InventoryType::YCW, YCWPool},
    };
}

UI::Pool::ComponentPoolFactory* UtilityModuleView::PoolOf(InventoryType type) const {
    // A linear search, first match wins. Null comes back in two cases: the kind has no entry, as
    // with CowMeat, or its entry holds an empty pool reference.
    for (const auto& [good, pool] : InventoryMap)
        if (good == type) return pool.Get();
    return nullptr;
}

void UtilityModuleView::Register() {
    // The strings are the keys the fields are registered under, so renaming one breaks whatever
    // refers to it by that key. The views and InventoryMap are not registered, since Awake fills
    // them.
    Engine::ComponentRegistry::Register<UtilityModuleView>("UtilityModuleView")
        .Field("BoozePool", &UtilityModuleView::BoozePool)
        .Field("BucketPool", &UtilityModuleView::BucketPool)
        .Field("FanPool", &UtilityModuleView::FanPool)
        .Field("Canteen1Pool", &UtilityModuleView::Canteen1Pool)
        .Field("Canteen2Pool", &UtilityModuleView::Canteen2Pool)
        .Field("MilkTeaPool", &UtilityModuleView::MilkTeaPool)
        .Field("SaddlePool", &UtilityModuleView::SaddlePool)
        .Field("HotWaterPool", &UtilityModuleView::HotWaterPool)
        .Field("MaTouQinPool", &UtilityModuleView::MaTouQinPool)
        .Field("QuiltPool", &UtilityModuleView::QuiltPool)
        .Field("ChessPool", &UtilityModuleView::ChessPool)
        .Field("ElixirPool", &UtilityModuleView::ElixirPool)
        .Field("WoodPool", &UtilityModuleView::WoodPool)
        .Field("HYDXGPool", &UtilityModuleView::HYDXGPool)
        .Field("JZHHDPool", &UtilityModuleView::JZHHDPool)
        .Field("MiJiPool", &UtilityModuleView::MiJiPool)
        .Field("SSZHWPool", &UtilityModuleView::SSZHWPool)
        .Field("YCWPool", &UtilityModuleView::YCWPool);
}

} // namespace Game::Modules::Utility
