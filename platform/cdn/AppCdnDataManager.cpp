#include "data/tables/AppCdnDataManager.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "platform/cdn/XmlLoader.h"
#include "platform/config/AppConfig.h"
#include "platform/device/StringUtil.h"

namespace {

constexpr const char* kGameInfoFile = "cdndata.xml";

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

void Apply(const GameInfoData& entry) {
    ReplaceWhenSafe("Patch", entry.Patch, AppCdnDataManager::PatchVersion);
    ReplaceWhenSafe("Table", entry.Table, AppCdnDataManager::TableVersion);
    ReplaceWhenSafe("Migration", entry.Migration, AppCdnDataManager::Migration);
}

} // namespace

void AppCdnDataManager::Start() {
    StartCoroutine(GetGameInfo());
}

Engine::Coroutine AppCdnDataManager::GetGameInfo() {
    const std::string address =
        StringUtil::CombineString(AppConfig::GameInfoAddress(), "/", AppConfig::TargetOs, "/", kGameInfoFile);
    Engine::WebRequest request = Engine::WebRequest::Get(address);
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
    // The hot-fix patch of PatchVersion would be fetched from here; the game has no patch
    // runtime yet, so it runs unpatched.
}

std::string AppCdnDataManager::GetPatchFolderPath() {
    return StringUtil::CombineString(Engine::Application::persistentDataPath().string(), "/Patch/Fix/");
}
