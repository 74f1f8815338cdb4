/*
 * Looks up and stores baked tiles under a 64-bit hash of the bake's inputs. KeyOf makes the key;
 * Find tries the map in memory before the disk and copies a tile read from disk into the map; Keep
 * writes both. Nothing the reader or writer meets on disk is reported as a failure to the caller:
 * a missing or rejected file is just a miss, and a failed write still leaves the tile in memory.
 * An empty folder path switches the disk side off.
 */
#include "engine/nav/NavBakeCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/Application.h"

namespace Engine {
namespace {

constexpr char kMagic[4] = {'H', 'N', 'A', 'V'};
constexpr std::uint32_t kFormat = 1; // raise when the bake or this file changes

// Written and read as raw memory, so field order and sizes are the file format: 4 + 4 + 8 + 8 + 4
// + 4 = 32 bytes, ordered so that no padding falls between them. Changing a field calls for a new
// kFormat.
struct FileHeader {
    char magic[4];
    std::uint32_t format;
    std::uint64_t key;
    std::uint64_t payloadHash;
    std::uint32_t payloadSize;
    std::int32_t polygonCount;
};

// FNV-1a: xor a byte in, then multiply, wrapping at 64 bits. The running hash comes in by
// reference, so several calls in a row give the same result as one call over the joined bytes.
void Hash(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// Hashes the object's own bytes, so T must have no padding and hold no pointers; otherwise equal
// values could hash differently.
template <class T> void HashValue(std::uint64_t& hash, const T& value) {
    Hash(hash, &value, sizeof value);
}

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

std::uint64_t PayloadHash(const std::vector<unsigned char>& bytes) {
    std::uint64_t hash = kHashStart;
    Hash(hash, bytes.data(), bytes.size());
    return hash;
}

// Nothing locks this map, so the cache must be used from one thread at a time.
std::map<std::uint64_t, NavBakeCache::Tile>& RunTiles() {
    static std::map<std::uint64_t, NavBakeCache::Tile> tiles;
    return tiles;
}

// Sixteen hex digits, ".navmesh" and the end mark take 25 of the 32 chars. Key 42 gives
// 000000000000002a.navmesh.
std::filesystem::path FileOf(std::uint64_t key, const std::filesystem::path& folder) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return folder / name;
}

std::optional<NavBakeCache::Tile> ReadFile(std::uint64_t key, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    FileHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The key is compared too, so a file renamed to another key's name is not taken for that key.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat || header.key != key ||
        header.polygonCount <= 0)
        return std::nullopt;
    NavBakeCache::Tile tile;
    tile.bytes.resize(header.payloadSize);
    tile.polygonCount = header.polygonCount;
    // A file cut short fails the read, one with extra bytes fails the peek, and changed bytes fail
    // the hash.
    if (!in.read(reinterpret_cast<char*>(tile.bytes.data()), static_cast<std::streamsize>(tile.bytes.size())) ||
        in.peek() != std::char_traits<char>::eof() || PayloadHash(tile.bytes) != header.payloadHash)
        return std::nullopt;
    return tile;
}

void WriteFile(std::uint64_t key, const NavBakeCache::Tile& tile, const std::filesystem::path& folder) {
    std::error_code error;
    // The error is not looked at here: without the folder the stream below cannot open, and the
    // flush check catches that.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = FileOf(key, folder);
    const std::filesystem::path temporary = file.string() + ".writing";
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.key = key;
    header.payloadHash = PayloadHash(tile.bytes);
    header.payloadSize = static_cast<std::uint32_t>(tile.bytes.size());
    header.polygonCount = tile.polygonCount;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(tile.bytes.data()), static_cast<std::streamsize>(tile.bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // as well as the flush.
        if (!out.flush()) {
            Log::Warning("navigation mesh: cannot keep the bake in " + folder.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) std::filesystem::remove(temporary, error);
}

} // namespace

// Boxes are hashed in the order given, so the same boxes in another order make another key. A
// setting that affects the bake has to be in the list below, or a mesh baked with a different
// value of it would be found.
std::uint64_t NavBakeCache::KeyOf(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings) {
    std::uint64_t hash = kHashStart;
    HashValue(hash, kFormat);
    for (const NavBox& box : boxes) {
        const float values[] = {box.center.x, box.center.y,   box.center.z,   box.size.x,     box.size.y,
                                box.size.z,   box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w};
        Hash(hash, values, sizeof values);
        HashValue(hash, static_cast<int>(box.kind));
    }
    const float knobs[] = {settings.cellSize,        settings.cellHeight,        settings.agentRadius,
                           settings.agentHeight,     settings.agentMaxClimb,     settings.agentMaxSlope,
                           settings.regionMinSize,   settings.regionMergeSize,   settings.edgeMaxLength,
                           settings.edgeMaxError,    settings.detailSampleDistance, settings.detailSampleMaxError};
    Hash(hash, knobs, sizeof knobs);
    return hash;
}

std::optional<NavBakeCache::Tile> NavBakeCache::Find(std::uint64_t key, const std::filesystem::path& folder) {
    const auto kept = RunTiles().find(key);
    if (kept != RunTiles().end()) return kept->second;
    if (folder.empty()) return std::nullopt;
    std::optional<Tile> tile = ReadFile(key, FileOf(key, folder));
    if (tile) RunTiles()[key] = *tile;
    return tile;
}

void NavBakeCache::Keep(std::uint64_t key, Tile tile, const std::filesystem::path& folder) {
    // The file is written first because the move below empties tile.
    if (!folder.empty()) WriteFile(key, tile, folder);
    RunTiles()[key] = std::move(tile);
}

std::filesystem::path NavBakeCache::GameFolder() {
    const std::filesystem::path& data = Application::persistentDataPath();
    // Joining onto an empty path would give a folder relative to the working directory, so no data
    // folder means no cache folder.
    return data.empty() ? std::filesystem::path() : data / "Cache" / "NavMesh";
}

void NavBakeCache::ForgetRun() {
    RunTiles().clear();
}

} // namespace Engine
