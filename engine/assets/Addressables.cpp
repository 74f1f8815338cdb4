/*
 * Turns keys into zip bundles through a catalog, downloads what the cache folder lacks and reads
 * texts and scenes from the cached files. Size queries, downloads and asset loads go through
 * WithCatalog, which runs them at once when the catalog is held and otherwise queues them behind
 * one fetch; each reports its result through Finish. LoadSceneAsync and RemoveCached use the
 * catalog already held and do not fetch it. The shared state sits in one Service object that
 * Configure replaces, so Configure comes before the first request.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"
#include "engine/json/JsonLimits.h"
#include "engine/net/WebRequest.h"

namespace Engine {

namespace {

// One bundle entry of the catalog. safe turns true only once size and CRC are in range and both
// the name and the file pass the path check; while it is false, no path may be built from file.
struct BundleInfo {
    std::string file;
    std::int64_t bytes = 0;
    std::uint32_t crc = 0;
    bool safe = false;
};

struct KeyInfo {
    std::vector<std::string> bundles;
    std::vector<std::string> assets;
    // Empty when the entry has no usable "scene" number; LoadSceneAsync then refuses the key,
    // while its bundles and assets still work.
    std::optional<int> scene;
};

struct Catalog {
    std::map<std::string, BundleInfo, std::less<>> bundles;
    std::map<std::string, KeyInfo, std::less<>> keys;
};

struct Service {
    std::string root;
    std::filesystem::path cache;
    // Empty until a fetched catalog has been parsed. A failed fetch or parse leaves it empty,
    // which is what lets the next request fetch again.
    std::optional<Catalog> catalog;
    bool fetching = false;
    // Continuations held back while the catalog is on its way, run in the order they were added.
    std::vector<std::function<void(const Catalog*)>> waiting;
    std::shared_ptr<WebRequest> catalogRequest;
    std::vector<std::shared_ptr<WebRequest>> downloads; // kept alive while in flight
};

Service& TheService() {
    static Service service;
    return service;
}

// A catalog past these is refused whole; a key listing more bundles than a hotel could need is
// unusable (each is logged).
constexpr std::size_t kMaxBundlesPerCatalog = 4096;
constexpr std::size_t kMaxKeysPerCatalog = 4096;
constexpr std::size_t kMaxBundlesPerKey = 256;
// 2^40 bytes per bundle. Even all 4096 bundles at this size add up to 2^52, so the int64 sums of a
// size query or a download over distinct bundles cannot overflow.
constexpr std::int64_t kMaxBundleBytes = std::int64_t{1} << 40;

// A whole number of the catalog within [0, max]; none for anything else (a fraction, 1e20,
// a negative size, a text), checked before any conversion.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& entry, const char* key, std::int64_t max) {
    const auto found = entry.find(key);
    // A missing member reads as 0, not as an error. A caller that must tell the two apart has to
    // check for the member itself, as ReadKey does for "scene".
    if (found == entry.end()) return 0;
    // The parser stores non-negative whole numbers as unsigned, so these are compared as uint64
    // before the cast: 2^63 would not fit an int64. Numbers such as 1.5 or 1e20 are stored as
    // floating point, match neither branch and give none.
    if (found->is_number_unsigned()) {
        const std::uint64_t number = found->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(number);
    } else if (found->is_number_integer()) {
        const std::int64_t number = found->get<std::int64_t>();
        if (number >= 0 && number <= max) return number;
    }
    return std::nullopt;
}

// Missing gives an empty text, a member of another type gives none, so the caller can tell an
// omitted name from a malformed one.
std::optional<std::string> TextOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) return std::string();
    return found->is_string() ? std::optional<std::string>(found->get<std::string>()) : std::nullopt;
}

// The texts of a list member; none when it is no list of texts.
std::optional<std::vector<std::string>> TextsOf(const nlohmann::json& entry, const char* key) {
    std::vector<std::string> texts;
    const auto found = entry.find(key);
    // An omitted list is an empty list. A label with bundles but no "assets" is therefore valid:
    // it can be downloaded, while LoadAssetAsync refuses it.
    if (found == entry.end()) return texts;
    if (!found->is_array()) return std::nullopt;
    texts.reserve(found->size());
    for (const nlohmann::json& item : *found) {
        if (!item.is_string()) return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Returns an entry even for a bad description, with safe left false. The name then stays in the
// catalog, and a key that needs the bundle fails with an error naming it, while other keys go on
// working.
BundleInfo ReadBundle(const std::string& name, const nlohmann::json& entry) {
    BundleInfo info;
    if (!entry.is_object()) {
        Log::Error("addressables: bundle \"" + name + "\" is no object; it is not used");
        return info;
    }
    const std::optional<std::string> file = TextOf(entry, "file");
    const std::optional<std::int64_t> bytes = WholeNumber(entry, "bytes", kMaxBundleBytes);
    const std::optional<std::int64_t> crc = WholeNumber(entry, "crc", std::numeric_limits<std::uint32_t>::max());
    if (!bytes || !crc) {
        Log::Error("addressables: bundle \"" + name + "\" has a size or CRC out of range; it is not used");
        return info;
    }
    info.file = file.value_or("");
    info.bytes = *bytes;
    info.crc = static_cast<std::uint32_t>(*crc);
    info.safe = file && Files::IsSafePathSegment(name) && Files::IsSafePathSegment(info.file);
    if (!info.safe) Log::Error("addressables: bundle \"" + name + "\" has an unsafe name or file; it is not used");
    return info;
}

std::optional<KeyInfo> ReadKey(const std::string& key, const nlohmann::json& entry) {
    std::optional<std::vector<std::string>> bundles;
    std::optional<std::vector<std::string>> assets;
    if (entry.is_object()) {
        bundles = TextsOf(entry, "bundles");
        assets = TextsOf(entry, "assets");
    }
    // Both lists are still empty optionals when the entry is no object, so this one test covers
    // that case as well as a malformed list.
    if (!bundles || !assets) {
        Log::Error("addressables: key \"" + key + "\" is no object with lists of names; it is not used");
        return std::nullopt;
    }
    if (bundles->size() > kMaxBundlesPerKey) {
        Log::Error("addressables: key \"" + key + "\" lists " + std::to_string(bundles->size()) +
                   " bundles, more than the " + std::to_string(kMaxBundlesPerKey) + " allowed; it is not used");
        return std::nullopt;
    }
    KeyInfo info;
    info.bundles = std::move(*bundles);
    info.assets = std::move(*assets);
    // The contains test is needed because WholeNumber gives 0 for a missing member; without it,
    // every key lacking a "scene" would claim scene 0.
    if (const std::optional<std::int64_t> scene = WholeNumber(entry, "scene", std::numeric_limits<int>::max());
        scene && entry.contains("scene"))
        info.scene = static_cast<int>(*scene);
    return info;
}

// Throws when the document as a whole is unusable; WithCatalog catches that and logs it. A single
// bad entry does not throw: a bad bundle is kept but marked unusable, a bad key is left out.
Catalog ParseCatalog(const std::string& text) {
    Catalog catalog;
    std::string why;
    const std::optional<nlohmann::json> document = JsonLimits::Parse<nlohmann::json>(text, JsonLimits::kCatalog, why);
    if (!document) throw std::runtime_error("the catalog is refused: " + why);
    if (!document->is_object()) throw std::runtime_error("the catalog is no JSON object");
    const auto bundles = document->find("bundles");
    const auto keys = document->find("keys");
    if (bundles == document->end() || keys == document->end() || !bundles->is_object() || !keys->is_object())
        throw std::runtime_error("the catalog lacks its bundles or keys");
    // Checked before the entries are read, so an oversized catalog costs no work per entry and
    // logs no line for each.
    if (bundles->size() > kMaxBundlesPerCatalog || keys->size() > kMaxKeysPerCatalog)
        throw std::runtime_error("the catalog is refused: it lists " + std::to_string(bundles->size()) +
                                 " bundles and " + std::to_string(keys->size()) + " keys, more than the " +
                                 std::to_string(kMaxBundlesPerCatalog) + " allowed");
    for (const auto& [name, entry] : bundles->items())
        catalog.bundles.emplace(name, ReadBundle(name, entry));
    for (const auto& [key, entry] : keys->items())
        if (std::optional<KeyInfo> info = ReadKey(key, entry)) catalog.keys.emplace(key, std::move(*info));
    return catalog;
}

// Runs the continuation with the catalog, fetching it first when needed (null: not available).
void WithCatalog(std::function<void(const Catalog*)> continuation) {
    Service& service = TheService();
    if (service.catalog) {
        continuation(&*service.catalog);
        return;
    }
    // Queued before the fetching test, so a request that arrives during a fetch shares its outcome
    // instead of starting a second one.
    service.waiting.push_back(std::move(continuation));
    if (service.fetching) return;
    service.fetching = true;
    service.catalogRequest = std::make_shared<WebRequest>(WebRequest::Get(service.root + "/catalog.json"));
    service.catalogRequest->Send([](const WebResponse& response) {
        Service& s = TheService();
        s.fetching = false;
        if (response.succeeded()) {
            try {
                // Assigned only if parsing returns; an exception leaves the catalog empty and the
                // continuations below receive null.
                s.catalog = ParseCatalog(response.text());
            } catch (const std::exception& error) {
                Log::Error(std::string("addressables: ") + error.what());
            }
        } else {
            Log::Warning("addressables: the catalog could not be fetched from " + s.root);
        }
        // The list is moved out first because a continuation may issue a new request, and
        // WithCatalog could then push onto the very vector this loop walks.
        auto waiting = std::move(s.waiting);
        s.waiting.clear();
        for (auto& continuation : waiting) continuation(s.catalog ? &*s.catalog : nullptr);
    });
}

// Linear in the names listed: each list is looked at once, through sets.
std::vector<std::string> Merge(const std::vector<std::vector<std::string>>& lists, MergeMode mode) {
    std::vector<std::string> merged;
    if (lists.empty()) return merged;
    if (mode == MergeMode::UseFirst) return lists.front();
    // The views point into lists, which outlives them, and not into merged: merged may move its
    // strings as it grows, and a view of a moved short string would dangle.
    std::unordered_set<std::string_view> taken;
    if (mode == MergeMode::Union) {
        for (const auto& list : lists)
            for (const auto& item : list)
                if (taken.insert(item).second) merged.push_back(item);
        return merged;
    }
    // In every list: count, per name of the first list, the other lists that hold it.
    std::unordered_map<std::string_view, std::size_t> seenIn;
    for (const auto& item : lists.front()) seenIn.emplace(item, 1);
    for (auto list = lists.begin() + 1; list != lists.end(); ++list) {
        // The set makes a name count once per list even if the list repeats it; otherwise a name
        // twice in one list could pass for being in two.
        std::unordered_set<std::string_view> inThis(list->begin(), list->end());
        for (const std::string_view item : inThis)
            if (auto found = seenIn.find(item); found != seenIn.end()) ++found->second;
    }
    // For {a, b, a}, {b, a} and {a} the counts end as a = 3 and b = 2. With three lists only a
    // qualifies, and taken keeps its second occurrence out. The order is that of the first list.
    for (const auto& item : lists.front())
        if (seenIn[item] == lists.size() && taken.insert(item).second) merged.push_back(item);
    return merged;
}

// The bundles the keys need; an unknown key or an unusable bundle is an error.
std::optional<std::vector<std::string>> BundlesOf(const Catalog& catalog, const std::vector<std::string>& keys,
                                                  MergeMode mode, std::string& error) {
    std::vector<std::vector<std::string>> lists;
    for (const std::string& key : keys) {
        const auto found = catalog.keys.find(key);
        if (found == catalog.keys.end()) {
            // UseFirst passes over unknown keys and stops at the first known one; the other modes
            // fail on any unknown key.
            if (mode == MergeMode::UseFirst) continue;
            error = "no key \"" + key + "\" in the catalog";
            return std::nullopt;
        }
        lists.push_back(found->second.bundles);
        if (mode == MergeMode::UseFirst) break;
    }
    // Reached when keys is empty, or when UseFirst found no known key. An intersection with
    // nothing in common is no error: it yields an empty list.
    if (lists.empty()) {
        error = "none of the keys is in the catalog";
        return std::nullopt;
    }
    std::vector<std::string> bundles = Merge(lists, mode);
    // Callers look up the returned names and build cache paths without checking again, so every
    // name has to be present and safe here.
    for (const std::string& bundle : bundles) {
        const auto info = catalog.bundles.find(bundle);
        if (info == catalog.bundles.end() || !info->second.safe) {
            error = "bundle \"" + bundle + "\" is missing from the catalog or has an unsafe name";
            return std::nullopt;
        }
    }
    return bundles;
}

std::filesystem::path CachedFile(const BundleInfo& bundle) {
    return TheService().cache / bundle.file;
}

// Reads the whole file and computes its CRC on each call, so the cost grows with the bundle's
// size. A damaged file counts as absent and will be downloaded again.
bool IsCached(const BundleInfo& bundle) {
    const std::optional<Bytes> bytes = Files::ReadBytes(CachedFile(bundle));
    return bytes && Crc32(*bytes) == bundle.crc;
}

// An operation already completed as failed, so scene callers get an object to query and never a
// null pointer.
std::shared_ptr<AsyncOperation> FailedScene() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete(false);
    return operation;
}

// Reads the asset's text from the first cached bundle of the list that holds it.
std::optional<std::string> ReadAsset(const Catalog& catalog, const std::vector<std::string>& bundles,
                                     const std::string& asset) {
    // A bundle that is not cached, does not open or lacks the asset is passed over, so none is
    // returned only after all were tried. The lookup below is not checked: the names given must be
    // in the catalog.
    for (const std::string& name : bundles) {
        const BundleInfo& bundle = catalog.bundles.find(name)->second;
        if (!IsCached(bundle)) continue;
        std::unique_ptr<AssetBundle> archive = AssetBundle::LoadFromFile(CachedFile(bundle));
        if (!archive) continue;
        std::optional<std::string> text = archive->LoadTextAsset(asset);
        archive->Unload();
        if (text) return text;
    }
    return std::nullopt;
}

} // namespace

std::int64_t AddressableOperation::DownloadedBytes() const {
    // finishedBytes_ counts completed bundles by their catalog size; currentBytes_ adds what the
    // running request has received, and is empty when none runs.
    return finishedBytes_ + (currentBytes_ ? currentBytes_() : 0);
}

float AddressableOperation::PercentComplete() const {
    // Success is tested first because a download with everything cached has a total of 0 and must
    // still report 1. While running, 100 finished and 50 current bytes of 400 give 0.375.
    if (IsDone() && status_ == AddressableStatus::Succeeded) return 1.0f;
    if (total_ <= 0) return 0.0f;
    // Clamped because the total comes from the catalog while the current count comes from the
    // request, and the two need not agree.
    return std::clamp(static_cast<float>(DownloadedBytes()) / static_cast<float>(total_), 0.0f, 1.0f);
}

void AddressableOperation::OnCompleted(std::function<void(AddressableOperation&)> handler) {
    if (!handler) return;
    if (IsDone()) {
        handler(*this);
        return;
    }
    handlers_.push_back(std::move(handler));
}

void AddressableOperation::Finish(bool succeeded, std::string error) {
    // The status is set before the handlers run, so one that attaches another handler finds the
    // operation done and has it called at once. Results such as size_ or texts_ must be stored
    // before Finish is called.
    status_ = succeeded ? AddressableStatus::Succeeded : AddressableStatus::Failed;
    error_ = std::move(error);
    if (!succeeded) Log::Warning("addressables: " + error_);
    // Moved out so that the handlers, and whatever they captured, are released once they have run.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& handler : handlers) handler(*this);
}

// Each completed request calls this again with the next index, so one bundle is in flight at a
// time per operation. An empty list succeeds at once. A failure ends the chain, but bundles
// already written stay cached and a later call skips them.
void Addressables::DownloadNext(AddressableHandle operation, std::vector<Bundle> pending, std::size_t index) {
    if (index == pending.size()) {
        operation->currentBytes_ = nullptr;
        operation->Finish(true);
        return;
    }
    const Bundle bundle = pending[index];
    auto request = std::make_shared<WebRequest>(WebRequest::Get(TheService().root + "/" + bundle.file));
    TheService().downloads.push_back(request);
    // Held weakly so that the progress callback does not keep the request alive; once the request
    // is gone it reports 0.
    std::weak_ptr<WebRequest> watched = request;
    operation->currentBytes_ = [watched] {
        const auto live = watched.lock();
        return live ? static_cast<std::int64_t>(live->downloadedBytes()) : std::int64_t{0};
    };
    // The lambda holds the operation, so the download goes on and finishes even if the caller
    // drops its handle. It is mutable so that pending can be moved on to the next step.
    request->Send([operation, pending = std::move(pending), index, request](const WebResponse& response) mutable {
        std::erase(TheService().downloads, request);
        const Bundle& bundle = pending[index];
        if (!response.succeeded()) {
            operation->currentBytes_ = nullptr;
            operation->Finish(false, "bundle " + bundle.file + " not downloaded");
            return;
        }
        // Checked before the write, so bytes that do not match never replace a file in the cache.
        if (Crc32(response.data) != bundle.crc) {
            operation->currentBytes_ = nullptr;
            operation->Finish(false, "bundle " + bundle.file + " fails its CRC; nothing cached");
            return;
        }
        if (!Files::WriteBytes(TheService().cache / bundle.file, response.data)) {
            operation->currentBytes_ = nullptr;
            operation->Finish(false, "bundle " + bundle.file + " could not be cached");
            return;
        }
        // Has to come before the call below, because bundle refers into pending, which that call
        // moves away.
        operation->finishedBytes_ += bundle.bytes;
        DownloadNext(operation, std::move(pending), index + 1);
    });
}

void Addressables::Configure(std::string contentRoot, std::filesystem::path cacheFolder) {
    Service& service = TheService();
    // A fresh Service forgets the catalog, so the next request fetches one from the new root.
    service = Service{};
    service.root = std::move(contentRoot);
    service.cache = std::move(cacheFolder);
}

bool Addressables::IsConfigured() {
    return !TheService().root.empty();
}

AddressableHandle Addressables::GetDownloadSizeAsync(std::vector<std::string> keys) {
    auto operation = std::make_shared<AddressableOperation>();
    // With the catalog already held, this runs before the function returns and the caller receives
    // a finished operation; OnCompleted then calls its handler at once.
    WithCatalog([operation, keys = std::move(keys)](const Catalog* catalog) {
        if (catalog == nullptr) return operation->Finish(false, "no catalog");
        std::string error;
        const auto bundles = BundlesOf(*catalog, keys, MergeMode::Union, error);
        if (!bundles) return operation->Finish(false, error);
        for (const std::string& name : *bundles) {
            const BundleInfo& bundle = catalog->bundles.find(name)->second;
            // Union names each bundle once, so one shared by several keys is counted once. Only
            // bundles not in the cache add to the size.
            if (!IsCached(bundle)) operation->size_ += bundle.bytes;
        }
        operation->Finish(true);
    });
    return operation;
}

AddressableHandle Addressables::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) {
    auto operation = std::make_shared<AddressableOperation>();
    WithCatalog([operation, keys = std::move(keys), mode](const Catalog* catalog) {
        if (catalog == nullptr) return operation->Finish(false, "no catalog");
        std::string error;
        const auto bundles = BundlesOf(*catalog, keys, mode, error);
        if (!bundles) return operation->Finish(false, error);
        std::vector<Bundle> pending;
        for (const std::string& name : *bundles) {
            const BundleInfo& bundle = catalog->bundles.find(name)->second;
            if (IsCached(bundle)) continue;
            pending.push_back({bundle.file, bundle.bytes, bundle.crc});
            // The total covers just the bundles to fetch, and is complete before the first request
            // starts, so progress does not jump back as bundles are added.
            operation->total_ += bundle.bytes;
        }
        DownloadNext(operation, std::move(pending), 0);
    });
    return operation;
}

AddressableHandle Addressables::LoadAssetAsync(std::string key) {
    auto operation = std::make_shared<AddressableOperation>();
    WithCatalog([operation, key = std::move(key)](const Catalog* catalog) {
        if (catalog == nullptr) return operation->Finish(false, "no catalog");
        const auto found = catalog->keys.find(key);
        // Tested before BundlesOf, so a key without assets gets this message and front() below has
        // an element to return.
        if (found == catalog->keys.end() || found->second.assets.empty())
            return operation->Finish(false, "no asset \"" + key + "\" in the catalog");
        std::string error;
        const auto bundles = BundlesOf(*catalog, {key}, MergeMode::Union, error);
        if (!bundles) return operation->Finish(false, error);
        std::optional<std::string> text = ReadAsset(*catalog, *bundles, found->second.assets.front());
        if (!text) return operation->Finish(false, "asset \"" + key + "\" is not downloaded");
        operation->texts_.push_back(std::move(*text));
        operation->Finish(true);
    });
    return operation;
}

AddressableHandle Addressables::LoadAssetsAsync(std::vector<std::string> keys, MergeMode mode,
                                                std::function<void(const std::string&)> each) {
    auto operation = std::make_shared<AddressableOperation>();
    WithCatalog([operation, keys = std::move(keys), mode, each = std::move(each)](const Catalog* catalog) {
        if (catalog == nullptr) return operation->Finish(false, "no catalog");
        std::vector<std::vector<std::string>> assetLists;
        std::vector<std::string> bundles;
        for (const std::string& key : keys) {
            const auto found = catalog->keys.find(key);
            // Unknown keys are passed over here; outside UseFirst, the BundlesOf call below then
            // fails the whole load because of them.
            if (found == catalog->keys.end()) continue;
            assetLists.push_back(found->second.assets);
            bundles.insert(bundles.end(), found->second.bundles.begin(), found->second.bundles.end());
            if (mode == MergeMode::UseFirst) break;
        }
        std::string error;
        // With no known key BundlesOf is not called and error stays empty, hence the fallback
        // text.
        if (assetLists.empty() || !BundlesOf(*catalog, keys, mode, error))
            return operation->Finish(false, error.empty() ? "none of the keys is in the catalog" : error);
        for (const std::string& asset : Merge(assetLists, mode)) {
            std::optional<std::string> text = ReadAsset(*catalog, bundles, asset);
            // A failure part-way keeps the texts read so far, and each has already been called for
            // them; a caller must not take those calls as proof that the load succeeded.
            if (!text) return operation->Finish(false, "asset \"" + asset + "\" is not downloaded");
            operation->texts_.push_back(std::move(*text));
            if (each) each(operation->texts_.back());
        }
        operation->Finish(true);
    });
    return operation;
}

std::shared_ptr<AsyncOperation> Addressables::LoadSceneAsync(std::string key, LoadSceneMode mode) {
    const Service& service = TheService();
    // The scene load does not wait for a catalog, so an earlier request must have brought it in;
    // otherwise it fails at once.
    if (!service.catalog) {
        Log::Error("addressables: no catalog yet to load the scene \"" + key + "\" from");
        return FailedScene();
    }
    const auto found = service.catalog->keys.find(key);
    if (found == service.catalog->keys.end() || !found->second.scene || found->second.assets.empty()) {
        Log::Error("addressables: no scene \"" + key + "\" in the catalog");
        return FailedScene();
    }
    std::string error;
    const auto bundles = BundlesOf(*service.catalog, {key}, MergeMode::Union, error);
    // The key's first asset is the scene's text. When the bundles could not be resolved, text is
    // empty too and error holds the reason logged below.
    std::optional<std::string> text =
        bundles ? ReadAsset(*service.catalog, *bundles, found->second.assets.front()) : std::nullopt;
    if (!text) {
        // An uncached scene is never loaded from anywhere else.
        Log::Error("addressables: the scene \"" + key + "\" is not downloaded" + (error.empty() ? "" : ": " + error));
        return FailedScene();
    }
    return SceneManager::LoadSceneFromTextAsync(*found->second.scene, std::move(*text), mode);
}

void Addressables::RemoveCached(const std::string& key) {
    const Service& service = TheService();
    if (!service.catalog) return;
    const auto found = service.catalog->keys.find(key);
    if (found == service.catalog->keys.end()) return;
    for (const std::string& name : found->second.bundles) {
        const auto bundle = service.catalog->bundles.find(name);
        // Unusable bundles are skipped because their file names were not accepted for building a
        // path.
        if (bundle == service.catalog->bundles.end() || !bundle->second.safe) continue;
        // Tests for the file and not IsCached, so a damaged copy is deleted as well. A bundle
        // shared with other keys is gone for them too.
        if (Files::Exists(CachedFile(bundle->second))) {
            Files::DeleteFile(CachedFile(bundle->second));
            Log::Warning("addressables: the cached bundle " + bundle->second.file + " is removed");
        }
    }
}

void Addressables::Release(const AddressableHandle& handle) {
    if (handle) {
        // Status and sizes stay as they were; only the texts go, so references to the elements of
        // Texts() are invalid afterwards.
        handle->texts_.clear();
        handle->texts_.shrink_to_fit();
    }
}

} // namespace Engine
