// The catalog reader on any catalog.json, served from a file:// root as the download server
// would serve it: a size query and a download over the keys the level load and the developer
// scene use. Nothing may throw, crash or hang.
#include <cstdint>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "fuzz/FuzzSupport.h"

namespace {

void Settle(const Engine::AddressableHandle& operation) {
    for (int round = 0; round < 100 && !operation->IsDone(); ++round) {
        Engine::WebRequest::WaitUntilIdle(5.0);
        Engine::MainThreadQueue::Drain();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::ScratchFolder folder("catalog");
    Engine::Files::WriteBytes(folder.path / "server" / "catalog.json", {data, size});
    Engine::Addressables::Configure("file://" + (folder.path / "server").string(), folder.path / "cache");
    Settle(Engine::Addressables::GetDownloadSizeAsync({"1", "Hotel"}));
    // Only bundles the catalog names under the server folder can be fetched: none exist there.
    Settle(Engine::Addressables::DownloadDependenciesAsync({"1"}, Engine::MergeMode::Intersection));
    Settle(Engine::Addressables::LoadAssetAsync("Cube"));
    return 0;
}
