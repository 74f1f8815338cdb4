// The hotel scenes against the tables: every place view of a kind laid out so far has its row
// in every stage and every such row its view, with the same kind; numbers are unique; the
// reception has a route per desk; every shelf's good has a pool; every component type and field
// is one the game registers, and every reference names an object of the file. (The VIP's fee
// against its pile's pack is a rule of the tables: the VIP pile holds 10 per pack.) The goods an
// area asks for must lie on a shelf that shows before that area is bought.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "engine/files/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "flow/LaunchComponents.h"
#include "tools/tablecheck/CheckContext.h"
#include "tools/tablecheck/HotelShape.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

// A place-view kind whose views the scenes lay out, with the table of its rows and the column
// that numbers them (none: one row per hotel and stage). Later kinds of place join this list.
struct SceneKind {
    const char* view;
    const char* table;
    const char* rowKey;  // column matched with the view's number, or null
    const char* viewKey; // the view's field holding that number
    const char* rowType = nullptr; // only the rows of this Type (a table of several kinds)
    bool perStage = true;          // one row per stage; else the hotel's row serves every stage
};

constexpr SceneKind kSceneKinds[] = {
    {"AreaView", "l_AreaConfig", "Area", "_area"},
    {"RoomView", "l_RoomConfig", "Number", "_number"},
    {"ToiletView", "l_RestConfig", "Number", "_number"},
    {"ReceptionView", "l_ReceptionConfig", nullptr, nullptr},
    {"UtilityView", "l_SpecialConfig", "Number", "_number", "Utility", false},
    {"ParkingView", "l_SpecialConfig", "Number", "_number", "Stable", false},
    {"ElevatorView", "l_SpecialConfig", "Number", "_number", "Elevator", false},
    {"BarView", "l_SpecialConfig", "Number", "_number", "Bar", false},
    {"HorseParkView", "l_SpecialConfig", "Number", "_number", "HorsePark", false},
    {"HorseMewsView", "l_SpecialConfig", "Number", "_number", "HorseMews", false},
    {"BonfireView", "l_SpecialConfig", "Number", "_number", "Bonfire", false},
    {"BonfirePlaceView", "l_SpecialConfig", "Number", "_number", "BonfirePlace", false},
    {"CanteenView", "l_SpecialConfig", "Number", "_number", "Canteen", false},
    {"CanteenRepastView", "l_SpecialConfig", "Number", "_number", "CanteenRepast", false},
    {"LoaderView", "l_LoaderConfig", "Number", "_number"},
};

struct SceneComponent {
    std::string object;
    std::string type;
    const Json* fields;
};

struct SceneFile {
    std::string name;
    std::set<std::string> ids;
    std::vector<SceneComponent> components;
};

void Collect(const Json& object, SceneFile& scene) {
    const std::string name = object.value("name", std::string());
    if (object.contains("id")) scene.ids.insert(object["id"].get<std::string>());
    if (object.contains("components"))
        for (const Json& component : object["components"]) {
            if (component.contains("id")) scene.ids.insert(component["id"].get<std::string>());
            static const Json kNoFields = Json::object();
            scene.components.push_back({name, component.value("type", std::string()),
                                        component.contains("fields") ? &component["fields"] : &kNoFields});
        }
    if (object.contains("children"))
        for (const Json& child : object["children"])
            Collect(child, scene);
}

void CollectReferences(const Json& value, std::vector<std::string>& references) {
    if (value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string()) {
        references.push_back(value["ref"].get<std::string>());
    } else if (value.is_array() || value.is_object()) {
        for (const Json& item : value)
            CollectReferences(item, references);
    }
}

// Component types and fields the game does not know, and references to ids the file lacks.
void CheckComponents(CheckContext& context, const SceneFile& scene) {
    for (const SceneComponent& component : scene.components) {
        const std::string where = scene.name + ": " + component.type + " on '" + component.object + "'";
        const Engine::ComponentType* type = Engine::ComponentRegistry::Find(component.type);
        if (type == nullptr) {
            context.report.Error(where + " is not a component type the game knows");
            continue;
        }
        for (const auto& [field, value] : component.fields->items()) {
            if (type->FindField(field) == nullptr) context.report.Error(where + " has no field " + field);
            std::vector<std::string> references;
            CollectReferences(value, references);
            for (const std::string& id : references)
                if (scene.ids.count(id) == 0)
                    context.report.Error(where + "." + field + " names no object " + id);
        }
    }
}

std::optional<int> FieldInt(const SceneComponent& component, const char* field) {
    if (field == nullptr || !component.fields->contains(field) ||
        !(*component.fields)[field].is_number_integer())
        return std::nullopt;
    return (*component.fields)[field].get<int>();
}

std::string FieldText(const SceneComponent& component, const char* field) {
    if (!component.fields->contains(field) || !(*component.fields)[field].is_string()) return {};
    return (*component.fields)[field].get<std::string>();
}

// The stages of a hotel that the prestige table defines.
std::vector<int> Stages(int hotel) {
    std::vector<int> stages;
    for (const auto& row : Game::Config::l_PrestigeConfig::List())
        if (row.Hotel == hotel) stages.push_back(row.PrestigeLv);
    return stages;
}

void CheckKind(CheckContext& context, const SceneFile& scene, int hotel, const SceneKind& kind) {
    const auto* rows = context.Rows(kind.table);
    if (rows == nullptr) return;
    std::map<int, const SceneComponent*> views; // by number (0 for a kind without numbers)
    for (const SceneComponent& component : scene.components) {
        if (component.type != kind.view) continue;
        const std::string where = scene.name + ": " + kind.view + " '" + component.object + "'";
        const int number = kind.viewKey ? FieldInt(component, kind.viewKey).value_or(-1) : 0;
        if (number < 0) {
            context.report.Error(where + " has no number " + kind.viewKey);
            continue;
        }
        if (!views.emplace(number, &component).second)
            context.report.Error(where + ": another " + kind.view + " has the number " +
                                 std::to_string(number));
        const std::string type = FieldText(component, "_type");
        for (const int stage : kind.perStage ? Stages(hotel) : std::vector<int>{1}) {
            const Game::Config::CSVRow* match = nullptr;
            for (const auto& row : *rows) {
                if (context.Text(row, "Hotel") != std::to_string(hotel) ||
                    (kind.perStage && context.Text(row, "PrestigeLv") != std::to_string(stage)))
                    continue;
                if (kind.rowType && context.Text(row, "Type") != kind.rowType) continue;
                if (kind.rowKey && context.Text(row, kind.rowKey) != std::to_string(number)) continue;
                match = &row;
                break;
            }
            if (match == nullptr) {
                context.report.Error(where + " has no " + kind.table + " row in stage " +
                                     std::to_string(stage));
            } else if (context.Text(*match, "Type") != type) {
                context.report.Error(where + " is of kind " + type + " but its " + kind.table + " row Id " +
                                     context.Text(*match, "Id") + " is of kind " +
                                     context.Text(*match, "Type"));
            }
        }
    }
    for (const auto& row : *rows) {
        if (context.Text(row, "Hotel") != std::to_string(hotel)) continue;
        if (kind.rowType && context.Text(row, "Type") != kind.rowType) continue;
        const int number = kind.rowKey ? context.Int(kind.table, row, kind.rowKey).value_or(-1) : 0;
        if (views.count(number) == 0)
            context.report.Error(std::string(kind.table) + " Id " + context.Text(row, "Id") + " has no " +
                                 kind.view + " in " + scene.name);
    }
}

void CheckReception(CheckContext& context, const SceneFile& scene) {
    for (const SceneComponent& component : scene.components) {
        if (component.type != "ReceptionView") continue;
        const auto count = [&](const char* field) {
            return component.fields->contains(field) ? (*component.fields)[field].size() : 0u;
        };
        if (count("_items") != count("_lines"))
            context.report.Error(scene.name + ": the reception has " + std::to_string(count("_items")) +
                                 " desks and " + std::to_string(count("_lines")) + " routes");
    }
}

// Every shelf that gives goods gives a kind the goods logistics has a pool for (the pool fields
// of the level's UtilityModuleView are named after their good: "BoozePool", ...).
void CheckShelves(CheckContext& context, const SceneFile& scene) {
    std::set<std::string> pooled;
    for (const SceneComponent& component : scene.components) {
        if (component.type != "UtilityModuleView") continue;
        for (const auto& [field, value] : component.fields->items())
            if (field.size() > 4 && field.ends_with("Pool") && !value.is_null())
                pooled.insert(field.substr(0, field.size() - 4));
    }
    for (const SceneComponent& component : scene.components) {
        if (component.type != "ItemUtilityView" || FieldText(component, "_type") != "GetInventory") continue;
        const std::string good = FieldText(component, "_inventory");
        if (pooled.count(good) == 0)
            context.report.Error(scene.name + ": shelf '" + component.object + "' gives " + good +
                                 ", which has no pool on the UtilityModuleView");
    }
}

// Every good an area asks for lies on a shelf (a GetInventory pad) of a lower area, so the
// player can fetch it before the area is bought; otherwise the area can never be bought.
void CheckAreaGoods(CheckContext& context, const SceneFile& scene, int hotel) {
    std::map<std::string, int> firstArea; // good -> the lowest area whose purchase shows a shelf of it
    for (const SceneComponent& component : scene.components) {
        if (component.type != "ItemUtilityView" || FieldText(component, "_type") != "GetInventory") continue;
        const std::string good = FieldText(component, "_inventory");
        const int area = FieldInt(component, "_aeraIndex").value_or(1);
        const auto [it, fresh] = firstArea.emplace(good, area);
        if (!fresh) it->second = std::min(it->second, area);
    }
    for (const Game::Config::l_AreaConfig& area : Game::Config::l_AreaConfig::List()) {
        if (area.Hotel != hotel || area.PurchaseConfigGroup == 0) continue;
        for (const Game::Config::l_PurchaseConfig* goods : Game::Config::l_PurchaseConfig::Goods(area.PurchaseConfigGroup)) {
            const std::string good(Game::Config::EnumName(goods->Type));
            const auto shelf = firstArea.find(good);
            if (shelf == firstArea.end() || shelf->second >= area.Area)
                context.report.Error(scene.name + ": area " + std::to_string(area.Area) + " (l_AreaConfig Id " +
                                     std::to_string(area.Id) + ") asks for " + good +
                                     ", which no shelf gives before the area is bought");
        }
    }
}

} // namespace

void CheckScenes(CheckContext& context, const std::filesystem::path& scenesFolder) {
    Engine::UiComponents::Register();
    Game::RegisterLaunchComponents();
    for (const HotelShape& hotel : HotelShape::AllHotels(context.report)) {
        SceneFile scene;
        scene.name = "Hotel" + std::to_string(hotel.Hotel) + ".json";
        const auto text = Engine::Files::ReadText(scenesFolder / scene.name);
        if (!text) {
            context.report.Error(scene.name + " is missing");
            continue;
        }
        Json file;
        try {
            file = Json::parse(*text);
        } catch (const Json::exception& error) {
            context.report.Error(scene.name + ": " + error.what());
            continue;
        }
        if (file.contains("roots"))
            for (const Json& root : file["roots"])
                Collect(root, scene);
        CheckComponents(context, scene);
        for (const SceneKind& kind : kSceneKinds)
            CheckKind(context, scene, hotel.Hotel, kind);
        CheckReception(context, scene);
        CheckAreaGoods(context, scene, hotel.Hotel);
        CheckShelves(context, scene);
    }
}

} // namespace Tools
