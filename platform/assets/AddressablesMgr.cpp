/*
 * Runs size queries and downloads through two separate queues, and loads assets into a cache of
 * counted handles. Each queue has a flag that lets one coroutine work at a time; the coroutine
 * answers its requester, lowers the flag and starts the next request. Loads with the same key
 * share one entry in resDic, and the last Release of that key frees the handle. A failed load
 * removes its entry, so a later load of the key starts afresh.
 */
#include "platform/assets/AddressablesMgr.h"

#include <charconv>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::Platform {

namespace {

Engine::Ref<AddressablesMgr>& Current() {
    static Engine::Ref<AddressablesMgr> instance;
    return instance;
}

const char* ShortName(AddressableAsset type) {
    return type == AddressableAsset::TextAsset ? "TextAsset" : "GameObject";
}

} // namespace

Engine::Ref<AddressablesMgr> AddressablesMgr::Instance() {
    if (!Current()) Current() = Engine::GameObject::Create("AddressablesMgr")->AddComponent<AddressablesMgr>();
    return Current();
}

std::string AddressablesMgr::BytesToMemorySize(std::int64_t bytes) {
    if (bytes <= 0) return "0";
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    int unit = 0;
    std::int64_t whole = bytes;
    // whole only picks the unit, and the limit of 4 is the index of "TB". 1536 bytes take one step
    // to KB, value becomes 1.5, and "1.50" is trimmed to "1.5 KB". Since the unit is chosen before
    // rounding, 1048575 bytes read "1024 KB".
    while (whole >= 1024 && unit < 4) {
        whole /= 1024;
        ++unit;
    }
    float value = static_cast<float>(bytes);
    for (int i = 0; i < unit; ++i) value /= 1024.0f;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::to_string(value);
    // "0.##": at most two decimals, trailing zeros and a bare point dropped.
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        // The loop ends with the point, which protects the zeros of the whole part: "10.00"
        // becomes "10", not "1".
        const bool point = text.back() == '.';
        text.pop_back();
        if (point) break;
    }
    return text + " " + kUnits[unit];
}

std::string AddressablesMgr::KeyOf(AddressableAsset type, const std::string& name) {
    return name + "_" + ShortName(type);
}

// The order of the keys counts: "a", "b" gives "a_b_TextAsset", and "b", "a" gives another entry.
// Release therefore needs the same order as the load. A list of one key gives the same result as
// the single name.
std::string AddressablesMgr::KeyOf(AddressableAsset type, const std::vector<std::string>& keys) {
    std::string key;
    for (const std::string& part : keys) key += part + "_";
    return key + ShortName(type);
}

// The pointer leads into resDic and is valid until that entry is released, cleared or erased by a
// failed load.
const AddressablesInfo* AddressablesMgr::Cached(const std::string& key) const {
    const auto found = resDic.find(key);
    return found == resDic.end() ? nullptr : &found->second;
}

// ---- Size queries ----------------------------------------------------------------------------

void AddressablesMgr::GetNeedLoadAsset(AddressablesRequestInfo info) {
    adsNeedLoadInfoQueue.push_back(std::move(info));
    GetNeedLoadAsset();
}

void AddressablesMgr::GetNeedLoadAsset() {
    // Called after each new request and at the end of each query. While a query runs this does
    // nothing, and the request waits in the queue.
    if (!adsNeedLoadInfoQueue.empty() && !adsNeedLoadIng) StartCoroutine(CheckRoutine());
}

Engine::Coroutine AddressablesMgr::CheckRoutine() {
    adsNeedLoadIng = true;
    AddressablesRequestInfo info = std::move(adsNeedLoadInfoQueue.front());
    adsNeedLoadInfoQueue.pop_front();
    Engine::AddressableHandle query = Engine::Addressables::GetDownloadSizeAsync(info.handle);
    // query lives in the coroutine's frame and is released only after the answer, so the raw
    // pointer outlasts the wait.
    const Engine::AddressableOperation* watched = query.get();
    co_await Engine::WaitUntil([watched] { return watched->IsDone(); });

    const std::int64_t size = query->Size();
    const std::string first = info.handle.empty() ? std::string() : info.handle.front();
    Engine::Log::Error(first + " :对比文件更新，大小" + BytesToMemorySize(size) + "字节");
    AddressablesParam param;
    param.isrequest = query->Status() == Engine::AddressableStatus::Succeeded;
    param.isupdate = size > 0;
    param.content = BytesToMemorySize(size);
    // The flag is still up here, so a size query made from inside the callback is only queued; the
    // call at the end of this routine picks it up.
    if (info.action) info.action(param);
    Engine::Addressables::Release(query);
    adsNeedLoadIng = false;
    // Every requester gets its answer: a failed query does not hold back the ones after it.
    GetNeedLoadAsset();
}

// ---- Downloads -------------------------------------------------------------------------------

void AddressablesMgr::GetLoadAsset(AddressablesRequestInfo info) {
    adsLoadInfoQueue.push_back(std::move(info));
    GetLoadAsset();
}

void AddressablesMgr::GetLoadAsset() {
    if (!adsLoadInfoQueue.empty() && !adsLoadIng) StartCoroutine(DownloadRoutine());
}

Engine::Coroutine AddressablesMgr::DownloadRoutine() {
    adsLoadIng = true;
    AddressablesRequestInfo info = std::move(adsLoadInfoQueue.front());
    adsLoadInfoQueue.pop_front();
    AddressablesParam param;
    Engine::AddressableHandle download =
        Engine::Addressables::DownloadDependenciesAsync(info.handle, Engine::MergeMode::Union);
    // One report per frame while the download runs. The final report below reuses param, so its
    // content and percent are those of the last frame polled here.
    while (!download->IsDone()) {
        param.isrequest = false;
        param.isupdate = true;
        param.content = std::to_string(download->DownloadedBytes()) + "/" + std::to_string(download->TotalBytes());
        param.percent = download->PercentComplete();
        if (info.action) info.action(param);
        co_await Engine::NextFrame();
    }
    param.isrequest = download->Status() == Engine::AddressableStatus::Succeeded;
    // A failed download says so by no longer updating, so the prompt can offer another try.
    if (!param.isrequest) param.isupdate = false;
    if (info.action) info.action(param);
    Engine::Addressables::Release(download);
    // The flag must drop before the next line, or GetLoadAsset would refuse to start the next
    // download.
    adsLoadIng = false;
    GetLoadAsset();
}

// ---- Loads -----------------------------------------------------------------------------------

void AddressablesMgr::LoadAssetAsync(AddressableAsset type, const std::string& name, LoadedCallback callback) {
    const std::string key = KeyOf(type, name);
    if (auto found = resDic.find(key); found != resDic.end()) {
        // Each load adds a holder, even when the asset is already cached, and needs a Release of
        // its own.
        ++found->second.count;
        Engine::AddressableHandle handle = found->second.handle;
        // A failed load has its entry erased by the handler below, so a finished handle found here
        // is handed on without a look at its status.
        if (handle->IsDone()) {
            if (callback) callback(*handle);
        } else {
            handle->OnCompleted([callback](Engine::AddressableOperation& done) {
                if (callback && done.Status() == Engine::AddressableStatus::Succeeded) callback(done);
            });
        }
        return;
    }
    // The entry is stored before the handler is attached: a load from the cache finishes at once.
    Engine::AddressableHandle handle = Engine::Addressables::LoadAssetAsync(name);
    resDic[key] = AddressablesInfo{handle, 1};
    // The load may end after this component is destroyed; the handler tests self before it touches
    // resDic.
    Engine::Ref<AddressablesMgr> self(this);
    handle->OnCompleted([self, key, callback](Engine::AddressableOperation& done) {
        if (done.Status() == Engine::AddressableStatus::Succeeded) {
            if (callback) callback(done);
            return;
        }
        Engine::Log::Warning(key + "资源加载失败");
        // The holder count goes with the entry, so a Release that follows a failed load finds
        // nothing and returns.
        if (self) self->resDic.erase(key);
    });
}

void AddressablesMgr::LoadAssetAsync(AddressableAsset type, Engine::MergeMode mode,
                                     std::function<void(const std::string&)> each, const std::vector<std::string>& keys) {
    // The merge mode is not part of the key: a repeated call with the same keys joins the first
    // call's result.
    const std::string key = KeyOf(type, keys);
    if (auto found = resDic.find(key); found != resDic.end()) {
        ++found->second.count;
        Engine::AddressableHandle handle = found->second.handle;
        handle->OnCompleted([each](Engine::AddressableOperation& done) {
            if (!each || done.Status() != Engine::AddressableStatus::Succeeded) return;
            // A joining caller gets the texts from the finished operation instead of a second
            // load.
            for (const std::string& text : done.Texts()) each(text);
        });
        return;
    }
    auto handle = std::make_shared<Engine::AddressableHandle>();
    *handle = Engine::Addressables::LoadAssetsAsync(keys, mode, each);
    resDic[key] = AddressablesInfo{*handle, 1};
    Engine::Ref<AddressablesMgr> self(this);
    (*handle)->OnCompleted([self, key](Engine::AddressableOperation& done) {
        if (done.Status() == Engine::AddressableStatus::Succeeded) return;
        Engine::Log::Error("资源加载失败" + key);
        if (self) self->resDic.erase(key);
    });
}

void AddressablesMgr::Release(AddressableAsset type, const std::string& name) {
    ReleaseKey(KeyOf(type, name));
}

void AddressablesMgr::Release(AddressableAsset type, const std::vector<std::string>& keys) {
    ReleaseKey(KeyOf(type, keys));
}

void AddressablesMgr::ReleaseKey(const std::string& key) {
    const auto found = resDic.find(key);
    if (found == resDic.end()) return;
    // A stored count is at least 1, so the decrement cannot wrap. After two loads the first
    // release goes from 2 to 1 and stops here; the second reaches 0 and frees the handle.
    if (--found->second.count > 0) return;
    Engine::Addressables::Release(found->second.handle);
    resDic.erase(found);
}

// Frees every handle whatever its holder count. A Release that comes later for a cleared key finds
// no entry and does nothing.
void AddressablesMgr::Clear() {
    for (auto& [key, info] : resDic) Engine::Addressables::Release(info.handle);
    resDic.clear();
    Engine::AssetBundle::UnloadAllAssetBundles();
}

void AddressablesMgr::LoadAssembly(std::function<void(bool)> action) {
    StartCoroutine(AssemblyRoutine(std::move(action)));
}

Engine::Coroutine AddressablesMgr::AssemblyRoutine(std::function<void(bool)> action) {
    // Shared with the load's callback, which may run after this routine has ended and its frame is
    // gone.
    auto loaded = std::make_shared<bool>(false);
    LoadAssetAsync(AddressableAsset::TextAsset, "Assembly", [loaded](const Engine::AddressableOperation&) { *loaded = true; });
    // The wait lasts one frame's time and does not follow the load itself, so false means either
    // failed or not finished yet.
    co_await Engine::WaitForSeconds(Engine::Time::deltaTime);
    if (action) action(*loaded);
}

} // namespace Game::Platform
