/*
 * Turns the id in a prerequisite column into the place it concerns and the condition on it:
 * bought, or raised to a level. The kind selects the table to search. Room, cleaner and loader ids
 * name a level row, from which the owning place must be found; rest and special ids name the place
 * itself. The lookups read the tables' current rows, so the tables must be loaded before an id can
 * resolve.
 */
#include "data/tables/Prerequisite.h"

#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"

namespace Game::Config {
namespace {

// A level row names its place through the place row of the same hotel and stage whose
// level-group column equals the row's Group; the row's position in its group is the level needed.
template <typename LevelRow, typename PlaceRow, typename GroupOf>
std::optional<PrerequisiteTarget> ResolveLevel(int id, GroupOf groupOf) {
    // The groupOf argument reads the level-group column, whose name differs from one place table
    // to the next.
    const LevelRow* level = LevelRow::FindById(id);
    if (!level) return std::nullopt;
    // Level rows carry no place number, so the place is found by hotel, stage and group. If
    // several places share a group, the first match stands for them.
    const PlaceRow* place = PlaceRow::First([&](const PlaceRow& row) {
        return row.Hotel == level->Hotel && row.PrestigeLv == level->PrestigeLv &&
               groupOf(row) == level->Group;
    });
    if (!place) return std::nullopt;
    const int position = LevelRow::PositionInGroup(*level);
    // The first row of a group has position 0 and asks for the purchase with MinLevel 0; the third
    // has position 2 and asks for level 2 without the purchase flag.
    return PrerequisiteTarget{place->Type,   level->Hotel,  level->PrestigeLv,
                              place->Number, position == 0, position > 0 ? position : 0};
}

// Takes just Type and Number from the row; the hotel and stage are the caller's current ones.
template <typename PlaceRow>
std::optional<PrerequisiteTarget> ResolveInCurrentHotel(int id, int currentHotel, int currentPrestigeLv) {
    const PlaceRow* place = PlaceRow::FindById(id);
    if (!place) return std::nullopt;
    return PrerequisiteTarget{place->Type, currentHotel, currentPrestigeLv, place->Number, true, 0};
}

} // namespace

std::optional<PrerequisiteTarget> Prerequisite::Resolve(PrerequisiteKind kind, int id, int currentHotel,
                                                        int currentPrestigeLv) {
    if (id == 0) return std::nullopt;
    switch (kind) {
    case PrerequisiteKind::Area: {
        // Tested before the lookup, so id 1 asks for nothing even when the table has such a row.
        if (id == 1) return std::nullopt;
        const l_AreaConfig* area = l_AreaConfig::FindById(id);
        if (!area) return std::nullopt;
        return PrerequisiteTarget{EntityType::Area, area->Hotel, area->PrestigeLv, area->Number, true, 0};
    }
    case PrerequisiteKind::Room:
        return ResolveLevel<l_RoomLvlConfig, l_RoomConfig>(
            id, [](const l_RoomConfig& r) { return r.RoomLvlConfig; });
    case PrerequisiteKind::Cleaner:
        return ResolveLevel<l_CleanerLvlConfig, l_CleanerConfig>(
            id, [](const l_CleanerConfig& r) { return r.CleanerLvlConfig; });
    case PrerequisiteKind::Loader:
        return ResolveLevel<l_LoaderLvlConfig, l_LoaderConfig>(
            id, [](const l_LoaderConfig& r) { return r.LoaderLvlConfig; });
    case PrerequisiteKind::Rest:
        return ResolveInCurrentHotel<l_RestConfig>(id, currentHotel, currentPrestigeLv);
    case PrerequisiteKind::Special:
        return ResolveInCurrentHotel<l_SpecialConfig>(id, currentHotel, currentPrestigeLv);
    case PrerequisiteKind::Reception: {
        const l_ReceptionLvlConfig* level = l_ReceptionLvlConfig::FindById(id);
        if (!level) return std::nullopt;
        // The reception's saved level is compared with the row's receptionist count, not its position.
        return PrerequisiteTarget{EntityType::Reception,   level->Hotel, level->PrestigeLv, 0, false,
                                  level->ReceptionistCount};
    }
    }
    // Reached when kind holds a value outside the enumeration.
    return std::nullopt;
}

} // namespace Game::Config
