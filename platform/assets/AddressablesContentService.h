#pragma once

#include "services/content/IContentService.h"

namespace Game::Platform {

// The content service of a build that downloads its hotel scenes: size queries and downloads
// through AddressablesMgr, scenes from the downloaded bundles. GameStartBehaviour installs it
// (and points the addressable-asset service at the download server's "bundle" root) when the
// game view's IsHotFix is off.
class AddressablesContentService : public Game::Content::IContentService {
public:
    // The content root under the download server and the cache in the data folder.
    static void ConfigureAddressables();

    void GetNeedLoadAsset(Game::Content::ContentRequest request) override;
    void GetLoadAsset(Game::Content::ContentRequest request) override;
    std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& key) override;
    void RemoveDownloaded(const std::string& key) override;
};

} // namespace Game::Platform
