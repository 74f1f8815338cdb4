/*
 * Completes the download step at once, leaving the status argument untouched.
 */
#include "platform/connect/AssetDownloadManager.h"

Engine::Coroutine AssetDownloadManager::Init(AssetDownloadStatus&) {
    completed = true;
    co_await Engine::NextFrame();
}

void AssetDownloadManager::ReleaseDownload() {
    Release();
}
