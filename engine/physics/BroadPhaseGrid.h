#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Bounds.h"

namespace Engine {

// Which colliders may touch: a grid of square cells on the ground plane (x and z), each
// listing the colliders whose bounds reach into it, triggers and solid colliders apart (only
// pairs with a trigger matter, so a solid one looks for triggers only). A collider is listed
// again only when its bounds move into other cells or it turns trigger or solid, so resting
// colliders cost nothing and walkers seldom do. One that spans too many cells (a long floor)
// is kept on a short list every query visits. Colliders are known by their physics slot.
class BroadPhaseGrid {
public:
    static constexpr float kCellSize = 4.0f;   // metres
    static constexpr int kMaxCellsAcross = 16; // wider (or not finite): the short list

    // Lists the slot by these bounds (again, when it was listed before).
    void Place(std::uint32_t slot, const Bounds& bounds, bool trigger);
    void Remove(std::uint32_t slot);
    // Every other listed slot that shares a cell with it or is on the short list, each once:
    // triggers, and solid ones too when the slot itself is a trigger. For a slot on the short
    // list: every listed slot of those kinds.
    template <class Visit> void ForEachNear(std::uint32_t slot, Visit&& visit);

private:
    struct Cells {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const Cells&) const = default;
    };
    struct Cell {
        std::vector<std::uint32_t> triggers;
        std::vector<std::uint32_t> solids;
    };
    struct Listing {
        bool listed = false;
        bool wide = false;
        bool trigger = false;
        Cells cells;
        std::vector<Cell*> lists; // held by grid_
    };

    static bool CellsOf(const Bounds& bounds, Cells& cells);
    void Unlist(std::uint32_t slot, Listing& listing);

    std::unordered_map<std::uint64_t, Cell> grid_; // cells are never erased, so pointers hold
    std::vector<std::uint32_t> wideTriggers_;
    std::vector<std::uint32_t> wideSolids_;
    std::vector<Listing> listings_;   // by slot
    std::vector<std::uint64_t> seen_; // by slot: the query that last visited it
    std::uint64_t query_ = 0;
};

template <class Visit> void BroadPhaseGrid::ForEachNear(std::uint32_t slot, Visit&& visit) {
    if (slot >= listings_.size() || !listings_[slot].listed) return;
    const std::uint64_t query = ++query_;
    seen_[slot] = query;
    auto each = [&](const std::vector<std::uint32_t>& slots) {
        for (const std::uint32_t other : slots) {
            if (seen_[other] == query) continue;
            seen_[other] = query;
            visit(other);
        }
    };
    const Listing& listing = listings_[slot];
    if (listing.wide) {
        for (std::uint32_t other = 0; other < listings_.size(); ++other) {
            const Listing& near = listings_[other];
            if (other != slot && near.listed && (near.trigger || listing.trigger)) visit(other);
        }
        return;
    }
    for (const Cell* cell : listing.lists) {
        each(cell->triggers);
        if (listing.trigger) each(cell->solids);
    }
    each(wideTriggers_);
    if (listing.trigger) each(wideSolids_);
}

} // namespace Engine
