#include "tools/scenebundler/SceneBundler.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"

namespace SceneBundler {

Result Pack(const std::filesystem::path& scenesFolder, const std::filesystem::path& outputFolder) {
    const std::optional<std::string> listText = Engine::Files::ReadText(scenesFolder / "build.json");
    const nlohmann::json list = listText ? nlohmann::json::parse(*listText, nullptr, false) : nlohmann::json();
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
        return {false, "no scene list in " + scenesFolder.string()};

    nlohmann::ordered_json catalog = {{"bundles", nlohmann::ordered_json::object()},
                                      {"keys", nlohmann::ordered_json::object()}};
    nlohmann::ordered_json everyBundle = nlohmann::ordered_json::array();
    nlohmann::ordered_json everyScene = nlohmann::ordered_json::array();
    const auto& scenes = list["scenes"];
    // Index 0 is the start scene, which always ships with the build.
    for (std::size_t index = 1; index < scenes.size(); ++index) {
        const std::string scene = scenes[index].get<std::string>();
        const std::optional<std::string> text = Engine::Files::ReadText(scenesFolder / (scene + ".json"));
        if (!text) return {false, "cannot read the scene " + scene};
        Engine::AssetBundleBuilder builder;
        builder.Add(scene + ".json", *text);
        const std::optional<Engine::Bytes> bundle = builder.Build();
        const std::string name = "hotel" + std::to_string(index);
        const std::string file = name + ".bundle";
        if (!bundle || !Engine::Files::WriteBytes(outputFolder / file, *bundle))
            return {false, "cannot write " + (outputFolder / file).string()};
        catalog["bundles"][name] = {{"file", file}, {"bytes", bundle->size()}, {"crc", Engine::Crc32(*bundle)}};
        const nlohmann::ordered_json key = {
            {"bundles", {name}}, {"assets", {scene}}, {"scene", static_cast<int>(index)}};
        catalog["keys"][std::to_string(index)] = key;
        catalog["keys"][name] = key;
        everyBundle.push_back(name);
        everyScene.push_back(scene);
    }
    catalog["keys"]["Hotel"] = {{"bundles", everyBundle}, {"assets", everyScene}};
    if (!Engine::Files::WriteText(outputFolder / "catalog.json", catalog.dump(2) + "\n"))
        return {false, "cannot write the catalog in " + outputFolder.string()};
    return {true, "packed " + std::to_string(everyScene.size()) + " hotel scenes into " + outputFolder.string()};
}

} // namespace SceneBundler
