#pragma once

#include <string>

#include "framework/core/PersistentSceneSingleton.h"

// Progress of the asset download before the tables.
struct AssetDownloadStatus {
    bool existError = false;
    bool completed = false;
    float progress = 0.0f;
    std::string fileName;
    std::string error;
};

// The asset-download step before the tables: nothing to download, so it completes at once.
class AssetDownloadManager : public Game::PersistentSceneSingleton<AssetDownloadManager> {
public:
    bool completed = false;
    bool Completed() const { return completed; }

    // Sets `completed` and ends one frame later.
    Engine::Coroutine Init(AssetDownloadStatus& status);
    // Destroys the manager's object.
    void ReleaseDownload();
};
