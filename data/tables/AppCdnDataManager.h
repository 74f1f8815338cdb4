#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "data/tables/CdnDataInfo.h"
#include "engine/net/WebRequest.h"

// The content versions the game-information file sets (patch version, table version,
// migration), read by the table addresses each time one is built. These statics are what the
// table loader needs; the game-information routine that replaces them belongs with the
// platform services and is added to this class there.
//
// The component itself is the content-server client: the start scene holds it, and when its
// object starts it reads the game-information file beside the connection sequence, which does
// not wait for it. Its routines live in platform/cdn/AppCdnDataManager.cpp.
class AppCdnDataManager : public Engine::MonoBehaviour {
public:
    static inline std::string PatchVersion = "1.0.1";
    static inline std::string TableVersion = "10";
    static inline std::string Migration = "China";

    void Start() override;

    // Fetches "cdndata.xml" from the game root and applies the entry of the running version.
    Engine::Coroutine GetGameInfo();
    // Fetches the signed hot-fix patch of that version, stores it once its signature verifies
    // against the key built into the game, and hands its source to the hot-patch runtime.
    Engine::Coroutine GetPatchFile(std::string patchVersion);
    // A start without network sends no request: it loads the patch an earlier start stored,
    // once its signature verifies again for the version it was stored under.
    void LoadStoredPatch();
    // Where the hot-fix patch is stored: the persistent data folder + "/Patch/Fix/".
    static std::string GetPatchFolderPath();
    // The patch's file name on the server and on the device (setting "patchFileName").
    static std::string PatchFileName();

    // The last game-information file read (none before the first readable one).
    const std::optional<CdnDataInfo>& ServerCdnDataInfo() const { return _serverCdnDataInfo; }

private:
    // Caps the request's time-out so that it ends by the online launch's deadline, counted from
    // this client's start (the frame the connect sequence starts in).
    void EndByLaunchDeadline(Engine::WebRequest& request) const;

    std::optional<CdnDataInfo> _serverCdnDataInfo;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
};
