// The shop window of the start scene against the shop table: the window has one row view per
// table row of each of its sections (tools/windowgen/shopwindows.py writes it from the table; a
// section whose counts differ is not drawn), and the daily deals have the third deal whose
// amount follows the money box.
#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/CheckContext.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

const Json* FindComponent(const Json& object, const std::string& type) {
    if (object.contains("components"))
        for (const Json& component : object["components"])
            if (component.value("type", "") == type) return &component;
    if (object.contains("children"))
        for (const Json& child : object["children"])
            if (const Json* found = FindComponent(child, type)) return found;
    return nullptr;
}

struct Section {
    const char* shopCode;
    const char* field; // the view's list of row views
};

constexpr Section kSections[] = {
    {"ExchangeCash", "_cashItemView"}, {"GetPearl", "_pearlItemView"}, {"AdvFree", "_dailyDealItemView"}};

} // namespace

void CheckShopWindow(CheckContext& context, const std::filesystem::path& scenesFolder) {
    const auto* shop = context.Rows("l_ShopConfig");
    if (!shop) return;
    const auto rowsOf = [&](const std::string& code) {
        return static_cast<std::size_t>(std::count_if(shop->begin(), shop->end(), [&](const auto& row) {
            return context.Text(row, "ShopCode") == code;
        }));
    };
    if (rowsOf("AdvFree") < 3) context.report.Error("l_ShopConfig needs three AdvFree rows (the daily deals)");

    std::ifstream file(scenesFolder / "Start.json");
    if (!file) return;
    const Json start = Json::parse(file, nullptr, false);
    const Json* view = nullptr;
    if (start.is_object() && start.contains("roots"))
        for (const Json& root : start["roots"])
            if ((view = FindComponent(root, "ShoppingHudView")) != nullptr) break;
    if (view == nullptr) return; // no shop in this build
    const Json fields = view->value("fields", Json::object());
    for (const Section& section : kSections) {
        const std::size_t views = fields.contains(section.field) ? fields[section.field].size() : 0;
        const std::size_t rows = rowsOf(section.shopCode);
        if (views != rows)
            context.report.Error("Start.json: the shop window has " + std::to_string(views) + " " + section.field +
                                 " for " + std::to_string(rows) + " " + section.shopCode +
                                 " rows of l_ShopConfig; run tools/windowgen/shopwindows.py");
    }
}

} // namespace Tools
