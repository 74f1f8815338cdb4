/*
 * Makes the character, player and ride views known to the component registry, tying each type and
 * field name to its C++ class and member. Shared fields are added by small templates, so a type
 * spells out only its own; StaffFields includes UnitFields, and a type therefore goes through one
 * of the two. A codec for the skin entries gives RoleSkinView's list its JSON form.
 */
#include "characters/common/UnitViewComponents.h"

#include "characters/common/CleanerUnitView.h"
#include "characters/common/CustomerUnitView.h"
#include "characters/common/EnvHorseAudioItem.h"
#include "characters/common/HorseUnitView.h"
#include "characters/common/LoaderUnitView.h"
#include "characters/common/ParkingHorseUnitView.h"
#include "characters/common/PetUnitView.h"
#include "characters/common/ReceptionUnitView.h"
#include "characters/common/RoleSkinSaoBaView.h"
#include "characters/common/RoleSkinView.h"
#include "characters/common/RunBrotherUnitView.h"
#include "characters/common/VipUnitView.h"
#include "characters/common/WaiterUnitView.h"
#include "characters/player/HatHelicopterIView.h"
#include "characters/player/PlayerView.h"
#include "characters/player/RideView.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// A staff skin entry: {"lvl": 1, "skin": {"ref": "id"}}.
template <> struct FieldCodec<Game::Level::RoleSkinView::SkinObj> {
    // A value that is not an object is reported and leaves v untouched. A missing key keeps what v
    // already holds, so a fresh entry read from an object with only "skin" has lvl 0.
    static void Read(const Json& j, Game::Level::RoleSkinView::SkinObj& v, const FieldReadContext& c) {
        if (!j.is_object()) {
            ReportFieldError(c, "expected {\"lvl\", \"skin\"}");
            return;
        }
        if (j.contains("lvl")) FieldCodec<int>::Read(j["lvl"], v.lvl, c);
        if (j.contains("skin")) FieldCodec<Ref<GameObject>>::Read(j["skin"], v.skin, c);
    }
    // Both keys are written, even a lvl of 0, and they are the same keys Read looks for, so the
    // two must change together.
    static Json Write(const Game::Level::RoleSkinView::SkinObj& v, const FieldWriteContext& c) {
        return Json{{"lvl", v.lvl}, {"skin", FieldCodec<Ref<GameObject>>::Write(v.skin, c)}};
    }
};

} // namespace Engine

namespace Game::Level {
namespace {

using Engine::ComponentRegistry;
using Engine::ComponentTypeBuilder;

// T must derive from UnitView for these member pointers to fit. The running state (Index,
// layerCount, RideIndex, Inventories) is not registered; code sets it while the game runs.
template <class T> void UnitFields(ComponentTypeBuilder<T>& type) {
    type.Field("LocalTransform", &UnitView::LocalTransform)
        .Field("arrivalThreshold", &UnitView::arrivalThreshold)
        .Field("requiredStableTime", &UnitView::requiredStableTime);
}
// T must derive from UnitStaffView. The unit fields come along, so a caller needs no UnitFields
// call of its own.
template <class T> void StaffFields(ComponentTypeBuilder<T>& type) {
    UnitFields(type);
    type.Field("InventoryHolder", &UnitStaffView::InventoryHolder);
}
// Both registered ride views, RideView and HatHelicopterIView, take their whole field list from
// here, so a field added here reaches both.
template <class T> void RideFields(ComponentTypeBuilder<T>& type) {
    type.Field("LocalTransform", &RideView::LocalTransform)
        .Field("animator", &RideView::animator)
        .Field("CharacterTransform", &RideView::CharacterTransform)
        .Field("OffSet", &RideView::OffSet)
        .Field("OwnerOffSet", &RideView::OwnerOffSet)
        .Field("OwnerOffSetRotate", &RideView::OwnerOffSetRotate)
        .Field("rideType", &RideView::rideType)
        .Field("hotel", &RideView::hotel);
}

} // namespace

// Where shared fields are wanted the builder is kept in a local, since the helpers take it by
// reference; the other types chain their fields straight onto Register. The strings stand apart
// from the C++ names: renaming a member does not change the name it is registered under.
void RegisterUnitViewComponents() {
    // The two base views are registered as types in their own right, besides serving the derived
    // ones.
    auto unit = ComponentRegistry::Register<UnitView>("UnitView");
    UnitFields(unit);
    auto staff = ComponentRegistry::Register<UnitStaffView>("UnitStaffView");
    StaffFields(staff);
    auto customer = ComponentRegistry::Register<CustomerUnitView>("CustomerUnitView");
    StaffFields(customer);
    customer.Field("eyes", &CustomerUnitView::eyes)
        .Field("wine", &CustomerUnitView::wine)
        .Field("tea", &CustomerUnitView::tea)
        .Field("skinRenderer", &CustomerUnitView::skinRenderer)
        .Field("skinMaterials", &CustomerUnitView::skinMaterials);
    auto vip = ComponentRegistry::Register<VipUnitView>("VipUnitView");
    // Only the unit fields: the VIP gets no InventoryHolder, and neither do the parking horse, the
    // pet, the receptionist, the waiter or the cleaner below.
    UnitFields(vip);
    vip.Field("eyes", &VipUnitView::eyes);
    auto horse = ComponentRegistry::Register<HorseUnitView>("HorseUnitView");
    StaffFields(horse);
    auto parking = ComponentRegistry::Register<ParkingHorseUnitView>("ParkingHorseUnitView");
    UnitFields(parking);
    parking.Field("rider", &ParkingHorseUnitView::rider);
    auto pet = ComponentRegistry::Register<PetUnitView>("PetUnitView");
    UnitFields(pet);
    pet.Field("reward", &PetUnitView::reward)
        .Field("rewardText", &PetUnitView::rewardText)
        .Field("cashImage", &PetUnitView::cashImage);
    auto reception = ComponentRegistry::Register<ReceptionUnitView>("ReceptionUnitView");
    UnitFields(reception);
    reception.Field("particles", &ReceptionUnitView::particles);
    auto waiter = ComponentRegistry::Register<WaiterUnitView>("WaiterUnitView");
    UnitFields(waiter);
    waiter.Field("particles", &WaiterUnitView::particles).Field("prop", &WaiterUnitView::prop);
    auto cleaner = ComponentRegistry::Register<CleanerUnitView>("CleanerUnitView");
    UnitFields(cleaner);
    cleaner.Field("particles", &CleanerUnitView::particles)
        .Field("stars", &CleanerUnitView::stars)
        .Field("clearVfx", &CleanerUnitView::clearVfx)
        .Field("chickenBloodVfx", &CleanerUnitView::chickenBloodVfx)
        .Field("skinView", &CleanerUnitView::skinView)
        .Field("prop", &CleanerUnitView::prop);
    auto loader = ComponentRegistry::Register<LoaderUnitView>("LoaderUnitView");
    StaffFields(loader);
    loader.Field("particles", &LoaderUnitView::particles)
        .Field("stars", &LoaderUnitView::stars)
        .Field("skinView", &LoaderUnitView::skinView);
    auto courier = ComponentRegistry::Register<RunBrotherUnitView>("RunBrotherUnitView");
    // Nothing of its own to add: the courier's one member is a private pointer that Start fills.
    StaffFields(courier);
    // Not a UnitView but a plain component, so the shared helpers do not apply to it.
    ComponentRegistry::Register<RoleSkinSaoBaView>("RoleSkinSaoBaView")
        .Field("meshRenderer", &RoleSkinSaoBaView::meshRenderer)
        .Field("material", &RoleSkinSaoBaView::material);
    auto player = ComponentRegistry::Register<PlayerView>("PlayerView");
    // Brings the ordinary InventoryHolder; the holder used for rides is a separate field, added
    // next.
    StaffFields(player);
    player.Field("RideInventoryHolder", &PlayerView::RideInventoryHolder)
        .Field("CircleRange", &PlayerView::CircleRange)
        .Field("broom", &PlayerView::broom)
        .Field("food", &PlayerView::food)
        .Field("winePot", &PlayerView::winePot)
        .Field("ViewVfx", &PlayerView::ViewVfx);
    ComponentRegistry::Register<PlayerViewVfx>("PlayerViewVfx")
        .Field("cleanVfx", &PlayerViewVfx::cleanVfx)
        .Field("cashVfx", &PlayerViewVfx::cashVfx);
    std::vector<std::pair<std::string, Config::RideType>> rides;
    // The names come from the member table of the enum, so a ride type added there is registered
    // without a change here. Each name is copied into a string of its own.
    for (const auto& member : Config::kRideTypeMembers)
        rides.emplace_back(std::string(member.name), member.value);
    // Registered ahead of the two ride views, which both carry a rideType field. The list is moved
    // from and not used again.
    ComponentRegistry::RegisterEnum<Config::RideType>(std::move(rides));
    auto ride = ComponentRegistry::Register<RideView>("RideView");
    RideFields(ride);
    auto helicopter = ComponentRegistry::Register<HatHelicopterIView>("HatHelicopterIView");
    RideFields(helicopter);
    // The elements are SkinObj, so this field relies on the codec above. The position in the list
    // picks the skin, so the order of the entries in the data matters.
    ComponentRegistry::Register<RoleSkinView>("RoleSkinView").Field("lvlArray", &RoleSkinView::lvlArray);
    ComponentRegistry::Register<EnvHorseAudioItem>("EnvHorseAudioItem")
        .Field("audioSize", &EnvHorseAudioItem::audioSize)
        .Field("audios", &EnvHorseAudioItem::audios);
}

} // namespace Game::Level
