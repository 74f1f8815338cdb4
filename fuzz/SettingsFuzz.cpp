// The settings reader on any file: the data folder's settings.json as given, then every typed
// read the game makes of it. Nothing may throw or crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "channel/ChannelSdk.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/files/Files.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::ScratchFolder folder("settings");
    Engine::Application::SetPersistentDataPath(folder.path);
    Engine::Files::WriteBytes(folder.path / Engine::Settings::FileName, {data, size});
    Engine::Settings::Reload();
    (void)Engine::Settings::GetString("applicationVersion");
    (void)Engine::Settings::GetInt("webRequestTimeoutSeconds", 30);
    (void)Engine::Settings::GetBool("anything");
    (void)Engine::Application::version();
    (void)Engine::SystemInfo::systemMemorySize();
    const nlohmann::json* channel = Engine::Settings::Find("channel");
    (void)Channel::ChannelSettings::FromJson(channel ? *channel : nlohmann::json());
    return 0;
}
