#pragma once

#include "engine/files/Bytes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An asset bundle: a zip archive of text assets, opened from bytes in memory.
// An asset's name is its entry's file name without folders and without the last
// extension, case as stored ("tables/l_RoomConfig.txt" is "l_RoomConfig"); when two
// entries give one name the first in the archive wins (logged). The caller owns the
// bundle; Unload() (or UnloadAllAssetBundles) closes the archive, after which loads
// from it are empty. Text already loaded from it stays valid. Main thread only.
class AssetBundle {
public:
    // Bundles come from a server: an archive with more entries than this is refused, and an
    // entry whose inflated size (as declared, or as it turns out while inflating) passes the
    // size cap reads as damaged. Nothing is reserved before the declared size is checked.
    static constexpr std::size_t MaxEntries = 4096;
    static constexpr std::size_t MaxEntryBytes = 16u << 20;

    // Null (logged) when the bytes are not a readable zip archive.
    static std::unique_ptr<AssetBundle> LoadFromMemory(Bytes data);
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    // Closes every open bundle (the objects stay with their owners, unloaded).
    static void UnloadAllAssetBundles();
    static std::size_t LoadedCount();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The asset's text; empty when there is none of that name, the bundle is unloaded
    // or the entry is damaged (logged).
    std::optional<std::string> LoadTextAsset(std::string_view name) const;
    std::optional<Bytes> LoadBytes(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Asset names in archive order.
    std::vector<std::string> GetAllAssetNames() const;

    void Unload();
    bool IsLoaded() const { return archive_ != nullptr; }

private:
    struct Archive;
    explicit AssetBundle(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

} // namespace Engine
