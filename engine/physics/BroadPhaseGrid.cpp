/*
 * Keeps each placed slot either in the ground-plane cells its bounds reach or on a wide list.
 * Place works out the new cells, returns early when the slot's Listing already says the same, and
 * otherwise has Unlist clear the old entries before it adds new ones. The Listing keeps pointers
 * to its cells, so taking a slot out needs no grid lookup.
 */
#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Going through uint32 keeps a negative z from spreading its sign over the x half: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t CellKey(int x, int z) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(z);
}

// Values here are finite and well inside the int range.
int FloorToInt(float value) {
    const int truncated = static_cast<int>(value);
    // The cast rounds toward zero, so negative fractions need one less: -0.25 truncates to 0 and
    // gives -1.
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}

} // namespace

bool BroadPhaseGrid::CellsOf(const Bounds& bounds, Cells& cells) {
    constexpr float kReach = kCellSize * static_cast<float>(kMaxCellsAcross);
    constexpr float kFar = 1e7f; // beyond this the cell index would not fit
    const float width = bounds.max.x - bounds.min.x;
    const float depth = bounds.max.z - bounds.min.z;
    // The limit is 64 metres, yet bounds from 1 to 65 touch 17 cells (0 to 16), as they need not
    // start on a cell edge.
    if (!(width <= kReach && depth <= kReach) || !(std::fabs(bounds.min.x) < kFar) ||
        !(std::fabs(bounds.min.z) < kFar)) {
        return false; // also NaN
    }
    constexpr float kPerMetre = 1.0f / kCellSize;
    cells = {FloorToInt(bounds.min.x * kPerMetre), FloorToInt(bounds.min.z * kPerMetre),
             FloorToInt(bounds.max.x * kPerMetre), FloorToInt(bounds.max.z * kPerMetre)};
    return true;
}

void BroadPhaseGrid::Place(std::uint32_t slot, const Bounds& bounds, bool trigger) {
    // Both arrays grow together because ForEachNear indexes them with the same slot.
    if (slot >= listings_.size()) {
        listings_.resize(slot + 1);
        seen_.resize(slot + 1, 0);
    }
    Listing& listing = listings_[slot];
    Cells cells;
    const bool fits = CellsOf(bounds, cells);
    if (listing.listed && listing.trigger == trigger && listing.wide == !fits &&
        (!fits || listing.cells == cells))
        return;
    Unlist(slot, listing);
    listing.listed = true;
    listing.wide = !fits;
    listing.trigger = trigger;
    if (!fits) {
        (trigger ? wideTriggers_ : wideSolids_).push_back(slot);
        return;
    }
    listing.cells = cells;
    for (int x = cells.x0; x <= cells.x1; ++x) {
        for (int z = cells.z0; z <= cells.z1; ++z) {
            Cell& cell = grid_[CellKey(x, z)];
            (trigger ? cell.triggers : cell.solids).push_back(slot);
            listing.lists.push_back(&cell);
        }
    }
}

void BroadPhaseGrid::Unlist(std::uint32_t slot, Listing& listing) {
    if (!listing.listed) return;
    if (listing.wide) std::erase(listing.trigger ? wideTriggers_ : wideSolids_, slot);
    for (Cell* cell : listing.lists)
        std::erase(listing.trigger ? cell->triggers : cell->solids, slot);
    listing.lists.clear();
    listing.listed = false;
}

void BroadPhaseGrid::Remove(std::uint32_t slot) {
    if (slot < listings_.size()) Unlist(slot, listings_[slot]);
}

} // namespace Engine
