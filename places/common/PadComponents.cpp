/*
 * Registers the pad views, the displays and the enums they use with the component registry, under
 * the string names that scene data uses. Small templates add the fields of each base view, and
 * each first calls the template of the level below it. A concrete view therefore calls one
 * template, the deepest that fits its base, and then adds only its own fields. The names are plain
 * strings beside the member pointers, so renaming a member does not rename its scene field.
 */
#include "places/common/PadComponents.h"

#include <string>
#include <utility>
#include <vector>

#include "data/config/AdsType.h"
#include "data/config/InventoryType.h"
#include "engine/scene/ComponentRegistry.h"
#include "places/common/CashPileView.h"
#include "places/common/FillBarView.h"
#include "places/common/ItemAdsBoxView.h"
#include "places/common/ItemBonfirePlaceView.h"
#include "places/common/ItemBonfireWoodView.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemHorseMewsView.h"
#include "places/common/ItemHorseSaddleView.h"
#include "places/common/ItemReusablePointsView.h"
#include "places/common/ItemToiletCabineView.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/RepastView.h"

namespace Game::Level {
namespace {

using Engine::ComponentRegistry;
using Engine::ComponentTypeBuilder;

// This table is kept in step with ItemType by hand: a new kind needs a line here, or its name is
// never registered.
constexpr std::pair<const char*, ItemType> kItemTypeNames[] = {
    {"None", ItemType::None},
    {"Clean", ItemType::Clean},
    {"CashPile", ItemType::CashPile},
    {"BuyUpdate", ItemType::BuyUpdate},
    {"ReceptionDesk", ItemType::ReceptionDesk},
    {"DropInventory", ItemType::DropInventory},
    {"ShowHud", ItemType::ShowHud},
    {"GetInventory", ItemType::GetInventory},
    {"Ads", ItemType::Ads},
    {"Bartender", ItemType::Bartender},
    {"Parking", ItemType::Parking},
    {"Elevator", ItemType::Elevator},
    {"HorseMews", ItemType::HorseMews},
    {"BonfirePlace", ItemType::BonfirePlace},
};

// Each enum gets its own list of name and value pairs, which is then moved into the registry. Item
// kinds come from the table above, goods and adverts from the member lists kept with their enums,
// and animations from counting through the values.
void RegisterEnums() {
    std::vector<std::pair<std::string, ItemType>> items;
    for (const auto& [name, value] : kItemTypeNames)
        items.emplace_back(name, value);
    ComponentRegistry::RegisterEnum<ItemType>(std::move(items));
    std::vector<std::pair<std::string, Config::InventoryType>> goods;
    // A good added to the member list is registered from here without a further change.
    for (const auto& member : Config::kInventoryTypeMembers)
        goods.emplace_back(std::string(member.name), member.value);
    ComponentRegistry::RegisterEnum<Config::InventoryType>(std::move(goods));
    std::vector<std::pair<std::string, Config::AdsType>> adverts;
    for (const auto& member : Config::kAdsTypeMembers)
        adverts.emplace_back(std::string(member.name), member.value);
    ComponentRegistry::RegisterEnum<Config::AdsType>(std::move(adverts));
    std::vector<std::pair<std::string, AnimationType>> animations;
    // The loop has no upper bound and stops at the first value without a name. Animation values
    // must therefore run from 0 without a gap: if 5 had no name, only 0 to 4 would be registered,
    // whatever came after.
    for (int value = 0;; ++value) {
        const auto type = static_cast<AnimationType>(value);
        const std::string_view name = AnimationName(type);
        if (name.empty()) break;
        // The name is copied into a string, so the list does not depend on the storage behind the
        // string view.
        animations.emplace_back(std::string(name), type);
    }
    ComponentRegistry::RegisterEnum<AnimationType>(std::move(animations));
}

// The scene fields of each level of the pad-view chain, for any view type T below it.
template <class T> void PadFields(ComponentTypeBuilder<T>& type) {
    // The member pointer belongs to ItemView while the builder is for T, so T has to derive from
    // ItemView.
    type.Field("_type", &ItemView::_type);
}
// Includes the pad fields, so a view calls this one alone; calling PadFields as well would add
// _type twice.
template <class T> void FillBarFields(ComponentTypeBuilder<T>& type) {
    PadFields(type);
    type.Field("_fillBar", &ItemFillBarView::_fillBar);
}
// Adds the two mesh sets on top of the fill bar; the reusable view itself, the bed and the bonfire
// seat start from here.
template <class T> void ReusableFields(ComponentTypeBuilder<T>& type) {
    FillBarFields(type);
    type.Field("_available", &ItemReusableView::_available).Field("_used", &ItemReusableView::_used);
}
// The full chain for a view below ItemAimView: kind, fill bar, mesh sets, then the good and the
// two points.
template <class T> void AimFields(ComponentTypeBuilder<T>& type) {
    ReusableFields(type);
    type.Field("_targetInventory", &ItemAimView::_targetInventory)
        .Field("_aimTransform", &ItemAimView::_aimTransform)
        .Field("_customerPosition", &ItemAimView::_customerPosition);
}
// Starts from the plain pad fields because ItemStockView derives directly from ItemView and has no
// fill bar. The list of stock pieces is left out here, since its scene name differs per venue;
// each venue's registration adds it.
template <class T> void StockFields(ComponentTypeBuilder<T>& type) {
    PadFields(type);
    type.Field("_holder", &ItemStockView::_holder)
        .Field("_marker", &ItemStockView::_marker)
        .Field("_targetInventory", &ItemStockView::_targetInventory)
        .Field("_aimTransform", &ItemStockView::_aimTransform)
        .Field("_customerPosition", &ItemStockView::_customerPosition);
}

// Every registration lists its inherited fields through a template before its own. When a view's
// base class changes, the template called for it here has to change too, or fields go missing or
// are added that the class no longer has.
void RegisterPadViews() {
    auto pad = ComponentRegistry::Register<ItemView>("ItemView");
    PadFields(pad);
    auto fillBar = ComponentRegistry::Register<ItemFillBarView>("ItemFillBarView");
    FillBarFields(fillBar);
    auto reusable = ComponentRegistry::Register<ItemReusableView>("ItemReusableView");
    ReusableFields(reusable);
    auto bed = ComponentRegistry::Register<ItemReusablePointsView>("ItemReusablePointsView");
    // The bed adds no mesh fields itself; they come from this call, and its own three transforms
    // follow.
    ReusableFields(bed);
    bed.Field("_fillBarRadial", &ItemReusablePointsView::_fillBarRadial)
        .Field("_cleanPoint", &ItemReusablePointsView::_cleanPoint)
        .Field("_sleepPoint", &ItemReusablePointsView::_sleepPoint);
    auto aim = ComponentRegistry::Register<ItemAimView>("ItemAimView");
    AimFields(aim);
    auto cabin = ComponentRegistry::Register<ItemToiletCabineView>("ItemToiletCabineView");
    AimFields(cabin);
    cabin.Field("_unitAngle", &ItemToiletCabineView::_unitAngle)
        .Field("_unitAnimationType", &ItemToiletCabineView::_unitAnimationType);
    auto seat = ComponentRegistry::Register<ItemBonfirePlaceView>("ItemBonfirePlaceView");
    ReusableFields(seat);
    seat.Field("_waiting", &ItemBonfirePlaceView::_waiting);
    auto stall = ComponentRegistry::Register<ItemHorseMewsView>("ItemHorseMewsView");
    // The stall derives from ItemFillBarView, so it takes the fill bar but no available and used
    // mesh sets.
    FillBarFields(stall);
    stall.Field("_horseUnitView", &ItemHorseMewsView::_horseUnitView)
        .Field("_saddleObj", &ItemHorseMewsView::_saddleObj)
        .Field("_wayPoints", &ItemHorseMewsView::_wayPoints);
    auto wood = ComponentRegistry::Register<ItemBonfireWoodView>("ItemBonfireWoodView");
    StockFields(wood);
    // The pieces go into the shared _stockObj under the scene name _woodObj. The order of the
    // scene's list matters, as the first piece is the first to vanish.
    wood.Field("_woodObj", &ItemBonfireWoodView::_stockObj);
    auto saddles = ComponentRegistry::Register<ItemHorseSaddleView>("ItemHorseSaddleView");
    StockFields(saddles);
    // Here _saddleObj is a list of pieces that fills _stockObj, while the stall's field of the
    // same name is a single object.
    saddles.Field("_saddleObj", &ItemHorseSaddleView::_stockObj);
    auto dishes = ComponentRegistry::Register<ItemCanteenRepastView>("ItemCanteenRepastView");
    // Only the pad fields are shared; the _aimTransform below is this view's own member, not the
    // one AimFields adds.
    PadFields(dishes);
    dishes.Field("_canteenRepast", &ItemCanteenRepastView::_canteenRepast)
        .Field("_aimTransform", &ItemCanteenRepastView::_aimTransform)
        .Field("_canteen1Obj", &ItemCanteenRepastView::_canteen1Obj)
        .Field("_canteen2Obj", &ItemCanteenRepastView::_canteen2Obj);
    auto box = ComponentRegistry::Register<ItemAdsBoxView>("ItemAdsBoxView");
    PadFields(box);
    // Two of these names have no leading underscore, just like their members, so the prefix cannot
    // be assumed when adding a field.
    box.Field("adsType", &ItemAdsBoxView::adsType)
        .Field("_adsParent", &ItemAdsBoxView::_adsParent)
        .Field("rideVfx", &ItemAdsBoxView::rideVfx);
    auto shelf = ComponentRegistry::Register<ItemUtilityView>("ItemUtilityView");
    PadFields(shelf);
    // The shelf has its own _inventory, _aimTransform and _marker, so it cannot use StockFields,
    // whose member pointers belong to ItemStockView.
    shelf.Field("_inventory", &ItemUtilityView::_inventory)
        .Field("_aimTransform", &ItemUtilityView::_aimTransform)
        .Field("_marker", &ItemUtilityView::_marker)
        .Field("_isCustomerSpecialNeed", &ItemUtilityView::_isCustomerSpecialNeed)
        .Field("_aeraIndex", &ItemUtilityView::_aeraIndex);
}

// These registrations go without PadFields, so no _type is added; each chains its whole field list
// directly onto the registration.
void RegisterDisplays() {
    ComponentRegistry::Register<CashPileView>("CashPileView")
        .Field("_dollarsPerPack", &CashPileView::_dollarsPerPack)
        .Field("_packMaxHeight", &CashPileView::_packMaxHeight)
        .Field("_packSizeX", &CashPileView::_packSizeX)
        .Field("_packSizeZ", &CashPileView::_packSizeZ)
        .Field("_packsCountX", &CashPileView::_packsCountX)
        .Field("_packsCountZ", &CashPileView::_packsCountZ)
        .Field("_isRotate", &CashPileView::_isRotate)
        .Field("_marker", &CashPileView::_marker)
        .Field("FlyOffSetPos", &CashPileView::FlyOffSetPos);
    ComponentRegistry::Register<FillBarView>("FillBarView")
        .Field("_holder", &FillBarView::_holder)
        .Field("_marker", &FillBarView::_marker)
        .Field("_fillImage", &FillBarView::_fillImage);
    ComponentRegistry::Register<RepastView>("RepastView")
        .Field("Holder", &RepastView::Holder)
        .Field("Marker", &RepastView::Marker)
        .Field("Canteen1", &RepastView::Canteen1)
        .Field("Canteen1Text", &RepastView::Canteen1Text)
        .Field("Canteen2", &RepastView::Canteen2)
        .Field("Canteen2Text", &RepastView::Canteen2Text)
        .Field("Merged", &RepastView::Merged)
        .Field("MergedCanteen1Text", &RepastView::MergedCanteen1Text)
        .Field("MergedCanteen2Text", &RepastView::MergedCanteen2Text);
}

} // namespace

// Enums go in first, ahead of the views whose fields have those enum types, such as _type,
// _targetInventory and _unitAnimationType.
void RegisterPadComponents() {
    RegisterEnums();
    RegisterPadViews();
    RegisterDisplays();
}

} // namespace Game::Level
