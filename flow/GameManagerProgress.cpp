// The game manager's purchase and progression rules: prerequisites, the build stars a hotel
// can yield up to a level, prestige-stage conversions, unlock limits, room-upgrade picks,
// the compass, the special need of a guest and the share chance.
#include <algorithm>
#include <string>

#include "characters/courier/RunBrotherController.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bar/BarController.h"
#include "places/bar/BarView.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/bonfire/BonfireView.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/canteen/CanteenView.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsView.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"
#include "places/common/LoaderController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"
#include "places/common/ReceptionView.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "places/common/RoomView.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletView.h"
#include "places/utility/UtilityController.h"
#include "places/common/WaiterController.h"

namespace Game {

namespace {

namespace Tables = ::Game::Config;

// A worker or room level row names its place through the place row of the same hotel and
// stage whose level-group column equals the level row's group; the row's position among the
// level rows of that hotel, group and stage is the level the place must have reached.
template <class LevelRow> int StepIndex(const LevelRow& level) {
    // Counts the rows of the same hotel, group and stage that stand before this one in the table.
    // The third such row gives 2, even when rows of other groups lie between them.
    int step = 0;
    for (const LevelRow& row : LevelRow::List()) {
        // Rows are compared by address, so the argument must be the table's own row. A copy with
        // equal fields would match nothing, and the result would be the size of the whole group.
        if (&row == &level) return step;
        if (row.Hotel == level.Hotel && row.Group == level.Group && row.PrestigeLv == level.PrestigeLv)
            ++step;
    }
    return step;
}

// The entity id of a place: its kind by name (a kind without a name by its number).
std::string EntityId(int hotel, int prestige, Tables::EntityType type, int number) {
    // The purchase check and the level check both build their key here, so they ask about the same
    // place.
    const std::string_view name = Tables::EnumName(type);
    const std::string kind = name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
    return Utilities::MathUtil::GenerateEntityID(hotel, prestige, kind, number);
}

// Null when the table has no row for this hotel and stage; the callers test for that and fall back
// to 0 or to an unshifted area.
const Tables::l_PrestigeConfig* PrestigeRow(int hotel, int prestigeLv) {
    return Tables::l_PrestigeConfig::First([&](const Tables::l_PrestigeConfig& row) {
        return row.Hotel == hotel && row.PrestigeLv == prestigeLv;
    });
}

} // namespace

int GameManager::CurrentHotel() const {
    return Model->Hotel();
}
int GameManager::CurrentPrestige() const {
    return Model->LoadPrestige(0);
}

bool GameManager::IsPlacePurchased(int hotel, int prestige, EntityType type, int number) const {
    return Model->LoadPlaceIsPurchased(EntityId(hotel, prestige, type, number));
}

int GameManager::PlaceLvl(int hotel, int prestige, EntityType type, int number) const {
    return Model->LoadPlaceLvl(EntityId(hotel, prestige, type, number));
}

bool GameManager::RandomRatio(int percent) const {
    // The draw covers 0 to 99, so 30 succeeds on 0 to 29. A percentage of 0 or less cannot
    // succeed, and 100 or more cannot fail.
    return _hooks.RandomRange(0, 100) < percent;
}

// --- Prerequisites ------------------------------------------------------------------------

bool GameManager::IsPurchasable(const Level::EntityModel& model, EntityType) const {
    // Seven separate conditions must hold together. An id of 0 counts as met in each check, so a
    // place lists just the prerequisites it has. The entity type is not used.
    return IsPreUpdatable_Area(model._PurchPreArea) && IsPreUpdatable_Room(model._PurchPreRoom) &&
           IsPreUpdatable_Reset(model._PurchPreReset) && IsPreUpdatable_Loader(model._PurchPreLoader) &&
           IsPreUpdatable_Cleansr(model._PurchPreCleaner) &&
           IsPreUpdatable_Reception(model._PurchPreReception) &&
           IsPreUpdatable_Special(model._PurchPreSpecial);
}

// The same seven checks as IsPurchasable, read from the model's _Pre fields instead of its
// _PurchPre fields.
bool GameManager::IsPreUpdatable(const Level::EntityModel& model, EntityType) const {
    return IsPreUpdatable_Area(model._PreArea) && IsPreUpdatable_Room(model._PreRoom) &&
           IsPreUpdatable_Reset(model._PreReset) && IsPreUpdatable_Loader(model._PreLoader) &&
           IsPreUpdatable_Cleansr(model._PreCleaner) && IsPreUpdatable_Reception(model._PreReception) &&
           IsPreUpdatable_Special(model._PreSpecial);
}

bool GameManager::IsPreUpdatable_Area(int id) const {
    // Here id 1 is also met without a lookup; the other prerequisite checks give that treatment to
    // 0 alone.
    if (id == 0 || id == 1) return true;
    const auto* row = Tables::l_AreaConfig::FindById(id);
    // An id that no row carries counts as met, so a gap in the table does not block progress.
    if (row == nullptr) return true;
    // The hotel and stage come from the row, so the answer does not depend on which hotel is being
    // played.
    return IsPlacePurchased(row->Hotel, row->PrestigeLv, EntityType::Area, row->Number);
}

namespace {
// Met when the place named by a level row is bought (first row of its group) or has reached
// the row's level (later rows). A level row without a place row names nothing to wait for.
template <class LevelRow, class PlaceRow, class GroupOf, class Purchased, class LevelOf>
bool LevelPrerequisiteMet(int id, GroupOf groupOf, Purchased purchased, LevelOf levelOf) {
    // The place is found in two hops: id to level row, then level row to the place whose group
    // column matches. A break in either hop counts as met. The callers supply the group column and
    // the two model lookups, so one body serves rooms, loaders and cleaners.
    if (id == 0) return true;
    const LevelRow* level = LevelRow::FindById(id);
    if (level == nullptr) return true;
    // If several places of one hotel and stage share the group, the first in table order stands
    // for it.
    const PlaceRow* place = PlaceRow::First([&](const PlaceRow& row) {
        return row.Hotel == level->Hotel && row.PrestigeLv == level->PrestigeLv &&
               groupOf(row) == level->Group;
    });
    if (place == nullptr) return true;
    const int step = StepIndex(*level);
    // The first row needs the purchase itself, because a level test against 0 would also pass for
    // an unbought place at level 0. For later rows the position is the level needed: the third row
    // has step 2 and is met from level 2 on.
    if (step == 0) return purchased(level->Hotel, level->PrestigeLv, place->Type, place->Number);
    return levelOf(level->Hotel, level->PrestigeLv, place->Type, place->Number) >= step;
}
} // namespace

bool GameManager::IsPreUpdatable_Room(int id) const {
    // Rooms are matched through their RoomLvlConfig column; the purchase and level lookups go to
    // this manager's model.
    return LevelPrerequisiteMet<Tables::l_RoomLvlConfig, Tables::l_RoomConfig>(
        id, [](const Tables::l_RoomConfig& row) { return row.RoomLvlConfig; },
        [this](int h, int p, EntityType t, int n) { return IsPlacePurchased(h, p, t, n); },
        [this](int h, int p, EntityType t, int n) { return PlaceLvl(h, p, t, n); });
}

bool GameManager::IsPreUpdatable_Loader(int id) const {
    // The room rule applied to loaders: only the two tables and the group column differ.
    return LevelPrerequisiteMet<Tables::l_LoaderLvlConfig, Tables::l_LoaderConfig>(
        id, [](const Tables::l_LoaderConfig& row) { return row.LoaderLvlConfig; },
        [this](int h, int p, EntityType t, int n) { return IsPlacePurchased(h, p, t, n); },
        [this](int h, int p, EntityType t, int n) { return PlaceLvl(h, p, t, n); });
}

bool GameManager::IsPreUpdatable_Cleansr(int id) const {
    // The room rule again, with cleaners matched through CleanerLvlConfig.
    return LevelPrerequisiteMet<Tables::l_CleanerLvlConfig, Tables::l_CleanerConfig>(
        id, [](const Tables::l_CleanerConfig& row) { return row.CleanerLvlConfig; },
        [this](int h, int p, EntityType t, int n) { return IsPlacePurchased(h, p, t, n); },
        [this](int h, int p, EntityType t, int n) { return PlaceLvl(h, p, t, n); });
}

bool GameManager::IsPreUpdatable_Reset(int id) const {
    // Resolved in the hotel and stage being played, not the row's.
    if (id == 0) return true;
    const auto* row = Tables::l_RestConfig::FindById(id);
    if (row == nullptr) return true;
    // The row supplies the kind and number of the place, so one table can cover several kinds.
    return IsPlacePurchased(CurrentHotel(), CurrentPrestige(), row->Type, row->Number);
}

bool GameManager::IsPreUpdatable_Special(int id) const {
    if (id == 0) return true;
    const auto* row = Tables::l_SpecialConfig::FindById(id);
    if (row == nullptr) return true;
    // As with the Reset check, the row's own hotel and stage are not consulted; the same id can be
    // met in one stage and unmet in the next.
    return IsPlacePurchased(CurrentHotel(), CurrentPrestige(), row->Type, row->Number);
}

bool GameManager::IsPreUpdatable_Reception(int id) const {
    // The reception's level is compared with the row's receptionist count, not its position.
    if (id == 0) return true;
    const auto* row = Tables::l_ReceptionLvlConfig::FindById(id);
    if (row == nullptr) return true;
    // A row with a receptionist count of 2 is met once the reception is at level 2. The reception
    // is looked up under number 0.
    return PlaceLvl(row->Hotel, row->PrestigeLv, EntityType::Reception, 0) >= row->ReceptionistCount;
}

// --- Progress maxima and prestige stages --------------------------------------------------

void GameManager::InitMaxProgress() {
    // With any of these four tables empty the totals would be partial, so the map is dropped and
    // MaxProgress answers 0.
    if (Tables::l_RoomLvlConfig::List().empty() || Tables::l_RoomConfig::List().empty() ||
        Tables::l_SpecialConfig::List().empty() || Tables::l_RestConfig::List().empty()) {
        _progressMaxMap.reset();
        return;
    }
    // The totals cover the current hotel alone and carry no mark of it, so this must run again
    // after a change of hotel, before MaxProgress is asked.
    const int hotel = CurrentHotel();
    // Areas of later stages continue the numbering of the stage before.
    const auto keyOf = [hotel](int area, int prestigeLv) {
        // With a Level of 6 in the stage 1 row, area 1 of stage 2 gets key 1 + 6 - 1 = 6 and area
        // 2 gets key 7. Only the row of the stage directly before is added, not a sum over earlier
        // stages. Without that row the area number stays as it is.
        if (prestigeLv < 2) return area;
        const auto* previous = PrestigeRow(hotel, prestigeLv - 1);
        return previous != nullptr ? area + previous->Level - 1 : area;
    };
    // Built from zero in a local map, so repeated calls replace the totals rather than add to
    // them.
    std::map<int, int> progress;
    for (const auto& room : Tables::l_RoomConfig::List()) {
        if (room.Hotel != hotel) continue;
        // Every level row in the room's group adds its reward, so the total is for a fully
        // upgraded room. Two rooms that share a group each add the whole group.
        for (const auto& level : Tables::l_RoomLvlConfig::List())
            if (level.Hotel == hotel && level.Group == room.RoomLvlConfig &&
                level.PrestigeLv == room.PrestigeLv)
                progress[keyOf(room.Area, room.PrestigeLv)] += level.PurchaseReward;
    }
    // Special and rest rows carry a single reward each, with no level rows to add up.
    for (const auto& special : Tables::l_SpecialConfig::List())
        if (special.Hotel == hotel)
            progress[keyOf(special.Area, special.PrestigeLv)] += special.PurchaseReward;
    for (const auto& rest : Tables::l_RestConfig::List())
        if (rest.Hotel == hotel) progress[keyOf(rest.Area, rest.PrestigeLv)] += rest.PurchaseReward;
    _progressMaxMap = std::move(progress);
}

int GameManager::MaxProgress(int currentLvl) const {
    if (!_progressMaxMap) return 0;
    const int maxLevels = MaxLevels();
    // Levels at or above the maximum are held to the one below it. With 10 levels, level 4 sums
    // the keys up to 4, while level 12 sums the keys up to 9.
    const int cap = currentLvl < maxLevels ? currentLvl : maxLevels - 1;
    int sum = 0;
    // The result is cumulative: it includes the stars of all keys up to the cap, not just those of
    // the last area.
    for (const auto& [key, stars] : *_progressMaxMap)
        if (key <= cap) sum += stars;
    return sum;
}

const Tables::l_PrestigeConfig* GameManager::Wang() const {
    // Null when the current hotel and stage have no row; MaxLevels turns that into 0.
    return PrestigeRow(CurrentHotel(), CurrentPrestige());
}

int GameManager::MaxLevels() const {
    const auto* row = Wang();
    return row != nullptr ? row->Level : 0;
}

bool GameManager::IsMaxLevels() const {
    // Without a stage row the maximum is 0, so even level 0 counts as the maximum.
    return Model->LoadLvl(0) >= MaxLevels();
}
bool GameManager::IsMaxWang() const {
    // True from stage 3 on.
    return CurrentPrestige() > 2;
}

int GameManager::IndexLevels(int prestigeLv) const {
    // Looks up the given stage, not the one being played, but still in the current hotel; 0 means
    // there is no such row.
    const auto* row = PrestigeRow(CurrentHotel(), prestigeLv);
    return row != nullptr ? row->Level : 0;
}

int GameManager::StageOneLevel() const {
    return IndexLevels(1);
}

int GameManager::LoadlvPrestige(int) const {
    // Turns the running level into a level within the current stage. The parameter is ignored.
    // With a stage one Level of 6, each stage spans 5 levels, so level 8 in stage 2 gives 8 - 5 =
    // 3.
    const int level = Model->LoadLvl(0);
    const int stageOne = StageOneLevel();
    const int prestige = CurrentPrestige();
    // Caps the result at the stage one Level. In the same example stage 2 ends at 2 * 5 + 1 = 11,
    // which gives 6 by the subtraction below, and level 12 also gives 6.
    if (level > prestige * (stageOne - 1) + 1) return stageOne;
    return level - (prestige - 1) * (stageOne - 1);
}

int GameManager::AreaLvToPrestigeArea(int lv) const {
    const int areas = StageOneLevel() - 1;
    // No stage length (0, or no stage row at all): nothing to fold.
    if (areas <= 0) return lv;
    // Folds the running number into 1 to areas. With 5 areas, 5 stays 5, 6 becomes 1 and 7 becomes
    // 2. An exact multiple leaves remainder 0, which stands for the last area, since areas count
    // from 1.
    const int remainder = lv % areas;
    return remainder == 0 ? areas : remainder;
}

// --- Unlock limits ------------------------------------------------------------------------

namespace {
// The shared tail of the three unlock rules for the pair (hotel H, level V).
bool UnlockedByHotels(int hotelsOwned, int limitHotel, int limitLevel, const Domain::GameModel& model) {
    // The number of owned hotels decides first, and the level matters only on a tie. For limit
    // hotel 2 and limit level 5, three hotels unlock and one does not; with two, hotel 2 must be
    // at level 6 or more, as 5 is not enough.
    if (hotelsOwned > limitHotel) return true;
    if (hotelsOwned < limitHotel) return false;
    return model.LoadLvl(limitHotel) > limitLevel;
}
} // namespace

bool GameManager::IslimitChickBlood() {
    // The flag latches: once a bought cleaner has been seen, later calls skip the scan. That write
    // is why this method is not const, unlike the other two unlock rules.
    if (!isCleanerUnlock) {
        for (Level::CleanerController* cleaner : Cleaners) {
            if (cleaner != nullptr && cleaner->Model->IsPurchased) {
                isCleanerUnlock = true;
                break;
            }
        }
        if (!isCleanerUnlock) return false;
    }
    const int prestige = CurrentPrestige();
    // Below stage 2, playing a hotel before the limit hotel answers false however many hotels are
    // owned.
    if (CurrentHotel() < Config->limitChickBloodHotel && prestige < 2) return false;
    // From stage 2 on, the hotel and level limits no longer apply.
    if (prestige >= 2) return true;
    return UnlockedByHotels(static_cast<int>(Model->HotelList().size()), Config->limitChickBloodHotel,
                            Config->limitChickBloodLevel, *Model);
}

bool GameManager::IslimitPet() const {
    const int prestige = CurrentPrestige();
    // The same hotel and stage rule as IslimitChickBlood, with its own limits and no cleaner
    // condition.
    if (CurrentHotel() < Config->limitPetHotel && prestige < 2) return false;
    if (prestige >= 2) return true;
    return UnlockedByHotels(static_cast<int>(Model->HotelList().size()), Config->limitPetHotel,
                            Config->limitPetLevel, *Model);
}

bool GameManager::IslimitRunBrother() const {
    const int prestige = CurrentPrestige();
    if (CurrentHotel() < Config->limitRunBrotherHotel && prestige < 2) return false;
    if (prestige >= 2) return true;
    // Asked only below stage 2, because the line above has already answered for later stages. The
    // null test must come before the model is read.
    if (Utility == nullptr || !Utility->Model->IsPurchased) return false;
    return UnlockedByHotels(static_cast<int>(Model->HotelList().size()), Config->limitRunBrotherHotel,
                            Config->limitRunBrotherLevel, *Model);
}

// --- Room-upgrade picks -------------------------------------------------------------------

void GameManager::SaveUpGrades() {
    const int hotel = CurrentHotel();
    // Hotels count from 1 and use slot hotel - 1, so a number below 1 has no slot.
    if (hotel < 1) return;
    std::vector<int>& picks = Model->UpGradesList();
    // Grows the list just far enough and fills the gap with zeros. A first pick in hotel 3 on an
    // empty list leaves 0, 0, 1.
    if (static_cast<int>(picks.size()) < hotel) picks.resize(static_cast<std::size_t>(hotel), 0);
    picks[static_cast<std::size_t>(hotel - 1)] += 1;
    // Saved at once, so a pick made just before the app is killed is kept.
    Model->Save();
}

int GameManager::LoadUpGrades() const {
    const int hotel = CurrentHotel();
    const std::vector<int>& picks = Model->UpGradesList();
    // A hotel without a slot answers 1, not 0. Once the slot exists its own count is returned,
    // which is 0 after UpGradesClear.
    if (hotel < 1 || static_cast<int>(picks.size()) < hotel) return 1;
    return picks[static_cast<std::size_t>(hotel - 1)];
}

void GameManager::UpGradesClear(int hotel) {
    std::vector<int>& picks = Model->UpGradesList();
    // Numbers outside the list are ignored, and the list is not grown. Unlike SaveUpGrades, this
    // does not save the model.
    if (hotel >= 1 && hotel <= static_cast<int>(picks.size())) picks[static_cast<std::size_t>(hotel - 1)] = 0;
}

// --- Compass ------------------------------------------------------------------------------

void GameManager::CompassAddRadioMsg(int tag, Engine::Ref<Engine::Transform> tra) {
    // The first place offered under a tag keeps it.
    CompassTagetDic.try_emplace(tag, tra);
}

namespace {
template <class Controller> Engine::Ref<Engine::Transform> ActiveHud(const Controller* controller) {
    // Each link is tested before the next is followed, and an empty reference means there is
    // nothing to point at.
    if (controller == nullptr || !controller->View || !controller->View->HudView) return {};
    Level::EntityHudView& hud = *controller->View->HudView;
    // Asks about the hierarchy, so a HUD under an inactive parent is left out even if it is
    // switched on itself.
    if (!hud.gameObject().activeInHierarchy()) return {};
    return Engine::Ref<Engine::Transform>(&hud.transform());
}
} // namespace

Engine::Ref<Engine::Transform> GameManager::GetCompassRefTarget() {
    // The map must be emptied first: CompassAddRadioMsg keeps the entry already under a tag, so
    // old targets would otherwise win over the current ones.
    CompassTagetDic.clear();
    const auto offer = [this](const auto* controller, auto tagOf) {
        // The tag is computed only when a HUD was found, so a null controller's model is not read.
        if (const auto hud = ActiveHud(controller)) CompassAddRadioMsg(tagOf(*controller->Model), hud);
    };
    const auto purchaseTarget = [](const Level::EntityModel& model) { return model.TargetPurchaseValue; };
    const auto upgradeTarget = [](const Level::EntityModel& model) { return model.TargetUpdateProgress; };
    // Rooms and cleaners stay on offer after their purchase, and their tag then switches to the
    // upgrade target.
    const auto upgradeOnceBought = [](const Level::EntityModel& model) {
        return model.IsPurchased ? model.TargetUpdateProgress : model.TargetPurchaseValue;
    };
    // The stars needed before the area's level.
    const auto areaTarget = [this](const Level::EntityModel& model) {
        // An area's purchase value is a level, so it is turned into a star total for use as a tag.
        // A value of 4 gives MaxProgress(3).
        return MaxProgress(model.TargetPurchaseValue - 1);
    };

    // The order of these offers settles ties: with equal tags a room wins over a toilet, and a
    // toilet over an area.
    for (const auto* room : Rooms)
        offer(room, upgradeOnceBought);
    for (const auto* toilet : Toilets)
        offer(toilet, purchaseTarget);
    for (const auto* area : Areas)
        offer(area, areaTarget);
    offer(Bar, purchaseTarget);
    offer(HorsePark, purchaseTarget);
    for (const auto* stall : HorsesMews)
        offer(stall, purchaseTarget);
    offer(Bonfire, purchaseTarget);
    for (const auto* seat : BonfirePlaces)
        offer(seat, purchaseTarget);
    offer(Canteen, purchaseTarget);
    for (const auto* table : CanteenRepasts)
        offer(table, purchaseTarget);
    offer(Parking, purchaseTarget);
    // The reception is tagged by its upgrade target whether or not it is bought.
    offer(Reception, upgradeTarget);
    for (const auto* cleaner : Cleaners)
        offer(cleaner, upgradeOnceBought);
    for (const auto* loader : Loaders)
        offer(loader, purchaseTarget);
    offer(Waiter, purchaseTarget);

    // Tested before begin() is followed, as an empty map has no first entry.
    if (CompassTagetDic.empty()) return {};
    return CompassTagetDic.begin()->second;
}

// --- Special need and sharing -------------------------------------------------------------

bool GameManager::IsSpecialNeed() {
    // Absent hooks lean different ways: without the guide hook the step is not done and no need
    // can start, while without the completion hook the last need counts as served.
    const bool guideDone = _hooks.IsHasGuid && _hooks.IsHasGuid(23);
    const bool needRunning = _hooks.IsSpecialNeedRunning && _hooks.IsSpecialNeedRunning();
    const bool needComplete = !_hooks.IsNeedComplete || _hooks.IsNeedComplete();
    const bool storeroomBought = Utility != nullptr && Utility->Model->IsPurchased;
    if (!guideDone || needRunning || !needComplete || !storeroomBought) return false;

    // A forced need is used up by the first call that passes the conditions above. It restarts the
    // count and skips both the guide check and the draw.
    if (_isSpecialNeedMust) {
        _isSpecialNeedMust = false;
        _randomSpecialIndex = 0;
        return true;
    }
    // Counted before the guide check, so calls turned away by it still bring the next need closer.
    ++_randomSpecialIndex;
    // The first hotel keeps its guests plain while a guide step is showing.
    if (CurrentHotel() == 1 && _hooks.IsIngGuid && _hooks.IsIngGuid()) return false;
    const bool need = IsComSpecialNeed(_randomSpecialIndex);
    if (need) _randomSpecialIndex = 0;
    return need;
}

bool GameManager::IsComSpecialNeed(int index) const {
    // Either the bought run brother or the high-probability flag selects the second pair of
    // bounds.
    const bool sooner = (RunBrother != nullptr && RunBrother->IsPurchased) || _isSpecialNeedhighProbability;
    const int min = sooner ? randomSpecialHasRunManNumMin : randomSpecialNumMin;
    const int max = sooner ? randomSpecialHasRunManNumMax : randomSpecialNumMax;
    // With bounds of 3 and 6, calls 1 to 3 give no need, calls 4 to 6 depend on the draw, and call
    // 7 gives one for certain.
    if (index <= min) return false;
    // Drawn before the upper bound is tested, so a random number is used even when the bound alone
    // decides.
    const bool drawn = RandomRatio(randomSpecialRatio);
    return index > max || drawn;
}

void GameManager::SetIsSpecialNeedMust(bool value) {
    const bool needRunning = _hooks.IsSpecialNeedRunning && _hooks.IsSpecialNeedRunning();
    const bool needComplete = !_hooks.IsNeedComplete || _hooks.IsNeedComplete();
    // While a need is running or the last one is unserved, the flag is cleared whatever the
    // argument, which also drops an earlier request.
    _isSpecialNeedMust = !needRunning && needComplete ? value : false;
}

bool GameManager::GetShareProbability() const {
    // The running index shifts the base ratio, and SetShareProbability keeps that shift between
    // -10 and 5. The draw comes first, so it uses a random number even without a channel.
    const bool drawn = RandomRatio(randomShareIndex + randomShareRatio);
    return drawn && _hooks.ChannelName && _hooks.ChannelName() == "oskiv";
}

void GameManager::SetShareProbability(bool isShare) {
    if (isShare) {
        // A share lowers the later chance by 2 points, and each call without one raises it by 1.
        // Starting from 0, one share and one call without give -1.
        randomShareIndex -= 2;
        if (_hooks.ShareClick) _hooks.ShareClick();
    } else {
        randomShareIndex += 1;
    }
    // Keeps the index within -10 to 5: a share at -9 gives -11 and is set back to -10, and a call
    // without one at 5 gives 6 and is set back to 5.
    if (randomShareIndex < -10) randomShareIndex = -10;
    if (randomShareIndex >= 6) randomShareIndex = 5;
}

// --- Room roof ------------------------------------------------------------------------------

void GameManager::UpdateRoomTopActive(Level::RoomView* roomView, bool isActive) const {
    // Acts in hotel 2 alone; in other hotels the call does nothing.
    if (CurrentHotel() != 2 || roomView == nullptr || !roomView->InsideWalls) return;
    for (const auto& mesh : roomView->InsideWalls->Meshes) {
        // Empty and inactive meshes are passed over. The first active one ends the search, even if
        // it has no child named "Top".
        if (!mesh || !mesh->activeSelf()) continue;
        if (const auto top = mesh->transform().Find("Top")) top->gameObject().SetActive(isActive);
        return;
    }
}

} // namespace Game
