// The game manager's registry queries: free rooms, pads of a kind, bought sub-places,
// staff by area and the nearest-pad searches around the player.
#include <cfloat>
#include <cmath>
#include <string>
#include <typeinfo>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "data/config/GameConfig.h"
#include "engine/core/Transform.h"
#include "framework/core/Log.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/common/CleanerController.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseParkController.h"
#include "places/common/ItemBonfirePlaceController.h"
#include "places/common/ItemHorseMewsController.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LoaderController.h"
#include "places/room/RoomController.h"
#include "places/toilet/ToiletController.h"

namespace Game {

namespace {

using namespace Level;

// Distance in the ground plane: height is ignored.
float HorizontalDistance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

template <class Exact> bool IsExactly(const ItemController& item) {
    // Compares the object's dynamic type for equality. Unlike dynamic_cast, it rejects classes
    // derived from Exact.
    return typeid(item) == typeid(Exact);
}

// The point a pad is measured at by the inclusive searches: its view's position.
template <class Pad> std::optional<Engine::Vector3> ViewPoint(const Pad* pad) {
    // No pad or no view gives no point, and NearestInclusive::Offer skips such a candidate.
    if (pad == nullptr || !pad->View) return std::nullopt;
    return pad->View->Position();
}

// Nearest rule B: the best starts at the largest finite float; a candidate wins when it is
// within the radius (inclusive) and strictly nearer than the best so far, so the earlier
// candidate keeps a tie.
template <class Candidate> struct NearestInclusive {
    // Callers set only the origin and the radius; the other two fields must keep their defaults
    // for the first candidate in reach to win.
    Engine::Vector3 from;
    float radius;
    float best = FLT_MAX;
    Candidate* found = nullptr;

    void Offer(Candidate* candidate, std::optional<Engine::Vector3> point) {
        if (candidate == nullptr || !point) return;
        const float distance = HorizontalDistance(*point, from);
        // With a radius of 2 and candidates at 2.0, 1.5 and 1.5, the first is accepted on the
        // edge, the second replaces it, and the third loses the tie.
        if (distance <= radius && distance < best) {
            best = distance;
            found = candidate;
        }
    }
};

} // namespace

bool GameManager::AreaMatch(int targetArea, int area) {
    // Only the requested area can be the wildcard -1; a place's own area is compared as it is.
    return targetArea == -1 || targetArea == area;
}

Engine::Vector3 GameManager::PlayerFigurePosition() const {
    // Origin of the searches that use NearestInclusive and of the saddle and wood checks. Player
    // and its view must exist, since neither is tested here.
    return Player->View->Position();
}
Engine::Vector3 GameManager::PlayerTransformPosition() const {
    // Origin of FindClosestUsedItem and FindClosestEntity: the view's transform rather than its
    // Position(). The same precondition holds for the player and view.
    return Player->View->transform().position();
}

// --- Rooms ----------------------------------------------------------------------------

RoomController* GameManager::FindAvailableRoom() const {
    // The first available room in registry order, so earlier rooms fill up first.
    for (RoomController* room : Rooms)
        if (room != nullptr && room->IsAvailable) return room;
    return nullptr;
}

RoomController* GameManager::FindCleanRoom() const {
    // Asks only that the room does not need cleaning; whether it is available is not checked.
    for (RoomController* room : Rooms)
        if (room != nullptr && !room->IsNoClean) return room;
    return nullptr;
}

RoomController* GameManager::FindNoCleanRoom() const {
    // The candidates are gathered first so that each has the same chance in one draw.
    std::vector<RoomController*> noClean;
    for (RoomController* room : Rooms)
        if (room != nullptr && room->IsNoClean) noClean.push_back(room);
    // Must come before the draw: with no rooms the range would be empty, and clamp would get an
    // upper bound of -1 below its lower bound of 0.
    if (noClean.empty()) return nullptr;
    const int index = _hooks.RandomRange(0, static_cast<int>(noClean.size()));
    // The random hook can be replaced, so its answer is held to a valid index. With three rooms,
    // an answer of 3 picks index 2.
    return noClean[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(noClean.size()) - 1))];
}

RoomController* GameManager::FindRoomByNumber(int targetArea, int number) const {
    // Number -1 means no room was named. It is not a wildcard, unlike -1 for the area.
    if (number == -1) return nullptr;
    for (RoomController* room : Rooms)
        if (room != nullptr && room->Model->Number == number && AreaMatch(targetArea, room->Model->Area))
            return room;
    return nullptr;
}

// Walks the registry backwards, so the room nearest its end wins.
RoomController* GameManager::FindRoomByAreaToLast(int targetArea) const {
    // Exact area: -1 is no wildcard here.
    for (auto room = Rooms.rbegin(); room != Rooms.rend(); ++room)
        if (*room != nullptr && (*room)->Model->Area == targetArea) return *room;
    return nullptr;
}

// --- Pads -------------------------------------------------------------------------------

ItemController* GameManager::FindUsedItem(int targetArea, ItemType targetItem) const {
    // Repast pads are left out whatever their type; FindUsedCanteenRepastItem searches those. The
    // pad's availability is not looked at.
    for (ItemController* item : _items)
        if (item->Type() == targetItem && AreaMatch(targetArea, item->Area) &&
            !IsExactly<ItemRepastController>(*item))
            return item;
    return nullptr;
}

ItemController* GameManager::FindUsedHorseMewsItem(int targetArea, ItemType targetItem) const {
    // Here the exact class is required, so other pads with the same item type in the same area are
    // passed over.
    for (ItemController* item : _items)
        if (item->Type() == targetItem && AreaMatch(targetArea, item->Area) &&
            IsExactly<ItemHorseMewsController>(*item))
            return item;
    return nullptr;
}

ItemController* GameManager::FindUsedBonfirePlaceItem(int targetArea, ItemType targetItem) const {
    // The horse stall search with the bonfire seat class in its place; the first match in pad
    // order is returned.
    for (ItemController* item : _items)
        if (item->Type() == targetItem && AreaMatch(targetArea, item->Area) &&
            IsExactly<ItemBonfirePlaceController>(*item))
            return item;
    return nullptr;
}

std::vector<ItemController*> GameManager::FindUsedItems(int count) const {
    // Gathers the drop pads in pad order, leaving out repast pads, and then cuts the list to the
    // first count entries.
    std::vector<ItemController*> found;
    for (ItemController* item : _items)
        if (item->Type() == ItemType::DropInventory && !IsExactly<ItemRepastController>(*item))
            found.push_back(item);
    // A negative count becomes 0 before the cast. Cast directly, -1 would turn into a huge
    // unsigned value and keep the whole list.
    const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
    if (found.size() > keep) found.resize(keep);
    return found;
}

ItemController* GameManager::FindUsedCanteenRepastItem() const {
    // The exact-type test must stand before the static_cast, which is valid only for a repast pad.
    // The pad returned is one that is not available.
    for (ItemController* item : _items)
        if (IsExactly<ItemRepastController>(*item) &&
            !static_cast<ItemRepastController*>(item)->IsAvailable())
            return item;
    return nullptr;
}

// --- Sub-places -------------------------------------------------------------------------

CanteenRepastController* GameManager::FindCanteenRepast() const {
    // A table must be both bought and available; the first such table in registry order is taken.
    for (CanteenRepastController* table : CanteenRepasts)
        if (table != nullptr && table->Model->IsPurchased && table->IsAvailable) return table;
    return nullptr;
}

HorseMewsController* GameManager::FindAvailableMews() const {
    for (HorseMewsController* stall : HorsesMews)
        if (stall != nullptr && stall->Model->IsPurchased && stall->IsAvailable) return stall;
    return nullptr;
}

BonfirePlaceController* GameManager::FindAvailableBonfirePlace() const {
    // A seat's availability is read from its pad, so a seat without a pad cannot be chosen.
    for (BonfirePlaceController* seat : BonfirePlaces)
        if (seat != nullptr && seat->Model->IsPurchased && seat->Item != nullptr && seat->Item->IsAvailable())
            return seat;
    return nullptr;
}

namespace {
template <class Place> Place* FirstPurchasedNumbered(const std::vector<Place*>& places, int number) {
    // Shared by tables, stalls and seats. An unbought place is passed over even when its number
    // matches, so null can mean either unknown or not yet bought.
    for (Place* place : places)
        if (place != nullptr && place->Model->IsPurchased && place->Model->Number == number) return place;
    return nullptr;
}
} // namespace

CanteenRepastController* GameManager::FindPurchasedCanteenRepast(int number) const {
    return FirstPurchasedNumbered(CanteenRepasts, number);
}
HorseMewsController* GameManager::FindPurchasedHorseMews(int number) const {
    return FirstPurchasedNumbered(HorsesMews, number);
}
BonfirePlaceController* GameManager::FindPurchasedBonfirePlace(int number) const {
    return FirstPurchasedNumbered(BonfirePlaces, number);
}

// --- Staff, toilets, areas ----------------------------------------------------------------

CleanerController* GameManager::FindCleanerByArea(int targetArea) const {
    // Only bought cleaners marked as normal are considered; -1 accepts any area.
    for (CleanerController* cleaner : Cleaners)
        if (cleaner != nullptr && cleaner->Model->IsPurchased &&
            AreaMatch(targetArea, cleaner->Model->Area) && cleaner->Model->IsNormalCleaner)
            return cleaner;
    return nullptr;
}

CleanerController* GameManager::FindCleaner(EntityType type) const {
    // Chosen by entity type alone: neither the area nor the normal mark matters here.
    for (CleanerController* cleaner : Cleaners)
        if (cleaner != nullptr && cleaner->Model->IsPurchased && cleaner->Model->Type == type) return cleaner;
    return nullptr;
}

std::vector<LoaderController*> GameManager::FindPurchasedLoaderByArea(int targetArea) const {
    // Exact area: -1 is no wildcard here.
    std::vector<LoaderController*> found;
    for (LoaderController* loader : Loaders)
        if (loader != nullptr && loader->Model->Area == targetArea && loader->Model->IsPurchased)
            found.push_back(loader);
    // Holds all matches in registry order and is empty when there are none.
    return found;
}

ToiletController* GameManager::FindToilet(int area) const {
    // The first bought toilet of the area, or of any area for -1. Whether a cabin is free is not
    // checked.
    for (ToiletController* toilet : Toilets)
        if (toilet != nullptr && toilet->Model->IsPurchased && AreaMatch(area, toilet->Model->Area))
            return toilet;
    return nullptr;
}

AreaController* GameManager::FindArea(int number) const {
    // Compares the controller's own area number. There is no wildcard, so -1 finds an area only if
    // one has that number.
    for (AreaController* area : Areas)
        if (area != nullptr && area->Area == number) return area;
    // A miss is logged here, while the other searches return null silently.
    Log::Warning("Error. Area " + std::to_string(number) + " not found");
    return nullptr;
}

// --- Nearest searches -------------------------------------------------------------------

ItemController* GameManager::FindClosestUsedItem() const {
    // Nearest rule A: strictly inside the pad's own radius and strictly nearer than the best
    // so far, so the pad registered earlier wins a tie.
    const Engine::Vector3 player = PlayerTransformPosition();
    // Starting value for the best distance; a pad this far off or farther could not win, whatever
    // its radius.
    float best = 1000000.0f;
    ItemController* found = nullptr;
    for (ItemController* item : _items) {
        if (item == nullptr || !item->Transform()) continue;
        const float distance = HorizontalDistance(item->Transform()->position(), player);
        // Each pad brings its own reach: a pad at 2.0 with radius 3 qualifies, while one at 1.0
        // with radius 1 does not, because the edge is excluded. A pad with radius 0 cannot be
        // found.
        if (distance < item->Radius() && distance < best) {
            best = distance;
            found = item;
        }
    }
    return found;
}

ItemUtilityView* GameManager::FindNearestItem(const UtilityItemsMap& itemsMap) const {
    // The radius comes from the configuration and is the same for each item, unlike in
    // FindClosestUsedItem.
    NearestInclusive<ItemUtilityView> search{PlayerFigurePosition(), Config->PlayerUtilityItemRadius};
    for (const auto& [type, view] : itemsMap)
        if (view != nullptr) search.Offer(view, view->Position());
    return search.found;
}

ItemUtilityView* GameManager::FindNearestItemNone(const std::vector<ItemUtilityView*>& items) const {
    // Returns before the player's position is read, so an empty list does not need a player.
    if (items.empty()) return nullptr;
    NearestInclusive<ItemUtilityView> search{PlayerFigurePosition(), Config->PlayerUtilityItemRadius};
    for (ItemUtilityView* view : items)
        if (view != nullptr) search.Offer(view, view->Position());
    return search.found;
}

ItemController* GameManager::FindNearestCabine() const {
    NearestInclusive<ItemController> search{PlayerFigurePosition(), Config->PlayerToiletItemRadius};
    for (ToiletController* toilet : Toilets) {
        if (toilet == nullptr) continue;
        // Cabins of all toilets compete in one search. The free flag stored beside each cabin is
        // not consulted, so an occupied one can be returned.
        for (const auto& [cabin, isFree] : toilet->CabinesMap)
            search.Offer(cabin, ViewPoint(cabin));
    }
    return search.found;
}

ItemController* GameManager::FindNearestRepast() const {
    NearestInclusive<CanteenRepastController> search{PlayerFigurePosition(), Config->PlayerRepastItemRadius};
    for (CanteenRepastController* table : CanteenRepasts) {
        // Follows table, pad, dishes view, display and marker, testing each link. A table with any
        // of them missing is left out.
        const ItemCanteenRepastView* dishes = table && table->Item ? table->Item->View.Get() : nullptr;
        const RepastView* display = dishes ? dishes->CanteenRepast().Get() : nullptr;
        if (!display || !display->Marker) continue;
        // The distance is measured to the marker of the dishes, not to the table or its pad.
        search.Offer(table, display->Marker->transform().position());
    }
    // The search ran over tables, so the winner is turned into its pad. That pad is not null,
    // because the marker was reached through it.
    return search.found != nullptr ? search.found->Item : nullptr;
}

ItemController* GameManager::FindNearestHorseSaddle() const {
    // The toilet radius is the one this search has always used.
    if (HorsePark == nullptr) return nullptr;
    const auto point = ViewPoint(HorsePark->Item);
    // The edge is included: a player at exactly the radius still gets the pad. A missing pad or
    // view gives no point and returns null.
    if (!point || HorizontalDistance(*point, PlayerFigurePosition()) > Config->PlayerToiletItemRadius)
        return nullptr;
    return HorsePark->Item;
}

ItemController* GameManager::FindNearestBonfireAreaWood() const {
    if (Bonfire == nullptr) return nullptr;
    const auto point = ViewPoint(Bonfire->Item);
    // The same test as for the saddle, including the shared toilet radius, made on the bonfire's
    // own pad.
    if (!point || HorizontalDistance(*point, PlayerFigurePosition()) > Config->PlayerToiletItemRadius)
        return nullptr;
    return Bonfire->Item;
}

EntityController* GameManager::FindClosestEntity(float radius) const {
    // The first entity in reach, not the nearest.
    const Engine::Vector3 player = PlayerTransformPosition();
    for (EntityController* entity : Entities) {
        if (entity == nullptr) continue;
        const auto transform = entity->Transform();
        // Strictly inside the caller's radius, so a radius of 0 finds nothing. The distance is not
        // taken with the ground-plane helper the pad searches use.
        if (transform && Engine::Vector3::Distance(transform->position(), player) < radius) return entity;
    }
    return nullptr;
}

RoomController* GameManager::FindRoomEntity() const {
    // This search starts at the pet, not the player, so without a pet or its view there is no
    // answer.
    if (Pet == nullptr || !Pet->View) return nullptr;
    const Engine::Vector3 pet = Pet->View->Position();
    for (EntityController* entity : Entities) {
        // The cast gives null both for empty entries and for entities that are not rooms, so one
        // test covers the two.
        auto* room = dynamic_cast<RoomController*>(entity);
        if (room == nullptr) continue;
        const auto transform = room->Transform();
        // The first room in reach wins, in the order of Entities; a nearer room later in the list
        // is not considered.
        if (transform && Engine::Vector3::Distance(transform->position(), pet) < Config->PetEntityRadius)
            return room;
    }
    return nullptr;
}

} // namespace Game
