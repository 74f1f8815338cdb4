/*
 * Adapts the game's content requests to the addressable-asset layer. Size queries and downloads
 * are rewrapped and queued on AddressablesMgr, while scene loads and cache removal go directly to
 * Engine::Addressables.
 */
#include "platform/assets/AddressablesContentService.h"

#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "platform/assets/AddressablesMgr.h"
#include "data/config/AppConfig.h"

namespace Game::Platform {

namespace {

// Moves the keys and the callback out of the request, so the returned lambda owns the callback.
// The four report fields are passed by position: their order must match the structure that action
// takes.
AddressablesRequestInfo Forward(Game::Content::ContentRequest request) {
    return {std::move(request.handle), [action = std::move(request.action)](const AddressablesParam& param) {
                if (action) action({param.isrequest, param.isupdate, param.content, param.percent});
            }};
}

} // namespace

void AddressablesContentService::ConfigureAddressables() {
    Engine::Addressables::Configure(AppConfig::BundleAddress() + "/" + AppConfig::TargetOs,
                                    Engine::Application::persistentDataPath() / "Bundles");
}

void AddressablesContentService::GetNeedLoadAsset(Game::Content::ContentRequest request) {
    AddressablesMgr::Instance()->GetNeedLoadAsset(Forward(std::move(request)));
}

void AddressablesContentService::GetLoadAsset(Game::Content::ContentRequest request) {
    AddressablesMgr::Instance()->GetLoadAsset(Forward(std::move(request)));
}

std::shared_ptr<Engine::AsyncOperation> AddressablesContentService::LoadSceneAsync(const std::string& key) {
    // Additive mode leaves the scenes that are already loaded in place.
    return Engine::Addressables::LoadSceneAsync(key, Engine::LoadSceneMode::Additive);
}

void AddressablesContentService::RemoveDownloaded(const std::string& key) {
    Engine::Addressables::RemoveCached(key);
}

} // namespace Game::Platform
