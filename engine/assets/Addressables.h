#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// How the assets of several keys combine in a set load.
enum class MergeMode { Union, Intersection, UseFirst };

enum class AddressableStatus { None, Succeeded, Failed };

// One running or finished operation of the addressable-asset service: a size query, a
// download, or a load of text assets (templates are JSON text). Completion handlers run on
// the main thread; one attached to a finished operation runs at once.
class AddressableOperation {
public:
    bool IsDone() const { return status_ != AddressableStatus::None; }
    AddressableStatus Status() const { return status_; }
    const std::string& Error() const { return error_; }

    // Size queries: the bytes still to download (0 when everything is cached).
    std::int64_t Size() const { return size_; }
    // Downloads: bytes so far and in all (live while running).
    std::int64_t DownloadedBytes() const;
    std::int64_t TotalBytes() const { return total_; }
    float PercentComplete() const;
    // Loads: the assets' texts, in the catalog's order.
    const std::vector<std::string>& Texts() const { return texts_; }

    void OnCompleted(std::function<void(AddressableOperation&)> handler);

private:
    friend class Addressables;
    void Finish(bool succeeded, std::string error = {});

    AddressableStatus status_ = AddressableStatus::None;
    std::string error_;
    std::int64_t size_ = 0;
    std::int64_t total_ = 0;
    std::int64_t finishedBytes_ = 0;
    std::function<std::int64_t()> currentBytes_; // the bundle being fetched
    std::vector<std::string> texts_;
    std::vector<std::function<void(AddressableOperation&)>> handlers_;
};

using AddressableHandle = std::shared_ptr<AddressableOperation>;

// The addressable-asset service: keys and labels name zip bundles on a content root, listed
// in its "catalog.json":
//
//     {"bundles": {"hotel1": {"file": "hotel1.bundle", "bytes": 1234, "crc": 3735928559}},
//      "keys": {"1": {"bundles": ["hotel1"], "assets": ["Hotel1"], "scene": 1},
//               "Hotel": {"bundles": ["hotel1", "hotel2"]}}}
//
// Bundles are downloaded into a cache folder (atomically, after their CRC-32 matches the
// catalog's) and loaded from there. A bundle or file name that is no single safe path segment
// makes its bundle unusable; a cached file failing its CRC counts as not cached. The catalog is
// fetched at the first request after Configure; a failed fetch fails the waiting requests and
// the next request tries again.
class Addressables {
public:
    static void Configure(std::string contentRoot, std::filesystem::path cacheFolder);
    static bool IsConfigured();

    static AddressableHandle GetDownloadSizeAsync(std::vector<std::string> keys);
    static AddressableHandle DownloadDependenciesAsync(std::vector<std::string> keys,
                                                       MergeMode mode = MergeMode::Union);
    // The key's first asset; fails when its bundle is not cached.
    static AddressableHandle LoadAssetAsync(std::string key);
    // Every asset of the keys under the merge mode; `each` is called once per asset.
    static AddressableHandle LoadAssetsAsync(std::vector<std::string> keys, MergeMode mode,
                                             std::function<void(const std::string&)> each);
    // The key's scene from its cached bundle, as the build's scene of that index would load.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Additive);
    // Drops what a load holds.
    static void Release(const AddressableHandle& handle);
    // Deletes the cached bundles of the key (one that checked out but does not load), so the
    // next size query asks for them again. Nothing happens without a catalog.
    static void RemoveCached(const std::string& key);

private:
    struct Bundle {
        std::string file;
        std::int64_t bytes = 0;
        std::uint32_t crc = 0;
    };
    // Fetches pending[index] and the ones after it, one at a time, caching each that checks out.
    static void DownloadNext(AddressableHandle operation, std::vector<Bundle> pending, std::size_t index);
};

} // namespace Engine
