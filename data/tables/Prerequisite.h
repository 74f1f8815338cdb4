#pragma once

#include <optional>

#include "data/config/EntityType.h"

namespace Game::Config {

// The tables a prerequisite column refers to.
enum class PrerequisiteKind {
    Area,      // PreArea -> l_AreaConfig.Id
    Room,      // PreRoom -> l_RoomLvlConfig.Id
    Rest,      // PreRest -> l_RestConfig.Id
    Special,   // PreSpecial -> l_SpecialConfig.Id
    Cleaner,   // PreCleaner -> l_CleanerLvlConfig.Id
    Loader,    // PreLoader -> l_LoaderLvlConfig.Id
    Reception, // PreReception / PreRecetion -> l_ReceptionLvlConfig.Id
};

// What a prerequisite asks of the saved state: the place (its entity id is built from Hotel,
// PrestigeLv, Type and Number) must be bought, or its saved level must reach MinLevel.
struct PrerequisiteTarget {
    EntityType Type = EntityType::None;
    int Hotel = 0;
    int PrestigeLv = 0;
    int Number = 0;
    bool RequiresPurchase = false;
    int MinLevel = 0;
};

// Resolves a prerequisite reference against the tables. Nothing to check (always met) for 0,
// for PreArea 1, for an id no row has, and for a level row whose place has no row.
class Prerequisite {
public:
    static std::optional<PrerequisiteTarget> Resolve(PrerequisiteKind kind, int id, int currentHotel,
                                                     int currentPrestigeLv);
};

} // namespace Game::Config
