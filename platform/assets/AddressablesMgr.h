#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Platform {

// What a size query or a download reports to its requester.
struct AddressablesParam {
    bool isrequest = false; // the service's operation succeeded (false while a download runs)
    bool isupdate = false;  // something must be downloaded / a download report
    std::string content;    // size query: the size as text; download: bytes so far "/" in all
    float percent = 0.0f;
};

struct AddressablesRequestInfo {
    std::vector<std::string> handle; // keys or labels
    std::function<void(const AddressablesParam&)> action;
};

struct AddressablesInfo {
    Engine::AddressableHandle handle;
    std::uint32_t count = 1; // holders
};

// The kinds of asset the game loads by key: texts, and object templates (their JSON).
enum class AddressableAsset { TextAsset, GameObject };

// Between the game and the addressable-asset service: size queries and downloads, each queue
// one request at a time, and loads by key into a cache of handles shared through a holder count.
// Lives on the scene object "AddressablesMgr", made on first use (again after it is destroyed).
class AddressablesMgr : public Engine::MonoBehaviour {
public:
    static Engine::Ref<AddressablesMgr> Instance();

    void GetNeedLoadAsset(AddressablesRequestInfo info);
    void GetNeedLoadAsset();
    void GetLoadAsset(AddressablesRequestInfo info);
    void GetLoadAsset();

    using LoadedCallback = std::function<void(const Engine::AddressableOperation&)>;
    void LoadAssetAsync(AddressableAsset type, const std::string& name, LoadedCallback callback);
    void LoadAssetAsync(AddressableAsset type, Engine::MergeMode mode, std::function<void(const std::string&)> each,
                        const std::vector<std::string>& keys);
    void Release(AddressableAsset type, const std::string& name);
    void Release(AddressableAsset type, const std::vector<std::string>& keys);
    void Clear();
    void LoadAssembly(std::function<void(bool)> action);

    // "{0:0.##} {1}": B, KB, MB, GB, TB by whole powers of 1024; 0 or less gives "0".
    static std::string BytesToMemorySize(std::int64_t bytes);

    static std::string KeyOf(AddressableAsset type, const std::string& name);
    static std::string KeyOf(AddressableAsset type, const std::vector<std::string>& keys);
    const AddressablesInfo* Cached(const std::string& key) const;
    bool IsChecking() const { return adsNeedLoadIng; }
    bool IsDownloading() const { return adsLoadIng; }

private:
    Engine::Coroutine CheckRoutine();
    Engine::Coroutine DownloadRoutine();
    Engine::Coroutine AssemblyRoutine(std::function<void(bool)> action);
    void ReleaseKey(const std::string& key);

    std::map<std::string, AddressablesInfo> resDic;
    std::deque<AddressablesRequestInfo> adsNeedLoadInfoQueue;
    std::deque<AddressablesRequestInfo> adsLoadInfoQueue;
    bool adsNeedLoadIng = false;
    bool adsLoadIng = false;
};

} // namespace Game::Platform
