// Every prerequisite reference names a row that exists (a typo would count as met in the game)
// and resolves to a place of the referencing row's own hotel.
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
    return false;
}

void CheckReference(CheckContext& context, const char* table, int rowId, int hotel, int stage,
                    const char* column, PrerequisiteKind kind, int id) {
    if (id == 0 || (kind == PrerequisiteKind::Area && id == 1)) return;
    const std::string what = std::string(column) + " " + std::to_string(id);
    if (!Exists(kind, id)) return context.Error(table, rowId, what + " names no row");
    const auto target = Prerequisite::Resolve(kind, id, hotel, stage);
    if (!target) return context.Error(table, rowId, what + " names a level row whose place has no row");
    if (target->Hotel != hotel) context.Error(table, rowId, what + " names a place of another hotel");
}

} // namespace

void CheckPrerequisiteReferences(CheckContext& context) {
    using K = PrerequisiteKind;
    for (const auto& r : l_ReceptionLvlConfig::List()) {
        const char* t = "l_ReceptionLvlConfig";
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreArea", K::Area, r.PreArea);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreLoader", K::Loader, r.PreLoader);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRoom", K::Room, r.PreRoom);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreCleaner", K::Cleaner, r.PreCleaner);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRest", K::Rest, r.PreRest);
    }
    for (const auto& r : l_RestConfig::List()) {
        const char* t = "l_RestConfig";
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRoom", K::Room, r.PreRoom);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreCleaner", K::Cleaner, r.PreCleaner);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreLoader", K::Loader, r.PreLoader);
    }
    for (const auto& r : l_SpecialConfig::List()) {
        const char* t = "l_SpecialConfig";
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreSpecial", K::Special, r.PreSpecial);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRoom", K::Room, r.PreRoom);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreCleaner", K::Cleaner, r.PreCleaner);
        if (r.PreSpecial == r.Id) context.Error(t, r.Id, "PreSpecial names the row itself");
    }
    for (const auto& r : l_CleanerLvlConfig::List()) {
        const char* t = "l_CleanerLvlConfig";
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreArea", K::Area, r.PreArea);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreLoader", K::Loader, r.PreLoader);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRoom", K::Room, r.PreRoom);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreReception", K::Reception, r.PreReception);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRest", K::Rest, r.PreRest);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreCleaner", K::Cleaner, r.PreCleaner);
    }
    for (const auto& r : l_LoaderLvlConfig::List()) {
        const char* t = "l_LoaderLvlConfig";
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreArea", K::Area, r.PreArea);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreSpecial", K::Special, r.PreSpecial);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRoom", K::Room, r.PreRoom);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRest", K::Rest, r.PreRest);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreRecetion", K::Reception, r.PreRecetion);
        CheckReference(context, t, r.Id, r.Hotel, r.PrestigeLv, "PreCleaner", K::Cleaner, r.PreCleaner);
    }
}

} // namespace Tools
