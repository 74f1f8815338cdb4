/*
 * Plays a hotel's three stages on the tables alone, to find out whether the level cap and the
 * purchases can be reached. The constructor files the stars that each area can pay, and Run then
 * plays the stages in order. RunStage repeats its purchase steps until a whole pass changes
 * nothing and lists what is still missing. The steps meet in two members, stars_ and levels_,
 * which carry over from stage to stage. Stars, levels and prerequisites decide a purchase; prices
 * are not looked at.
 */
#include "tools/tablecheck/ProgressSimulation.h"

#include <algorithm>
#include <functional>

#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"

namespace Tools {
namespace {

using namespace Game::Config;
using K = PrerequisiteKind;

std::string Describe(EntityType type, int number, int level) {
    return std::string(EnumName(type)) + " " + std::to_string(number) + " level " + std::to_string(level);
}

} // namespace

// The star map has to be ready before Run, because MaxProgress reads it for each level rise.
ProgressSimulation::ProgressSimulation(HotelShape hotel) : hotel_(hotel) {
    BuildStarMap();
}

// The stars of a place row are filed under its Area, raised in later stages by the level at
// which the previous stage ended, less 1; a room files the rewards of all its levels.
void ProgressSimulation::BuildStarMap() {
    // If stage 1 ended at level 5, area 2 of stage 2 is filed under 2 + 5 - 1 = 6, which is the
    // hotel level that opens it. Keys of different stages therefore follow on from each other, and
    // MaxProgress can compare them with a level.
    const auto keyOf = [&](int area, int stage) {
        if (stage < 2) return area;
        const l_PrestigeConfig* previous = l_PrestigeConfig::Find(hotel_.Hotel, stage - 1);
        return area + (previous ? previous->Level - 1 : 0);
    };
    for (const l_RoomConfig& room : l_RoomConfig::List()) {
        if (room.Hotel != hotel_.Hotel) continue;
        for (const l_RoomLvlConfig* level : l_RoomLvlConfig::Levels(room.RoomLvlConfig, room.PrestigeLv))
            starMap_[keyOf(room.Area, room.PrestigeLv)] += level->PurchaseReward;
    }
    for (const l_SpecialConfig& special : l_SpecialConfig::List())
        if (special.Hotel == hotel_.Hotel)
            starMap_[keyOf(special.Area, special.PrestigeLv)] += special.PurchaseReward;
    for (const l_RestConfig& toilet : l_RestConfig::List())
        if (toilet.Hotel == hotel_.Hotel)
            starMap_[keyOf(toilet.Area, toilet.PrestigeLv)] += toilet.PurchaseReward;
}

// Gives the stars needed to leave a level: all rewards filed under keys up to it. With 10, 20 and
// 30 stars under keys 1, 2 and 3, leaving level 2 takes 30. At the level cap or above, the sum
// stops at the key below the cap.
int ProgressSimulation::MaxProgress(int level, int stage) const {
    const l_PrestigeConfig* row = l_PrestigeConfig::Find(hotel_.Hotel, stage);
    const int levelCap = row ? row->Level : 0;
    const int cap = level < levelCap ? level : levelCap - 1;
    int sum = 0;
    for (const auto& [key, value] : starMap_)
        if (key <= cap) sum += value;
    return sum;
}

// -1 means not bought and 0 means bought at its first level. The steps build on this: >= 0 tests
// for a purchase, and adding 1 gives the next level row in both cases.
int ProgressSimulation::Level(const PlaceKey& key) const {
    const auto found = levels_.find(key);
    return found == levels_.end() ? -1 : found->second;
}

// A reference that resolves to no place counts as met. The reception needs no purchase, so a
// missing entry is read as level 0 there. For other places RequiresPurchase is tested on its own,
// before the level is compared with MinLevel.
bool ProgressSimulation::IsMet(PrerequisiteKind kind, int id, int stage) const {
    const auto target = Prerequisite::Resolve(kind, id, hotel_.Hotel, stage);
    if (!target) return true;
    const int level = Level({target->Type, target->Hotel, target->PrestigeLv, target->Number});
    if (target->Type == EntityType::Reception) return std::max(level, 0) >= target->MinLevel;
    if (target->RequiresPurchase && level < 0) return false;
    return level >= target->MinLevel;
}

// Plays one stage from its first level until nothing more can be bought. It adds to the stars_ and
// levels_ left by the stages before, so the stages have to be run in rising order.
ProgressSimulation::StageResult ProgressSimulation::RunStage(int stage) {
    const int h = hotel_.Hotel;
    // With L = 5, stage 2 has offset 4: it starts at level 5, where stage 1 ended, and its area n
    // opens at level 4 + n.
    const int offset = (stage - 1) * (hotel_.L - 1);
    const l_PrestigeConfig* stageRow = l_PrestigeConfig::Find(h, stage);
    // Without a stage row the cap equals the starting level, so the level does not rise and
    // CheckProgress does not call the hotel stuck.
    const int levelCap = stageRow ? stageRow->Level : offset + 1;
    int level = offset + 1;
    const auto areaBought = [&](int area) { return Level({EntityType::Area, h, stage, area}) >= 0; };
    const auto bought = [&](EntityType type, int number) { return Level({type, h, stage, number}) >= 0; };
    // Writes the level and nothing else; a step that earns stars adds them itself. Area 1, the
    // reception and room 1 are set below without stars, as they are not bought.
    const auto set = [&](EntityType type, int number, int to) { levels_[{type, h, stage, number}] = to; };
    set(EntityType::Area, 1, 0);
    set(EntityType::Reception, 0, 0);

    const auto rooms =
        l_RoomConfig::All([&](const l_RoomConfig& r) { return r.Hotel == h && r.PrestigeLv == stage; });
    if (!rooms.empty() && rooms.front()->Number == 1) set(EntityType::Room, 1, 0);
    const auto toilets =
        l_RestConfig::All([&](const l_RestConfig& r) { return r.Hotel == h && r.PrestigeLv == stage; });
    // VIP rows are left out, so they are neither bought nor expected at the end. The stage is not
    // compared, because one special row serves all stages.
    const auto specials = l_SpecialConfig::All(
        [&](const l_SpecialConfig& r) { return r.Hotel == h && r.Type != EntityType::VIP; });
    const auto cleaners =
        l_CleanerConfig::All([&](const l_CleanerConfig& r) { return r.Hotel == h && r.PrestigeLv == stage; });
    const auto loaders =
        l_LoaderConfig::All([&](const l_LoaderConfig& r) { return r.Hotel == h && r.PrestigeLv == stage; });
    const l_ReceptionConfig* reception = l_ReceptionConfig::Find(h, stage);

    // Moves a room up by one level at most, from unbought to level 0 or from one level to the
    // next. In an area with rooms 1, 2 and 3 at level 0, room 1 rises to 1 first, then 2, then 3,
    // and room 1 may go on to level 2 only after that.
    const auto roomStep = [&](const l_RoomConfig& room) {
        const auto levels = l_RoomLvlConfig::Levels(room.RoomLvlConfig, stage);
        const int current = Level({EntityType::Room, h, stage, room.Number});
        const int next = current + 1;
        if (!areaBought(room.Area) || next >= static_cast<int>(levels.size())) return false;
        if (levels[next]->TargetUpdateProgress > stars_) return false;
        const l_RoomConfig* previous = l_RoomConfig::Find(h, room.Number - 1, stage);
        const bool firstOfArea = !previous || previous->Area != room.Area;
        // Buying follows the room numbers across areas: the first room of area 2 waits for the
        // last room of area 1. Without a room before it, the room has nothing to wait for.
        if (next == 0) {
            if (previous && !bought(EntityType::Room, previous->Number)) return false;
        } else if (firstOfArea) {
            // The area's first room rises once the area's last room is bought and level with it.
            const l_RoomConfig* last = &room;
            // Keeps the last match in table order, which is the area's highest number as long as
            // the numbering rule of CheckRooms holds. In an area with one room, last is the room
            // itself and the test below passes.
            for (const l_RoomConfig* r : rooms)
                if (r->Area == room.Area) last = r;
            if (Level({EntityType::Room, h, stage, last->Number}) < current) return false;
        } else if (Level({EntityType::Room, h, stage, previous->Number}) <= current) {
            // Any other room waits until the room before it is a level ahead.
            return false;
        }
        set(EntityType::Room, room.Number, next);
        stars_ += levels[next]->PurchaseReward;
        return true;
    };
    const auto toiletStep = [&](const l_RestConfig& toilet) {
        if (bought(EntityType::WC, toilet.Number) || !areaBought(toilet.Area) ||
            toilet.TargetPurchaseProgress > stars_)
            return false;
        if (!IsMet(K::Room, toilet.PreRoom, stage) || !IsMet(K::Cleaner, toilet.PreCleaner, stage) ||
            !IsMet(K::Loader, toilet.PreLoader, stage))
            return false;
        // It is not enough for the area to have a cleaner row: the cleaner must have been hired in
        // this stage. A toilet refused here is tried again on the next pass.
        if (toilet.MustPurchaseCleaner &&
            std::none_of(cleaners.begin(), cleaners.end(), [&](const l_CleanerConfig* c) {
                return c->Area == toilet.Area && c->Type == EntityType::Cleaner && bought(c->Type, c->Number);
            }))
            return false;
        set(EntityType::WC, toilet.Number, 0);
        stars_ += toilet.PurchaseReward;
        return true;
    };
    const auto specialStep = [&](const l_SpecialConfig& special) {
        if (bought(special.Type, special.Number) || !areaBought(special.Area)) return false;
        // The elevator goes by the level cap alone; its star target and prerequisite columns are
        // not read.
        if (special.Type == EntityType::Elevator) {
            if (level < levelCap) return false; // the elevator waits for the stage's level cap
        } else if (special.TargetPurchaseProgress > stars_ || !IsMet(K::Special, special.PreSpecial, stage) ||
                   !IsMet(K::Room, special.PreRoom, stage) || !IsMet(K::Cleaner, special.PreCleaner, stage)) {
            return false;
        }
        set(special.Type, special.Number, 0);
        stars_ += special.PurchaseReward;
        return true;
    };
    // Hiring and raising share one path: an unhired cleaner has level -1, so next is 0 and the
    // first level row holds the terms for hiring. Cleaner levels add no stars.
    const auto cleanerStep = [&](const l_CleanerConfig& cleaner) {
        const auto levels = l_CleanerLvlConfig::Levels(cleaner.CleanerLvlConfig, stage);
        const int next = Level({cleaner.Type, h, stage, cleaner.Number}) + 1;
        if (!areaBought(cleaner.Area) || next >= static_cast<int>(levels.size())) return false;
        const l_CleanerLvlConfig& row = *levels[next];
        if (row.TargetUpdateProgress > stars_ || !IsMet(K::Area, row.PreArea, stage) ||
            !IsMet(K::Loader, row.PreLoader, stage) || !IsMet(K::Room, row.PreRoom, stage) ||
            !IsMet(K::Reception, row.PreReception, stage) || !IsMet(K::Rest, row.PreRest, stage) ||
            !IsMet(K::Cleaner, row.PreCleaner, stage))
            return false;
        set(cleaner.Type, cleaner.Number, next);
        return true;
    };
    // Used with row 0 for hiring a loader and with row shared + 1 for raising the team.
    const auto loaderRowMet = [&](const l_LoaderLvlConfig& row) {
        return row.TargetUpdateProgress <= stars_ && IsMet(K::Area, row.PreArea, stage) &&
               IsMet(K::Special, row.PreSpecial, stage) && IsMet(K::Room, row.PreRoom, stage) &&
               IsMet(K::Rest, row.PreRest, stage) && IsMet(K::Reception, row.PreRecetion, stage) &&
               IsMet(K::Cleaner, row.PreCleaner, stage);
    };
    // The hired loaders of an area share the first hired loader's level and rise together.
    const auto loaderStep = [&](const l_LoaderConfig& loader) {
        // Hiring and raising alternate. Loader 1 is hired at level 0; loader 2 has its turn when
        // shared is 1, as 1 + 1 = 2, and joins at level 1. With shared at 2 it is loader 3's turn.
        if (!areaBought(loader.Area)) return false;
        const bool canteen = loader.Type == EntityType::CanteenWaiter;
        if (canteen && !bought(EntityType::Canteen, 1)) return false;
        const int base = canteen ? 4 : 1;
        const l_LoaderConfig* first = nullptr;
        // The !first test keeps the earliest hired loader in table order, whose level stands for
        // the whole team.
        for (const l_LoaderConfig* other : loaders)
            if (other->Area == loader.Area && bought(other->Type, other->Number) && !first) first = other;
        const int shared = first ? Level({first->Type, h, stage, first->Number}) : 0;
        if (!bought(loader.Type, loader.Number)) {
            if (loader.Number != base + (first ? shared : 0)) return false;
            const auto levels = l_LoaderLvlConfig::Levels(loader.LoaderLvlConfig, stage);
            if (levels.empty() || !loaderRowMet(*levels.front())) return false;
            set(loader.Type, loader.Number, first ? shared : 0);
            return true;
        }
        // Only the first hired loader raises the team. If each member did so, one pass would raise
        // the shared level several times.
        if (first != &loader) return false;
        const auto levels = l_LoaderLvlConfig::Levels(loader.LoaderLvlConfig, stage);
        if (shared + 1 >= static_cast<int>(levels.size()) || !loaderRowMet(*levels[shared + 1])) return false;
        for (const l_LoaderConfig* other : loaders)
            if (other->Area == loader.Area && bought(other->Type, other->Number))
                set(other->Type, other->Number, shared + 1);
        return true;
    };
    // The reception is filed under number 0 and starts at level 0, so the first row tested here is
    // that of level 1.
    const auto receptionStep = [&] {
        if (!reception) return false;
        const auto levels = l_ReceptionLvlConfig::Levels(reception->ReceptionLvlConfig, stage);
        const int next = Level({EntityType::Reception, h, stage, 0}) + 1;
        if (next >= static_cast<int>(levels.size())) return false;
        const l_ReceptionLvlConfig& row = *levels[next];
        if (row.TargetUpdateProgress > stars_ || !IsMet(K::Area, row.PreArea, stage) ||
            !IsMet(K::Loader, row.PreLoader, stage) || !IsMet(K::Room, row.PreRoom, stage) ||
            !IsMet(K::Cleaner, row.PreCleaner, stage) || !IsMet(K::Rest, row.PreRest, stage))
            return false;
        set(EntityType::Reception, 0, next);
        return true;
    };

    // One purchase can open the way for another that was refused earlier in the pass, so passes go
    // on until one changes nothing. This comes to an end because levels only rise and are bounded
    // by the cap and the number of level rows.
    for (bool progress = true; progress;) {
        progress = false;
        // Several levels may rise in one go. Stage 2 with L = 5 starts at level 5 and needs all
        // stars filed under keys up to 5, which includes its own area 1.
        while (level < levelCap && stars_ >= MaxProgress(level, stage))
            ++level, progress = true;
        // Areas open in order, each after its neighbour. As the loop counts upwards, several can
        // open in one pass when the level allows it.
        for (int area = 2; area < hotel_.L; ++area)
            if (!areaBought(area) && areaBought(area - 1) && level - offset >= area)
                set(EntityType::Area, area, 0), progress = true;
        // |= calls the step whatever progress holds already; with || the steps after the first
        // success would be skipped.
        for (const l_RoomConfig* room : rooms)
            progress |= roomStep(*room);
        for (const l_RestConfig* toilet : toilets)
            progress |= toiletStep(*toilet);
        for (const l_SpecialConfig* special : specials)
            progress |= specialStep(*special);
        for (const l_CleanerConfig* cleaner : cleaners)
            progress |= cleanerStep(*cleaner);
        for (const l_LoaderConfig* loader : loaders)
            progress |= loaderStep(*loader);
        progress |= receptionStep();
    }

    StageResult result{stage, level, levelCap, stars_, {}};
    // An empty level group gives a maxLevel of -1, which each place meets, so nothing is reported
    // here. The callers convert size() to int before subtracting 1, since an unsigned 0 would wrap
    // to a huge number.
    const auto expect = [&](EntityType type, int number, int maxLevel) {
        if (Level({type, h, stage, number}) < maxLevel)
            result.unreached.push_back(Describe(type, number, maxLevel));
    };
    for (int area = 1; area < hotel_.L; ++area)
        expect(EntityType::Area, area, 0);
    for (const l_RoomConfig* room : rooms)
        expect(EntityType::Room, room->Number,
               static_cast<int>(l_RoomLvlConfig::Levels(room->RoomLvlConfig, stage).size()) - 1);
    for (const l_RestConfig* toilet : toilets)
        expect(EntityType::WC, toilet->Number, 0);
    for (const l_SpecialConfig* special : specials)
        expect(special->Type, special->Number, 0);
    for (const l_CleanerConfig* cleaner : cleaners)
        expect(cleaner->Type, cleaner->Number,
               static_cast<int>(l_CleanerLvlConfig::Levels(cleaner->CleanerLvlConfig, stage).size()) - 1);
    // Loaders need only be hired, not raised to their last level, unlike rooms, cleaners and the
    // reception.
    for (const l_LoaderConfig* loader : loaders)
        expect(loader->Type, loader->Number, 0);
    if (reception)
        expect(EntityType::Reception, 0,
               static_cast<int>(l_ReceptionLvlConfig::Levels(reception->ReceptionLvlConfig, stage).size()) -
                   1);
    return result;
}

// Nothing resets stars_ or levels_, so the stages must run in this order and one object serves for
// one Run.
std::vector<ProgressSimulation::StageResult> ProgressSimulation::Run() {
    std::vector<StageResult> results;
    for (int stage = 1; stage <= 3; ++stage)
        results.push_back(RunStage(stage));
    return results;
}

} // namespace Tools
