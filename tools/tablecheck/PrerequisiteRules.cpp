// Every prerequisite reference names a row that exists (a typo would count as met in the game)
// and resolves to a place of the referencing row's own hotel.
#include <initializer_list>

#include "data/tables/Prerequisite.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "tools/tablecheck/CheckContext.h"

namespace Tools {
namespace {

using namespace Game::Config;

// The kind decides which table an id belongs to. Area, Rest and Special ids name the place row
// itself, while Room, Cleaner, Loader and Reception ids name a level row: PreRoom 12 is the room
// level row with Id 12, not room number 12.
bool Exists(PrerequisiteKind kind, int id) {
    switch (kind) {
    case PrerequisiteKind::Area:
        return l_AreaConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Room:
        return l_RoomLvlConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Rest:
        return l_RestConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Special:
        return l_SpecialConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Cleaner:
        return l_CleanerLvlConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Loader:
        return l_LoaderLvlConfig::FindById(id) != nullptr;
    case PrerequisiteKind::Reception:
        return l_ReceptionLvlConfig::FindById(id) != nullptr;
    }
    // Reached by a kind without a case above. Answering false gets the reference reported instead
    // of letting it pass unchecked.
    return false;
}

// The tests go from the id to the place: is a prerequisite set, does the row exist, does it lead
// to a place, is that place in the same hotel. The first two failures return, since the later
// tests need what the earlier ones found.
void CheckReference(CheckContext& context, const char* table, int rowId, int hotel, int stage,
                    const char* column, PrerequisiteKind kind, int id) {
    // 0 means the column sets no prerequisite, and area 1 is owned from the start, so neither
    // needs a row to be found.
    if (id == 0 || (kind == PrerequisiteKind::Area && id == 1)) return;
    const std::string what = std::string(column) + " " + std::to_string(id);
    if (!Exists(kind, id)) return context.Error(table, rowId, what + " names no row");
    const auto target = Prerequisite::Resolve(kind, id, hotel, stage);
    // The level row exists, but no place uses its group. ProgressSimulation::IsMet counts an
    // unresolved reference as met, so such a row would hold nothing back there.
    if (!target) return context.Error(table, rowId, what + " names a level row whose place has no row");
    // No return here: a reference to another hotel's storeroom gets both messages.
    if (target->Hotel != hotel) context.Error(table, rowId, what + " names a place of another hotel");
    // The storeroom opens by itself and is never saved as bought: waiting for it waits forever.
    if (kind == PrerequisiteKind::Special)
        if (const auto* special = l_SpecialConfig::FindById(id); special && special->Type == Game::Config::EntityType::Utility)
            context.Error(table, rowId, what + " names the storeroom, which is never saved as bought");
}

// One prerequisite column of a row class: its name, the kind of row it names, the member.
template <class Row> struct ReferenceColumn {
    // Printed in the messages as it stands, so it should match the column's name in the table.
    const char* column;
    PrerequisiteKind kind;
    // A pointer to member lets CheckColumns read a different column of the same row through
    // r.*c.field, so one loop serves all tables.
    int Row::*field;
};

// Checks every listed prerequisite column of every row of one table.
template <class Row>
void CheckColumns(CheckContext& context, const char* table,
                  std::initializer_list<ReferenceColumn<Row>> columns) {
    // A row class used here must have Id, Hotel and PrestigeLv next to the listed columns, because
    // CheckReference resolves an id from the hotel and stage of the row that names it.
    for (const Row& r : Row::List()) {
        for (const ReferenceColumn<Row>& c : columns)
            CheckReference(context, table, r.Id, r.Hotel, r.PrestigeLv, c.column, c.kind, r.*c.field);
    }
}

} // namespace

// Only the columns listed here are checked. A new prerequisite column needs an entry with the
// right kind, since a wrong kind looks the id up in another table, and it needs a test in
// ProgressSimulation to take part in the simulated purchases.
void CheckPrerequisiteReferences(CheckContext& context) {
    using K = PrerequisiteKind;
    using Reception = l_ReceptionLvlConfig;
    // The row type is spelled out in each call because it cannot be deduced from the nested
    // braces.
    CheckColumns<Reception>(context, "l_ReceptionLvlConfig",
                            {{"PreArea", K::Area, &Reception::PreArea},
                             {"PreLoader", K::Loader, &Reception::PreLoader},
                             {"PreRoom", K::Room, &Reception::PreRoom},
                             {"PreCleaner", K::Cleaner, &Reception::PreCleaner},
                             {"PreRest", K::Rest, &Reception::PreRest}});
    CheckColumns<l_RestConfig>(context, "l_RestConfig",
                               {{"PreRoom", K::Room, &l_RestConfig::PreRoom},
                                {"PreCleaner", K::Cleaner, &l_RestConfig::PreCleaner},
                                {"PreLoader", K::Loader, &l_RestConfig::PreLoader}});
    CheckColumns<l_SpecialConfig>(context, "l_SpecialConfig",
                                  {{"PreSpecial", K::Special, &l_SpecialConfig::PreSpecial},
                                   {"PreRoom", K::Room, &l_SpecialConfig::PreRoom},
                                   {"PreCleaner", K::Cleaner, &l_SpecialConfig::PreCleaner}});
    // A row that names itself passes CheckReference, as it exists and lies in its own hotel, yet
    // it asks to be bought before itself.
    for (const auto& r : l_SpecialConfig::List()) {
        if (r.PreSpecial == r.Id) context.Error("l_SpecialConfig", r.Id, "PreSpecial names the row itself");
    }
    using Cleaner = l_CleanerLvlConfig;
    CheckColumns<Cleaner>(context, "l_CleanerLvlConfig",
                          {{"PreArea", K::Area, &Cleaner::PreArea},
                           {"PreLoader", K::Loader, &Cleaner::PreLoader},
                           {"PreRoom", K::Room, &Cleaner::PreRoom},
                           {"PreReception", K::Reception, &Cleaner::PreReception},
                           {"PreRest", K::Rest, &Cleaner::PreRest},
                           {"PreCleaner", K::Cleaner, &Cleaner::PreCleaner}});
    using Loader = l_LoaderLvlConfig;
    CheckColumns<Loader>(context, "l_LoaderLvlConfig",
                         {{"PreArea", K::Area, &Loader::PreArea},
                          {"PreSpecial", K::Special, &Loader::PreSpecial},
                          {"PreRoom", K::Room, &Loader::PreRoom},
                          {"PreRest", K::Rest, &Loader::PreRest},
                          {"PreRecetion", K::Reception, &Loader::PreRecetion},
                          {"PreCleaner", K::Cleaner, &Loader::PreCleaner}});
}

} // namespace Tools
