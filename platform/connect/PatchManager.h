#pragma once

#include "framework/core/PersistentSceneSingleton.h"

// The patch-list, disk-space and patch-download checks before the tables. Here they only
// advance their flags, one state per frame, and touch neither the network nor files; the
// hot-fix patch itself is fetched by the content-server client.
class PatchManager : public Game::PersistentSceneSingleton<PatchManager> {
public:
    enum class PatchState {
        None = 0,
        DownloadPatchInfo = 1,
        DownloadManifest = 2,
        CheckPatchFiles = 3,
        WatingDownloadPatchFile = 4,
        DownloadLoadingImageBundle = 5,
        DownloadAssetBundles = 6,
        Done = 7,
    };

    PatchState patchState = PatchState::None;
    bool isStart = false;
    bool isPatchFileCheckComplete = false;
    bool isDownloadSubmitComplete = false;

    void Update() override;

    void PatchFileCheck() { patchState = PatchState::DownloadPatchInfo; }
    bool IsPatchFileCheckComplete() const { return isPatchFileCheckComplete; }
    void CheckDiskSpaceForDownload() { OnAgreeDownloadPatchFiles(); }
    void OnAgreeDownloadPatchFiles() { isDownloadSubmitComplete = true; }
    bool IsDownloadSubmitComplete() const { return isDownloadSubmitComplete; }
    void StartPathDownload();
    bool IsCompelete() const { return !isStart; }
    // Back to None and the manager's object destroyed at once.
    void ReleasePatch();

    void DownloadPatchInfo() {}
    void DownloadAssetBundleManifest() {}
    void CheckPatchFile() { isPatchFileCheckComplete = true; }
    void DownloadLoadingImageBundle() {}
    void DownloadPatchFile() {}
    void OnDownComplete();
    Engine::Coroutine PreloadFile();
    void SaveInfo() {}
    void ShowRetryPopup() {}
};
