#include "data/tables/AppCdnDataManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/hotpatch/PatchSignature.h"
#include "engine/hotpatch/PatchVersionFloor.h"
#include "engine/net/WebRequest.h"
#include "framework/core/NetworkUtils.h"
#include "platform/cdn/PatchPublicKey.h"
#include "platform/cdn/XmlLoader.h"
#include "data/config/AppConfig.h"
#include "platform/connect/NetConnectSceneManager.h"
#include "framework/text/StringUtil.h"

namespace {

constexpr const char* kGameInfoFile = "cdndata.xml";
constexpr const char* kDefaultPatchFileName = "hotfix.patch";
// Beside the stored patch: the version it was downloaded (and signed) for.
constexpr const char* kVersionSuffix = ".version";
// Beside the patch: the highest patch version this device has loaded.
constexpr const char* kHighestVersionFile = "highest-loaded-version";

// The versions name folders of the download addresses and of the local table cache, so a
// value from the downloaded file is taken only when it is one safe folder name; an empty or
// unsafe value keeps the current one.
void ReplaceWhenSafe(const char* name, const std::optional<std::string>& value, std::string& target) {
    if (!value) return;
    if (!Engine::Files::IsSafePathSegment(*value)) {
        Engine::Log::Warning(StringUtil::CombineString(
            "game information: ", name, " is not a safe folder name; keeping \"", target, "\""));
        return;
    }
    target = *value;
}

// Hands the patch to the hot-patch runtime when its signature verifies for this build and that
// patch version; otherwise says why not.
bool VerifyAndLoad(const Engine::Bytes& file, const std::string& patchVersion, std::string& why) {
    const Engine::PatchSignature::Checked checked =
        Engine::PatchSignature::Verify(file, PatchPublicKey(), Engine::Application::version(), patchVersion);
    if (!checked.verified) {
        why = checked.reason;
        return false;
    }
    // A patch validly signed for an older version is refused: whoever serves the unsigned
    // game-information file could otherwise roll the game back to any patch ever signed.
    Engine::PatchVersionFloor floor(std::filesystem::path(AppCdnDataManager::GetPatchFolderPath()) / kHighestVersionFile);
    if (std::optional<std::string> refusal = floor.Refusal(patchVersion)) {
        why = std::move(*refusal);
        return false;
    }
    if (!Engine::HotPatchRuntime::Active().Load(checked.source, "hotfix " + patchVersion, &why)) return false;
    floor.Loaded(patchVersion);
    return true;
}

void Apply(const GameInfoData& entry) {
    ReplaceWhenSafe("Patch", entry.Patch, AppCdnDataManager::PatchVersion);
    ReplaceWhenSafe("Table", entry.Table, AppCdnDataManager::TableVersion);
    ReplaceWhenSafe("Migration", entry.Migration, AppCdnDataManager::Migration);
}

} // namespace

void AppCdnDataManager::Start() {
    // Once per process: a start scene loaded again (the developer panel's load game) keeps the
    // versions and the patch the first launch got.
    if (NetConnectSceneManager::IsRelaunch()) return;
    _started = std::chrono::steady_clock::now();
    if (!NetworkUtils::IsConnected()) {
        LoadStoredPatch();
        return;
    }
    StartCoroutine(GetGameInfo());
}

void AppCdnDataManager::LoadStoredPatch() {
    const std::string fileName = PatchFileName();
    if (!Engine::Files::IsSafePathSegment(fileName)) return;
    const std::filesystem::path folder = GetPatchFolderPath();
    const std::optional<Engine::Bytes> stored = Engine::Files::ReadBytes(folder / fileName);
    const std::optional<std::string> version = Engine::Files::ReadText(folder / (fileName + kVersionSuffix));
    if (!stored || !version) {
        Engine::Log::Info("no network and no stored hot-fix patch: play goes on unpatched");
        return;
    }
    std::string why;
    if (!VerifyAndLoad(*stored, *version, why)) {
        Engine::Log::Warning(StringUtil::CombineString("stored hot-fix patch ", *version, " refused: ", why,
                                                       "; play goes on unpatched"));
        return;
    }
    Engine::Log::Info(StringUtil::CombineString("no network: the stored hot-fix patch is loaded: version ", *version,
                                                ", ", std::to_string(Engine::HotPatchRuntime::Active().HookCount()),
                                                " hooks"));
}

void AppCdnDataManager::EndByLaunchDeadline(Engine::WebRequest& request) const {
    const auto deadline = _started + std::chrono::seconds(NetConnectSceneManager::LaunchDeadlineSeconds());
    const auto left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    const int leftSeconds = std::max(1, static_cast<int>(std::ceil(left)));
    if (request.Timeout() <= 0 || request.Timeout() > leftSeconds) request.SetTimeout(leftSeconds);
}

Engine::Coroutine AppCdnDataManager::GetGameInfo() {
    const std::string address =
        StringUtil::CombineString(AppConfig::GameInfoAddress(), "/", AppConfig::TargetOs, "/", kGameInfoFile);
    Engine::WebRequest request = Engine::WebRequest::Get(address);
    EndByLaunchDeadline(request);
    request.Send();
    co_await Engine::WaitUntil([&request] { return request.isDone(); });

    const Engine::WebResponse& response = request.response();
    if (!response.succeeded()) {
        // No network or no file: the game runs with the versions it has.
        Engine::Log::Info(StringUtil::CombineString("game information not fetched: ", address, " (",
                                                    Engine::ToString(response.result), ")"));
        co_return;
    }
    try {
        _serverCdnDataInfo = XmlLoader::Deserialize<CdnDataInfo>(response.text());
    } catch (const XmlError& error) {
        Engine::Log::Warning(
            StringUtil::CombineString("game information unreadable: ", address, ": ", error.what()));
        co_return;
    }
    const GameInfoData* entry = _serverCdnDataInfo->Find(AppConfig::GetBundleVersion());
    if (entry == nullptr) co_return;
    Apply(*entry);
    StartCoroutine(GetPatchFile(PatchVersion));
}

std::string AppCdnDataManager::PatchFileName() {
    return Engine::Settings::GetString("patchFileName", kDefaultPatchFileName);
}

Engine::Coroutine AppCdnDataManager::GetPatchFile(std::string patchVersion) {
    const std::string fileName = PatchFileName();
    if (!Engine::Files::IsSafePathSegment(fileName)) {
        Engine::Log::Warning(StringUtil::CombineString("hot-fix patch: the file name \"", fileName,
                                                       "\" is not a safe file name; no patch fetched"));
        co_return;
    }
    const std::string address = StringUtil::CombineString(AppConfig::GameInfoAddress(), "/", AppConfig::TargetOs,
                                                          "/", patchVersion, "/", fileName);
    Engine::WebRequest request = Engine::WebRequest::Get(address);
    EndByLaunchDeadline(request);
    request.Send();
    co_await Engine::WaitUntil([&request] { return request.isDone(); });

    const Engine::WebResponse& response = request.response();
    if (!response.succeeded()) {
        // The stored patch (if any) stays on the device; nothing is loaded this launch.
        Engine::Log::Info(StringUtil::CombineString("hot-fix patch not fetched: ", address, " (",
                                                    Engine::ToString(response.result), ")"));
        co_return;
    }
    // The body goes to a temp file in the patch folder first. What is read back from it is
    // verified and loaded, and only a patch that verifies and loads replaces the stored one:
    // a refused download leaves the stored patch as it was.
    const std::filesystem::path folder = GetPatchFolderPath();
    const std::filesystem::path savePath = folder / fileName;
    const std::filesystem::path downloadPath = folder / (fileName + ".download");
    if (!Engine::Files::WriteBytes(downloadPath, response.data)) {
        Engine::Log::Warning("hot-fix patch " + patchVersion + " could not be written; it is not loaded");
        co_return;
    }
    co_await Engine::WaitForSeconds(0.1f);

    const std::optional<Engine::Bytes> stored = Engine::Files::ReadBytes(downloadPath);
    std::string why = "the downloaded file is gone";
    if (!stored || !VerifyAndLoad(*stored, patchVersion, why)) {
        Engine::Files::DeleteFile(downloadPath);
        Engine::Log::Warning(StringUtil::CombineString("hot-fix patch ", patchVersion, " refused: ", why,
                                                       "; the stored patch is kept, play goes on unpatched"));
        co_return;
    }
    // The version goes beside the patch: a start without network verifies the stored patch
    // for the version it was signed for.
    std::error_code renameError;
    std::filesystem::rename(downloadPath, savePath, renameError);
    if (renameError || !Engine::Files::WriteText(folder / (fileName + kVersionSuffix), patchVersion)) {
        Engine::Log::Warning("hot-fix patch " + patchVersion + " is loaded but could not be stored" +
                             (renameError ? ": " + renameError.message() : std::string()));
    }
    Engine::Log::Info(StringUtil::CombineString("hot-fix patch loaded: version ", patchVersion, ", ",
                                                std::to_string(Engine::HotPatchRuntime::Active().HookCount()),
                                                " hooks"));
}

std::string AppCdnDataManager::GetPatchFolderPath() {
    return StringUtil::CombineString(Engine::Application::persistentDataPath().string(), "/Patch/Fix/");
}
