// Every interface picture the shipped content names has its authored picture among the
// built-in resources (content/resources/<name>.png, written by tools/picturegen/uipictures.py):
// the sprites the scenes and window templates set, and the names the windows build from the
// tables (currency icons per hotel, skins and their heads, rides, walls, lanterns, goods, the
// sign-in and fund pictures, the task buttons, the character powers). A name without one
// would show the window's generated placeholder look instead.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConstConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "data/tables/progression/l_LevelUpConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "data/tables/progression/l_SignInConfig.h"
#include "tools/tablecheck/CheckContext.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Game::Config::ConstConfig;

void CollectFields(const Json& object, std::set<std::string>& names) {
    if (object.contains("components"))
        for (const Json& component : object["components"]) {
            if (!component.contains("fields")) continue;
            const Json& fields = component["fields"];
            for (const char* key : {"sprite", "texture"})
                if (fields.contains(key) && fields[key].is_string() && !fields[key].get<std::string>().empty())
                    names.insert(fields[key].get<std::string>());
        }
    if (object.contains("children"))
        for (const Json& child : object["children"]) CollectFields(child, names);
}

void CollectFile(const fs::path& file, std::set<std::string>& names) {
    std::ifstream in(file);
    const Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) return; // the scene rules report unreadable files
    if (document.contains("roots"))
        for (const Json& root : document["roots"]) CollectFields(root, names);
    else if (document.contains("root"))
        CollectFields(document["root"], names);
    else
        CollectFields(document, names);
}

// The sprites the scenes and the window templates set.
void CollectAuthored(const fs::path& scenesFolder, std::set<std::string>& names) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scenesFolder, error))
        if (entry.path().extension() == ".json") CollectFile(entry.path(), names);
    const fs::path templates = scenesFolder.parent_path() / "templates";
    for (const auto& entry : fs::recursive_directory_iterator(templates, error))
        if (entry.path().extension() == ".json") CollectFile(entry.path(), names);
}

// The names the windows and places build from the tables and the game's constants.
void CollectBuilt(std::set<std::string>& names) {
    using namespace Game::Config;
    const std::string texture(ConstConfig::Tex_Texture);
    std::set<int> hotels;
    for (const l_LevelUpConfig& row : l_LevelUpConfig::List()) hotels.insert(row.Hotel);
    for (const l_PrestigeConfig& row : l_PrestigeConfig::List()) hotels.insert(row.Hotel);
    for (int hotel : hotels) {
        names.insert(std::string(ConstConfig::Tex_Cash) + std::to_string(hotel));
        names.insert(std::string(ConstConfig::Tex_Cash) + std::to_string(hotel) + "type1"); // the pet's
    }
    for (std::string_view fixed : {ConstConfig::Tex_Pearl, ConstConfig::Tex_FamePlate, ConstConfig::Spr_Com,
                                   ConstConfig::Spr_Noads, ConstConfig::Spr_btn_go, ConstConfig::Spr_btn_yet,
                                   ConstConfig::Spr_btn_ing})
        names.insert(std::string(fixed));
    for (std::string_view goods : ConstConfig::SpriteName)
        if (!goods.empty()) names.insert(texture + std::string(goods));
    for (const l_PersonPifuConfig& skin : l_PersonPifuConfig::List()) {
        names.insert(std::string(ConstConfig::Spr_Skin) + std::to_string(skin.Uid));
        names.insert(std::string(ConstConfig::Spr_PersonPifu_head) + std::to_string(skin.Uid));
        if (skin.Style != RoleStyle::None)
            names.insert(std::string(ConstConfig::Spr_PersonPifu_headstyle) +
                         std::to_string(static_cast<int>(skin.Style)));
    }
    for (const l_AwardConfig& award : l_AwardConfig::List())
        if (award.AwardCode == AwardType::Carrier)
            names.insert(std::string(ConstConfig::Spr_Ride) + std::to_string(award.AwardCount));
    for (const l_LevelUpConfig& level : l_LevelUpConfig::List())
        if (level.UnlockWall > 0)
            names.insert(std::string(ConstConfig::Spr_Wall) + "hotel" + std::to_string(level.Hotel) + "wall" +
                         std::to_string(level.UnlockWall));
    for (const l_PrestigeConfig& stage : l_PrestigeConfig::List()) {
        const std::string number = std::to_string(stage.PrestigeLv);
        names.insert(std::string(ConstConfig::Spr_Lantern) + "lantern" + number);
        names.insert(std::string(ConstConfig::Spr_Lantern) + "lanternan" + number); // a stage not reached
    }
    for (const l_SignInConfig& day : l_SignInConfig::List())
        if (!day.SpriteName.empty()) names.insert(std::string(ConstConfig::Spr_sign_lucky) + day.SpriteName);
    for (const l_GrowthFundConfig& fund : l_GrowthFundConfig::List())
        if (!fund.SpriteName.empty()) names.insert(std::string(ConstConfig::Spr_jijin) + fund.SpriteName);
    for (const l_PersonPowerConfig& power : l_PersonPowerConfig::List()) {
        const std::string code = std::to_string(static_cast<int>(power.AdditionCode));
        names.insert(std::string(ConstConfig::Spr_PersonPower_bg) + code);
        names.insert(std::string(ConstConfig::Spr_PersonPower_show) + code);
    }
    for (int unlocked : {0, 1}) names.insert(std::string(ConstConfig::Spr_PersonPower_unlock) + std::to_string(unlocked));
    for (int poster : {0, 1}) names.insert(texture + "shop/activityposter_" + std::to_string(poster));
}

} // namespace

std::set<std::string> UsedSpriteNames(const fs::path& scenesFolder) {
    std::set<std::string> names;
    CollectAuthored(scenesFolder, names);
    CollectBuilt(names);
    return names;
}

void CheckSprites(CheckContext& context, const fs::path& scenesFolder) {
    // The pictures live beside the scenes in the content folder; a scenes folder on its own
    // (a copy to check scene rules against) has none to check.
    const fs::path resources = scenesFolder.parent_path() / "resources";
    if (!fs::is_directory(resources)) return;
    for (const std::string& name : UsedSpriteNames(scenesFolder))
        if (!fs::exists(resources / (name + ".png")))
            context.report.Error("the interface picture " + name +
                                 " has no authored picture (content/resources/" + name +
                                 ".png; tools/picturegen/uipictures.py draws it), so it would show a placeholder");
}

} // namespace Tools
