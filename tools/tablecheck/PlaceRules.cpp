// Rules on the place and staff tables: stages, areas, numbering, level groups, kinds.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "data/tables/FieldConversion.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "tools/tablecheck/CheckContext.h"
#include "tools/tablecheck/HotelShape.h"

namespace Tools {
namespace {

using namespace Game::Config;

// Speed and CleaningTime reach this tool as text, so the number has to be parsed before it can be
// judged. The && reads value only after a successful parse: "0.5" passes, while "0", a negative
// number and text that does not parse all give false.
bool IsPositiveDecimal(const std::string& text) {
    float value = 0;
    return TryParseTableFloat(text, value) && value > 0;
}

// Every row of a level group carries one hotel, and a group number serves one place per stage.
template <typename LevelRow, typename PlaceRow, typename GroupOf>
void CheckLevelGroups(CheckContext& context, const char* placeTable, const char* levelTable,
                      GroupOf groupOf) {
    // The stage is part of the key, so a group number may return in another stage: (1, 7) and (2,
    // 7) are two groups, while two places of stage 1 that both name group 7 clash.
    std::map<std::pair<int, int>, int> owner; // (stage, group) -> place row id
    for (const PlaceRow& place : PlaceRow::List()) {
        const int group = groupOf(place);
        // emplace leaves an existing entry alone, so the first place in table order stays the
        // owner and each later one is reported against that first Id.
        const auto [it, fresh] = owner.emplace(std::make_pair(place.PrestigeLv, group), place.Id);
        if (!fresh)
            context.Error(placeTable, place.Id,
                          "shares its level group " + std::to_string(group) + " with Id " +
                              std::to_string(it->second));
        // An empty group is reported once here, and the loop below then has nothing to walk. Level
        // rows are sought with the place's own stage, so rows filed under the right group but
        // another stage do not help.
        const auto levels = LevelRow::Levels(group, place.PrestigeLv);
        if (levels.empty()) context.Error(placeTable, place.Id, std::string("has no rows in ") + levelTable);
        for (const LevelRow* level : levels)
            if (level->Hotel != place.Hotel)
                context.Error(levelTable, level->Id,
                              "belongs to the group of hotel " + std::to_string(place.Hotel) +
                                  " but names hotel " + std::to_string(level->Hotel));
    }
    // The reverse direction: a level row whose stage and group no place names. It must run after
    // the loop above has filled owner, or every level row would be reported.
    for (const LevelRow& level : LevelRow::List())
        if (!owner.count({level.PrestigeLv, level.Group}))
            context.Error(levelTable, level.Id,
                          "belongs to no place (group " + std::to_string(level.Group) + ")");
}

// A stage has L - 1 areas, numbered 1 to L - 1, and its last level is also the first level of the
// next stage. The checks go from the stage row to its areas and then to its reception, and an
// error does not stop the other stages.
void CheckStagesAndAreas(CheckContext& context, const HotelShape& hotel) {
    for (int stage = 1; stage <= 3; ++stage) {
        const l_PrestigeConfig* row = l_PrestigeConfig::Find(hotel.Hotel, stage);
        // Without a stage row the rest of the stage is skipped, its areas and reception count
        // included, so the one gap gives one message and row is not used while null.
        if (!row) {
            context.report.Error("l_PrestigeConfig has no row for hotel " + std::to_string(hotel.Hotel) +
                                 " stage " + std::to_string(stage));
            continue;
        }
        // With L = 5 the stages end at levels 5, 9 and 13: 1 * 4 + 1, 2 * 4 + 1 and 3 * 4 + 1.
        // ProgressSimulation counts on this, because it starts a stage at (stage - 1) * (L - 1) +
        // 1 and takes the cap from this row.
        if (row->Level != stage * (hotel.L - 1) + 1)
            context.Error("l_PrestigeConfig", row->Id,
                          "stage " + std::to_string(stage) + " should end at level " +
                              std::to_string(stage * (hotel.L - 1) + 1));
        for (int area = 1; area < hotel.L; ++area) {
            const l_AreaConfig* areaRow = l_AreaConfig::Find(hotel.Hotel, area, stage);
            const std::string where = "hotel " + std::to_string(hotel.Hotel) + " stage " +
                                      std::to_string(stage) + " area " + std::to_string(area);
            // The checks below all read areaRow, so a missing row has to end this round of the
            // loop after its message.
            if (!areaRow) {
                context.report.Error("l_AreaConfig has no row for " + where);
                continue;
            }
            // The area's entity id ends in its Number; area 1 counts as bought only as ..._Area_1.
            if (areaRow->Number != area) context.Error("l_AreaConfig", areaRow->Id, "Number must equal Area");
            // ProgressSimulation does not read TargetLvl: it opens area n once the level, counted
            // from the start of the stage, reaches n. The simulated order matches the table only
            // while this rule holds.
            if (hotel.FoldToStage(areaRow->TargetLvl) != area)
                context.Error("l_AreaConfig", areaRow->Id,
                              "TargetLvl must fold to its area number " + std::to_string(area));
            if (area == 1 && areaRow->PricePurchase != 0)
                context.Error("l_AreaConfig", areaRow->Id, "area 1 is always bought: price 0");
            // Group 0 stands for an area that asks for no goods, so it is let through; another
            // number must lead to at least one goods row.
            if (areaRow->PurchaseConfigGroup != 0 &&
                l_PurchaseConfig::Goods(areaRow->PurchaseConfigGroup).empty())
                context.Error("l_AreaConfig", areaRow->Id,
                              "names the goods group " + std::to_string(areaRow->PurchaseConfigGroup) +
                                  ", which has no rows");
        }
        // Both none and two or more are errors, since the simulation works with a single reception
        // row for a hotel and stage.
        if (l_ReceptionConfig::All([&](const l_ReceptionConfig& r) {
                return r.Hotel == hotel.Hotel && r.PrestigeLv == stage;
            }).size() != 1)
            context.report.Error("l_ReceptionConfig needs exactly one row for hotel " +
                                 std::to_string(hotel.Hotel) + " stage " + std::to_string(stage));
    }
}

// Walks the whole tables instead of one hotel's rows, so it is called once, outside the hotel
// loop, and also covers rows whose hotel or stage the per-hotel checks do not visit. The Id 1 rule
// matters to CheckReference too, which accepts PreArea 1 without looking the row up.
void CheckAreaRows(CheckContext& context) {
    for (const l_AreaConfig& row : l_AreaConfig::List()) {
        // PreArea 1 always counts as met: only an area 1 row may carry the Id 1.
        if (row.Id == 1 && row.Area != 1)
            context.Error("l_AreaConfig", row.Id, "the Id 1 is reserved for an area 1");
        // Zero is allowed here: area 1 has to have price 0.
        if (row.PricePurchase < 0 || row.MaxCash < 0)
            context.Error("l_AreaConfig", row.Id, "negative price or cash limit");
    }
    for (const l_PurchaseConfig& goods : l_PurchaseConfig::List())
        if (goods.Type == InventoryType::None || goods.Num <= 0)
            context.Error("l_PurchaseConfig", goods.Id, "asks for no goods");
}

void CheckReception(CheckContext& context) {
    for (const l_ReceptionConfig& reception : l_ReceptionConfig::List()) {
        if (reception.UnitProceedTime <= 0)
            context.Error("l_ReceptionConfig", reception.Id, "UnitProceedTime must be above 0");
        // The position in the list is the level, counted from 0, so the third row is level 2 and
        // needs ReceptionistCount 2. An empty group passes this loop without a message;
        // CheckLevelGroups below reports it.
        const auto levels = l_ReceptionLvlConfig::Levels(reception.ReceptionLvlConfig, reception.PrestigeLv);
        // A PreReception reference compares the reception level with the row's receptionist count.
        for (std::size_t k = 0; k < levels.size(); ++k)
            if (levels[k]->ReceptionistCount != static_cast<int>(k))
                context.Error("l_ReceptionLvlConfig", levels[k]->Id,
                              "level " + std::to_string(k) + " needs ReceptionistCount " + std::to_string(k));
    }
    // The lambda tells the template which column holds the group number, because each place table
    // has its own name for it.
    CheckLevelGroups<l_ReceptionLvlConfig, l_ReceptionConfig>(
        context, "l_ReceptionConfig", "l_ReceptionLvlConfig",
        [](const l_ReceptionConfig& r) { return r.ReceptionLvlConfig; });
}

// The order of rows is part of what is checked: rooms keep their table order, and
// ProgressSimulation relies on that order to find the last room of an area and on the numbers to
// find the room before.
void CheckRooms(CheckContext& context, const HotelShape& hotel) {
    for (int stage = 1; stage <= 3; ++stage) {
        const auto rooms = l_RoomConfig::All(
            [&](const l_RoomConfig& r) { return r.Hotel == hotel.Hotel && r.PrestigeLv == stage; });
        const std::string where = "hotel " + std::to_string(hotel.Hotel) + " stage " + std::to_string(stage);
        // The advert cash box reads rooms 2 and 3 and the third level row of the hotel and stage.
        if (rooms.size() < 3) context.report.Error("l_RoomConfig needs at least 3 rooms in " + where);
        // Counts the level rows of all rooms of the hotel and stage together, not those of one
        // room.
        if (l_RoomLvlConfig::All([&](const l_RoomLvlConfig& r) {
                return r.Hotel == hotel.Hotel && r.PrestigeLv == stage;
            }).size() < 3)
            context.report.Error("l_RoomLvlConfig needs at least 3 rows in " + where);
        // Starting at 0 lets the first room pass the order test with any area from 1 up. Areas 1,
        // 1, 2, 3 pass; with 1, 2, 1 the third room is reported, because its area falls back from
        // 2 to 1.
        int previousArea = 0;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            const l_RoomConfig& room = *rooms[i];
            // Rooms are offered in number order and upgraded area by area: number them consecutively.
            if (room.Number != static_cast<int>(i) + 1)
                context.Error("l_RoomConfig", room.Id,
                              "rooms of " + where + " must be numbered 1, 2, ... in table order");
            if (room.Area < previousArea)
                context.Error("l_RoomConfig", room.Id, "rooms of one area must be numbered together");
            previousArea = room.Area;
            if (room.Area < 1 || room.Area >= hotel.L)
                context.Error("l_RoomConfig", room.Id, "stands in no area of its stage");
            if (room.Type != EntityType::Room) context.Error("l_RoomConfig", room.Id, "Type must be Room");
            if (room.StayDuration <= 0)
                context.Error("l_RoomConfig", room.Id, "StayDuration must be above 0");
            // ProgressSimulation gives room 1 to the player at the start of a stage, along with
            // area 1. In a later area it would count as owned before its area is open.
            if (room.Number == 1) {
                if (room.Area != 1)
                    context.Error("l_RoomConfig", room.Id,
                                  "room 1 counts as bought: it must stand in area 1");
                // BuildStarMap adds the rewards of all levels of a room, but room 1 receives its
                // level 0 without a purchase and so without the reward. Stars on that row would be
                // demanded for a level rise and never earned. The empty test guards front(); a
                // missing group is reported by CheckLevelGroups.
                const auto levels = l_RoomLvlConfig::Levels(room.RoomLvlConfig, room.PrestigeLv);
                if (!levels.empty() && levels.front()->PurchaseReward != 0)
                    context.Error("l_RoomLvlConfig", levels.front()->Id,
                                  "room 1 is never bought: its level 0 grants no stars");
            }
        }
    }
}

void CheckToilets(CheckContext& context) {
    // The loop below says nothing about an empty table, so this case needs its own test.
    if (l_RestConfig::List().empty())
        context.report.Error("l_RestConfig needs at least one row (no rows, no level progress)");
    // A toilet number has to be unique within its hotel and stage only. insert refuses the second
    // toilet with the same three values, so the later row is the one reported.
    std::set<std::tuple<int, int, int>> numbers;
    for (const l_RestConfig& toilet : l_RestConfig::List()) {
        if (!numbers.insert({toilet.Hotel, toilet.PrestigeLv, toilet.Number}).second)
            context.Error("l_RestConfig", toilet.Id, "repeats the number of another toilet of its stage");
        if (toilet.Type != EntityType::WC) context.Error("l_RestConfig", toilet.Id, "Type must be WC");
        if (toilet.StayDuration <= 0)
            context.Error("l_RestConfig", toilet.Id, "StayDuration must be above 0");
        // The cleaner table also holds HorseParkWaiter and BonfireWaiter rows, so the kind is
        // compared as well as the area. The simulation makes the same comparison and holds the
        // toilet back until such a cleaner is hired; with none in the area the toilet could not be
        // bought.
        const bool cleanerInArea = l_CleanerConfig::First([&](const l_CleanerConfig& c) {
            return c.Hotel == toilet.Hotel && c.PrestigeLv == toilet.PrestigeLv && c.Area == toilet.Area &&
                   c.Type == EntityType::Cleaner;
        });
        if (toilet.MustPurchaseCleaner && !cleanerInArea)
            context.Error("l_RestConfig", toilet.Id, "needs a cleaner, but its area has none");
    }
    // Buying hotel 1's toilet numbered 3 in area 3 starts the guide's daily-task step.
    if (!l_RestConfig::First([](const l_RestConfig& t) {
            return t.Hotel == 1 && t.PrestigeLv == 1 && t.Area == 3 && t.Number == 3;
        }))
        context.report.Error("l_RestConfig needs hotel 1's toilet 3 in area 3 in stage 1 (its purchase "
                             "starts the daily-task guide step)");
}

// Lists the kinds that may have a PurchaseReward other than 0; CheckSpecials reports a reward on
// any other kind. A new kind that pays stars has to be added here.
bool GrantsStars(EntityType type) {
    return type == EntityType::Bar || type == EntityType::Stable || type == EntityType::Canteen ||
           type == EntityType::HorsePark || type == EntityType::Bonfire;
}

// For these kinds the Number tells the rows of a hotel apart. For the rest CheckSpecials ignores
// it, which makes a second row of the kind a repeat.
bool HasSeveralPlaces(EntityType type) {
    return type == EntityType::HorseMews || type == EntityType::BonfirePlace ||
           type == EntityType::CanteenRepast;
}

void CheckSpecials(CheckContext& context, const HotelShape& hotel) {
    std::map<std::pair<EntityType, int>, int> seen;
    for (const l_SpecialConfig* row :
         l_SpecialConfig::All([&](const l_SpecialConfig& r) { return r.Hotel == hotel.Hotel; })) {
        // The lookup takes the first row of the hotel and kind (and number for multi-place kinds).
        const int number = HasSeveralPlaces(row->Type) ? row->Number : 0;
        // Two Bar rows numbered 1 and 2 both give the key (Bar, 0) and clash, while HorseMews 1
        // and 2 keep separate keys.
        const auto [it, fresh] = seen.emplace(std::make_pair(row->Type, number), row->Id);
        if (!fresh)
            context.Error("l_SpecialConfig", row->Id, "repeats the kind of Id " + std::to_string(it->second));
        // BuildStarMap adds the reward of every special row of the hotel, whatever its kind, but
        // the simulation leaves VIP rows out of its purchases. A reward there would raise the
        // stars asked for without a way to earn them.
        if (!GrantsStars(row->Type) && row->PurchaseReward != 0)
            context.Error("l_SpecialConfig", row->Id,
                          "this kind is never bought for stars: PurchaseReward must be 0");
        if (row->Area < 1 || row->Area >= hotel.L)
            context.Error("l_SpecialConfig", row->Id, "stands in no area");
        if (row->PrestigeLv != 1)
            context.Error("l_SpecialConfig", row->Id,
                          "one row serves every stage: its stars are filed under stage 1");
        if (row->Type == EntityType::VIP && row->Fee > 10)
            context.Error("l_SpecialConfig", row->Id,
                          "the VIP pile pays at most 10 per pack: Fee must be 10 or less");
        // Only these two kinds are held to a time above 0; other kinds may leave the column at 0.
        if ((row->Type == EntityType::Bar || row->Type == EntityType::Stable) && row->UnitProceedTime <= 0)
            context.Error("l_SpecialConfig", row->Id, "UnitProceedTime must be above 0");
    }
    // Other hotels may go without these kinds. The loop goes on after a miss, so each absent kind
    // gets its own message.
    if (hotel.Hotel == 1)
        for (EntityType needed : {EntityType::Stable, EntityType::Elevator, EntityType::Utility,
                                  EntityType::StableWaiter, EntityType::VIP})
            if (!l_SpecialConfig::Find(1, needed))
                context.report.Error("l_SpecialConfig: hotel 1 needs a " + std::string(EnumName(needed)) +
                                     " row");
}

// Serves any worker table whose rows have Id, Hotel, PrestigeLv, Number, Type and PricePurchase.
// The kinds of one table share one run of numbers: a Cleaner 2 and a HorseParkWaiter 2 of the same
// hotel and stage are a repeat, although their kinds differ.
template <typename Worker>
void CheckWorkerNumbers(CheckContext& context, const char* table, std::initializer_list<EntityType> kinds) {
    std::set<std::tuple<int, int, int>> numbers;
    for (const Worker& worker : Worker::List()) {
        if (!numbers.insert({worker.Hotel, worker.PrestigeLv, worker.Number}).second)
            context.Error(table, worker.Id, "repeats the number of another worker of its stage");
        if (std::find(kinds.begin(), kinds.end(), worker.Type) == kinds.end())
            context.Error(table, worker.Id, "has a Type this table does not hold");
        if (worker.PricePurchase < 0) context.Error(table, worker.Id, "negative price");
    }
}

void CheckStaff(CheckContext& context) {
    CheckWorkerNumbers<l_CleanerConfig>(
        context, "l_CleanerConfig",
        {EntityType::Cleaner, EntityType::HorseParkWaiter, EntityType::BonfireWaiter});
    CheckWorkerNumbers<l_LoaderConfig>(context, "l_LoaderConfig",
                                       {EntityType::Loader, EntityType::CanteenWaiter});
    CheckLevelGroups<l_CleanerLvlConfig, l_CleanerConfig>(
        context, "l_CleanerConfig", "l_CleanerLvlConfig",
        [](const l_CleanerConfig& c) { return c.CleanerLvlConfig; });
    CheckLevelGroups<l_LoaderLvlConfig, l_LoaderConfig>(
        context, "l_LoaderConfig", "l_LoaderLvlConfig",
        [](const l_LoaderConfig& l) { return l.LoaderLvlConfig; });
    for (const l_CleanerLvlConfig& level : l_CleanerLvlConfig::List())
        if (!IsPositiveDecimal(level.Speed) || !IsPositiveDecimal(level.CleaningTime))
            context.Error("l_CleanerLvlConfig", level.Id,
                          "Speed and CleaningTime must be decimal numbers above 0");
    for (const l_LoaderLvlConfig& level : l_LoaderLvlConfig::List())
        if (!IsPositiveDecimal(level.Speed) || level.InventoryMax <= 0)
            context.Error("l_LoaderLvlConfig", level.Id,
                          "Speed must be a decimal above 0 and InventoryMax above 0");
    // Loaders of an area are offered in turn: base (1, canteen waiters 4), base + 1, ...
    std::map<std::tuple<int, int, int, bool>, std::vector<int>> loaderNumbers;
    // The flag in the key keeps canteen waiters apart from the loaders of the same area, because
    // the two count from different bases. Numbers are gathered in table order, which need not be
    // number order.
    for (const l_LoaderConfig& loader : l_LoaderConfig::List())
        loaderNumbers[{loader.Hotel, loader.PrestigeLv, loader.Area,
                       loader.Type == EntityType::CanteenWaiter}]
            .push_back(loader.Number);
    // After sorting, position i must hold base + i. Loaders 2, 1, 3 pass; 1, 3 fails at the second
    // position, where 2 is expected; 4, 5 passes for canteen waiters. A repeat fails too, and each
    // position that is off adds a message.
    for (auto& [key, numbers] : loaderNumbers) {
        std::sort(numbers.begin(), numbers.end());
        // The same bases stand in the loaderStep of ProgressSimulation, which offers the number
        // base + shared level. The two places have to change together, and a gap in the numbers
        // would leave a turn that no loader can take.
        const int base = std::get<3>(key) ? 4 : 1;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i] != base + static_cast<int>(i))
                context.report.Error(
                    "l_LoaderConfig: the loaders of hotel " + std::to_string(std::get<0>(key)) + " stage " +
                    std::to_string(std::get<1>(key)) + " area " + std::to_string(std::get<2>(key)) +
                    " must be numbered " + std::to_string(base) + ", " + std::to_string(base + 1) + ", ...");
    }
}

} // namespace

// Runs the whole-table checks once and the per-hotel checks for each hotel found. The checks share
// nothing but the context they report to, so their order decides only the order of the messages.
// None of them stops the run, and one pass therefore lists the errors of all tables.
void CheckPlaceTables(CheckContext& context) {
    const std::vector<HotelShape> hotels = HotelShape::AllHotels(context.report);
    CheckAreaRows(context);
    CheckReception(context);
    CheckToilets(context);
    CheckStaff(context);
    // This stands here and not in CheckRooms because CheckLevelGroups walks the rooms of all
    // hotels; inside the hotel loop each of its messages would appear once per hotel.
    CheckLevelGroups<l_RoomLvlConfig, l_RoomConfig>(context, "l_RoomConfig", "l_RoomLvlConfig",
                                                    [](const l_RoomConfig& r) { return r.RoomLvlConfig; });
    for (const HotelShape& hotel : hotels) {
        CheckStagesAndAreas(context, hotel);
        CheckRooms(context, hotel);
        CheckSpecials(context, hotel);
    }
}

} // namespace Tools
