/*
 * Steps through two chains of states, one state per frame: the file check, which raises its flag
 * and then idles, and the download, which ends in a coroutine that clears isStart.
 */
#include "platform/connect/PatchManager.h"

#include "engine/core/GameObject.h"

void PatchManager::Update() {
    switch (patchState) {
    case PatchState::DownloadPatchInfo:
        DownloadPatchInfo();
        patchState = PatchState::DownloadManifest;
        break;
    case PatchState::DownloadManifest:
        DownloadAssetBundleManifest();
        patchState = PatchState::CheckPatchFiles;
        break;
    case PatchState::CheckPatchFiles:
        CheckPatchFile();
        patchState = PatchState::WatingDownloadPatchFile;
        break;
    case PatchState::DownloadLoadingImageBundle:
        DownloadLoadingImageBundle();
        patchState = PatchState::DownloadAssetBundles;
        break;
    case PatchState::DownloadAssetBundles:
        DownloadPatchFile();
        patchState = PatchState::Done;
        break;
    case PatchState::Done:
        OnDownComplete();
        break;
    case PatchState::None:
    case PatchState::WatingDownloadPatchFile:
        break;
    }
}

void PatchManager::StartPathDownload() {
    // IsCompelete is just the negation of this flag, so it must be raised here or the waiting
    // launch would pass before the chain has run.
    isStart = true;
    patchState = PatchState::DownloadLoadingImageBundle;
}

void PatchManager::ReleasePatch() {
    patchState = PatchState::None;
    Release();
}

void PatchManager::OnDownComplete() {
    // Leaves Done first, or the next Update would start a second PreloadFile.
    patchState = PatchState::None;
    StartCoroutine(PreloadFile());
}

Engine::Coroutine PatchManager::PreloadFile() {
    co_await Engine::NextFrame();
    SaveInfo();
    isStart = false;
}
