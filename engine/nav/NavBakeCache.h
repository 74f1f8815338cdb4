#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace Engine {

// Baked navigation meshes kept by what they were baked from: the same boxes with the same
// settings always bake the same mesh, so a scene loaded again (a hotel switch, the next start of
// the game) takes its mesh from here instead of baking it on the way to the first playable frame.
// Kept for the run in memory and across runs as one file per mesh in a cache folder (written
// whole under a temporary name, then renamed, so a crash never leaves half a file); a file that
// does not check out is ignored and baked over.
class NavBakeCache {
public:
    // Detour's tile bytes of one bake, with its polygon count.
    struct Tile {
        std::vector<unsigned char> bytes;
        int polygonCount = 0;
    };

    // What a bake depends on: every box (centre, size, rotation, kind) and every setting.
    static std::uint64_t KeyOf(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings);
    // The tile kept for the key: this run's, else the folder's file (none when folder is empty).
    static std::optional<Tile> Find(std::uint64_t key, const std::filesystem::path& folder);
    static void Keep(std::uint64_t key, Tile tile, const std::filesystem::path& folder);
    // The folder the game keeps its baked meshes in: under the persistent data folder, or none.
    static std::filesystem::path GameFolder();
    // Forgets this run's tiles (the files stay).
    static void ForgetRun();
};

} // namespace Engine
