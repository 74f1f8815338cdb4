/*
 * Builds a saved game by replaying a JSON description through the game's own model, so the stored
 * keys come from game code. Run parses the text, Reader turns it into a Description or a list of
 * errors, and only a description without errors lets Run touch the data folder. The fixture's
 * other files are then copied, the global data path and preferences are pointed at that folder,
 * and Write makes the model's save calls. Write needs the preferences open, so they are closed
 * only after it.
 */
#include "tools/savegen/SaveWriter.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/json/JsonLimits.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"
#include "services/intro/TweenCamera.h"

namespace Tools {

namespace {

using Game::Config::EntityType;
using nlohmann::json;

constexpr const char* kDescriptionFile = "save.json";

// One entry of "places"; its settings apply to each of its numbers. An absent optional means no
// save call is made, which differs from a given 0.
struct Place {
    EntityType type = EntityType::None;
    std::vector<int> numbers;
    bool bought = false;
    std::optional<int> level;
    std::vector<int> cabinVisits;
    std::optional<int> stock;
};

struct Description {
    std::string account;
    int hotel = 1;
    bool guideFinished = false;
    bool introFlown = false;
    std::optional<int> buildStars;
    std::optional<int> level; // the hotel's level (the game's default, 1, when absent)
    std::optional<int> cash;
    std::vector<int> hotels; // unlocked besides the save's own
    std::vector<Place> places;
};

// Reads the description, collecting every problem (so one run names them all).
class Reader {
public:
    std::vector<std::string> errors;

    // Keeps checking after a problem and decides only at the end, so the errors of several keys
    // come out together. Keys that are absent leave the Description's defaults, so no "hotel"
    // means hotel 1.
    std::optional<Description> Read(const json& document) {
        if (!document.is_object()) return Fail("the description is not a JSON object");
        Description read;
        Only(document, "the description",
             {"account", "hotel", "guideFinished", "introFlown", "buildStars", "level", "cash", "hotels", "places"});
        if (document.contains("account") && document["account"].is_string())
            read.account = document["account"].get<std::string>();
        if (read.account.empty()) errors.push_back("\"account\" must be a non-empty text");
        Int(document, "hotel", read.hotel);
        if (read.hotel < 1) errors.push_back("\"hotel\" must be 1 or more");
        Bool(document, "guideFinished", read.guideFinished);
        Bool(document, "introFlown", read.introFlown);
        OptionalInt(document, "buildStars", read.buildStars);
        OptionalInt(document, "level", read.level);
        if (read.level && *read.level < 1) errors.push_back("\"level\" must be 1 or more");
        OptionalInt(document, "cash", read.cash);
        IntList(document, "hotels", read.hotels, "");
        for (int hotel : read.hotels)
            if (hotel < 1) errors.push_back("\"hotels\" must name hotels 1 or more");
        if (document.contains("places")) {
            if (!document["places"].is_array()) errors.push_back("\"places\" must be a list");
            else
                for (std::size_t i = 0; i < document["places"].size(); ++i)
                    read.places.push_back(ReadPlace(document["places"][i], "place " + std::to_string(i + 1)));
        }
        if (!errors.empty()) return std::nullopt;
        return read;
    }

private:
    std::optional<Description> Fail(std::string message) {
        errors.push_back(std::move(message));
        return std::nullopt;
    }

    // On a problem the returned Place may be half filled; that never leaves Read, because the
    // added error makes it return nothing.
    Place ReadPlace(const json& entry, const std::string& where) {
        Place place;
        if (!entry.is_object()) {
            errors.push_back(where + " is not an object");
            return place;
        }
        Only(entry, where, {"type", "number", "numbers", "bought", "level", "cabinVisits", "stock"});
        // The null default makes a missing key fail the text test, so the const lookup by [] runs
        // only when the key exists; that lookup has no defined result for a missing key.
        const std::string type = entry.value("type", json()).is_string() ? entry["type"].get<std::string>() : "";
        if (!Game::Config::TryParseEnumName(type, place.type) || place.type == EntityType::None)
            errors.push_back(where + ": \"type\" must name a kind of place (\"" + type + "\" does not)");
        // Equal answers mean both keys or neither were given, and both cases are refused.
        if (entry.contains("number") == entry.contains("numbers"))
            errors.push_back(where + ": give either \"number\" or \"numbers\"");
        int single = 0;
        if (Int(entry, "number", single, where)) place.numbers.push_back(single);
        IntList(entry, "numbers", place.numbers, where);
        Bool(entry, "bought", place.bought, where);
        OptionalInt(entry, "level", place.level, where);
        IntList(entry, "cabinVisits", place.cabinVisits, where);
        OptionalInt(entry, "stock", place.stock, where);
        if (place.stock && *place.stock < 0) errors.push_back(where + ": \"stock\" must be 0 or more");
        return place;
    }

    // Without this a misspelled key such as "cabinVisit" would be ignored and the save would
    // quietly lack that setting.
    void Only(const json& object, const std::string& where, std::set<std::string> known) {
        for (const auto& [key, value] : object.items())
            if (!known.contains(key)) errors.push_back(where + ": unknown key \"" + key + "\"");
    }
    // False means out was not touched, either because the key is absent, which is no error here,
    // or because its value is of the wrong type, which is. A number written 3.0 counts as floating
    // point and is refused.
    bool Int(const json& object, const char* key, int& out, const std::string& where = "") {
        if (!object.contains(key)) return false;
        if (!object[key].is_number_integer()) {
            errors.push_back(Prefix(where) + "\"" + key + "\" must be a whole number");
            return false;
        }
        out = object[key].get<int>();
        return true;
    }
    void OptionalInt(const json& object, const char* key, std::optional<int>& out, const std::string& where = "") {
        int value = 0;
        if (Int(object, key, value, where)) out = value;
    }
    void Bool(const json& object, const char* key, bool& out, const std::string& where = "") {
        if (!object.contains(key)) return;
        if (!object[key].is_boolean()) errors.push_back(Prefix(where) + "\"" + key + "\" must be true or false");
        else out = object[key].get<bool>();
    }
    void IntList(const json& object, const char* key, std::vector<int>& out, const std::string& where) {
        if (!object.contains(key)) return;
        const json& list = object[key];
        bool whole = list.is_array();
        // The empty array stands in for anything that is not a list, since iterating an object
        // would visit its values. An empty list passes and adds nothing.
        for (const json& item : list.is_array() ? list : json::array()) whole = whole && item.is_number_integer();
        if (!whole) {
            errors.push_back(Prefix(where) + "\"" + key + "\" must be a list of whole numbers");
            return;
        }
        // Appended only after the whole list passed, and never cleared first, so ReadPlace can
        // fill the same vector from "number" and "numbers".
        for (const json& item : list) out.push_back(item.get<int>());
    }
    static std::string Prefix(const std::string& where) { return where.empty() ? "" : where + ": "; }
};

void Write(const Description& save) {
    static const Game::Config::GameConfig defaults;
    const std::string account = save.account;
    // The source is static state of GameModel, so it is set before Load and removed after Save.
    // The lambda holds its own copy of the account.
    Game::Domain::GameModel::SetLoginAccountSource([account] { return std::optional<std::string>(account); });
    std::unique_ptr<Game::Domain::GameModel> model = Game::Domain::GameModel::Load(defaults);
    // The star, level and cash calls below take no hotel, so the model has to be switched first.
    model->SetHotel(save.hotel);
    if (save.guideFinished)
        for (const Game::Config::GuideMode& step : Game::Config::GameUIConfig::Load().GuideModeList)
            if (step.hotel == save.hotel) model->GuideModeList.push_back(step);
    if (save.introFlown) Engine::PlayerPrefs::SetInt(Game::Intro::TweenCamera::PrefKey(save.hotel), 1);
    if (save.buildStars) model->SaveStar(*save.buildStars);
    if (save.level) model->SaveLvl(*save.level);
    for (int hotel : save.hotels) model->SaveHotel(hotel);
    if (save.cash) model->SaveCash(*save.cash);

    const int prestige = model->LoadPrestige(save.hotel);
    for (const Place& place : save.places) {
        for (int number : place.numbers) {
            const std::string id =
                Utilities::MathUtil::GenerateEntityID(save.hotel, prestige, place.type, number);
            if (place.bought) model->SavePlaceIsPurchased(id);
            if (place.level) model->SavePlaceLvl(id, *place.level);
            // Cabins are counted from 0 in the key: visits [4, 7] store 4 under id_0 and 7 under
            // id_1. The stock below goes through the same call under the bare id, which keeps it
            // apart from the cabins.
            for (std::size_t cabin = 0; cabin < place.cabinVisits.size(); ++cabin)
                model->SaveVisitsCount(id + "_" + std::to_string(cabin), place.cabinVisits[cabin]);
            if (place.stock) model->SaveVisitsCount(id, *place.stock);
        }
    }
    model->Save();
    Game::Domain::GameModel::SetLoginAccountSource(nullptr);
}

} // namespace

SaveWriter::Result SaveWriter::Run(const std::filesystem::path& fixtureFolder,
                                   const std::filesystem::path& dataFolder) {
    Result result;
    std::ifstream in(fixtureFolder / kDescriptionFile);
    if (!in) {
        result.errors.push_back("no " + std::string(kDescriptionFile) + " in " + fixtureFolder.string());
        return result;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    const std::optional<json> parsed = Engine::JsonLimits::Parse<json>(text, Engine::JsonLimits::kSave, why);
    if (!parsed) {
        // The parser returns nothing both for broken JSON and for text over the limits, so the
        // limits are tested again to choose the message.
        const bool tooLarge = Engine::JsonLimits::Exceeded(text, Engine::JsonLimits::kSave).has_value();
        result.errors.push_back((fixtureFolder / kDescriptionFile).string() +
                                (tooLarge ? " is refused: " + why : std::string(" is not valid JSON")));
        return result;
    }
    const json& document = *parsed;
    Reader reader;
    const std::optional<Description> save = reader.Read(document);
    if (!save) {
        result.errors = std::move(reader.errors);
        return result;
    }

    std::error_code problem;
    std::filesystem::create_directories(dataFolder, problem);
    if (problem || !std::filesystem::is_directory(dataFolder)) {
        result.errors.push_back("cannot make the data folder " + dataFolder.string());
        return result;
    }
    for (const auto& entry : std::filesystem::directory_iterator(fixtureFolder)) {
        if (entry.path().filename() == kDescriptionFile) continue;
        // Subfolders come along, and files of an earlier run are replaced, so the same data folder
        // can be used again. Files there that the fixture lacks stay.
        std::filesystem::copy(entry.path(), dataFolder / entry.path().filename(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              problem);
        if (problem) {
            result.errors.push_back("cannot copy " + entry.path().string() + ": " + problem.message());
            return result;
        }
    }
    // Write passes no folder to the model or the preferences, so both globals must point at the
    // data folder first.
    Engine::Application::SetPersistentDataPath(dataFolder);
    Engine::PlayerPrefs::Open(dataFolder);
    if (!Engine::PlayerPrefs::IsOpen()) {
        result.errors.push_back("cannot open the preferences in " + dataFolder.string());
        return result;
    }
    Write(*save);
    Engine::PlayerPrefs::Close();
    result.ok = true;
    return result;
}

} // namespace Tools
