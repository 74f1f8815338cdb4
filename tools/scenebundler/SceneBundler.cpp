/*
 * Packs each scene of build.json after the first into its own bundle file and builds up a catalog
 * that tells which bundle and asset a key leads to. Pack carries the catalog and the list of the
 * label's bundles through the scene loop and then PackDemo, and writes the catalog last, so it
 * describes only bundles that were written. The first failure ends the run with a message; bundles
 * written before it stay in the output folder.
 */
#include "tools/scenebundler/SceneBundler.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"

namespace SceneBundler {

namespace {

// The developers' test scene downloads the "Hotel" label, then places these templates: one
// "demo" bundle (joined to the label's bundles, not to its assets), a key per template (its file
// name without ".json"). An empty reply: done.
std::string PackDemo(const std::filesystem::path& folder, const std::filesystem::path& outputFolder,
                     nlohmann::ordered_json& catalog, nlohmann::ordered_json& labelBundles) {
    std::error_code missing;
    // The folder is optional: the error_code form does not throw when it is absent, and the
    // catalog stays as it was.
    if (!std::filesystem::is_directory(folder, missing)) return {};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (files.empty()) return {};
    std::sort(files.begin(), files.end()); // the same bundle bytes on every machine
    Engine::AssetBundleBuilder builder;
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> text = Engine::Files::ReadText(file);
        if (!text) return "cannot read the template " + file.string();
        builder.Add(file.filename().string(), *text);
        // The catalog names the asset without its extension, while the bundle entry keeps it:
        // Tent.json is filed under the key Tent.
        catalog["keys"][file.stem().string()] = {{"bundles", {"demo"}}, {"assets", {file.stem().string()}}};
    }
    const std::optional<Engine::Bytes> bundle = builder.Build();
    // The test for an empty result comes first, as the bytes are dereferenced right after it.
    if (!bundle || !Engine::Files::WriteBytes(outputFolder / "demo.bundle", *bundle))
        return "cannot write " + (outputFolder / "demo.bundle").string();
    catalog["bundles"]["demo"] = {{"file", "demo.bundle"}, {"bytes", bundle->size()}, {"crc", Engine::Crc32(*bundle)}};
    labelBundles.push_back("demo");
    return {};
}

} // namespace

Result Pack(const std::filesystem::path& scenesFolder, const std::filesystem::path& outputFolder) {
    const std::optional<std::string> listText = Engine::Files::ReadText(scenesFolder / "build.json");
    // With exceptions off, broken JSON gives a discarded value, which is no object, so it ends in
    // the same message as a missing file.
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
        // Both names lead to the same entry: the scene at list index 2 is found as "2" and as
        // "hotel2", in the file hotel2.bundle.
        catalog["keys"][std::to_string(index)] = key;
        catalog["keys"][name] = key;
        everyBundle.push_back(name);
        everyScene.push_back(scene);
    }
    // Runs after the scenes and before the "Hotel" entry is made, because that entry copies
    // everyBundle as it stands; a bundle added later would be left out of the label.
    if (std::string problem =
            PackDemo(scenesFolder.parent_path() / "templates" / "Demo", outputFolder, catalog, everyBundle);
        !problem.empty())
        return {false, problem};
    catalog["keys"]["Hotel"] = {{"bundles", everyBundle}, {"assets", everyScene}};
    if (!Engine::Files::WriteText(outputFolder / "catalog.json", catalog.dump(2) + "\n"))
        return {false, "cannot write the catalog in " + outputFolder.string()};
    return {true, "packed " + std::to_string(everyScene.size()) + " hotel scenes into " + outputFolder.string()};
}

} // namespace SceneBundler
