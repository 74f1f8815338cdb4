// The shop and cash-exchange windows of the start scene against the shop table: each window
// has one row view per table row of each of its sections (tools/windowgen/shopwindows.py and
// offerwindows.py write them from the table; a section whose counts differ is not drawn), and
// the daily deals have the third deal whose amount follows the money box.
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
    const char* window; // its name in the message
    const char* viewType;
    const char* shopCode;
    const char* field;  // the view's list of row views
    const char* script; // what writes the window
};

constexpr Section kSections[] = {
    {"the shop window", "ShoppingHudView", "ExchangeCash", "_cashItemView", "shopwindows.py"},
    {"the shop window", "ShoppingHudView", "GetPearl", "_pearlItemView", "shopwindows.py"},
    {"the shop window", "ShoppingHudView", "AdvFree", "_dailyDealItemView", "shopwindows.py"},
    {"the cash exchange", "CashActiveHudView", "ExchangeCash", "_cashItemView", "offerwindows.py"}};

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
    for (const Section& section : kSections) {
        const Json* view = nullptr;
        if (start.is_object() && start.contains("roots"))
            for (const Json& root : start["roots"])
                if ((view = FindComponent(root, section.viewType)) != nullptr) break;
        if (view == nullptr) continue; // no such window in this build
        const Json fields = view->value("fields", Json::object());
        const std::size_t views = fields.contains(section.field) ? fields[section.field].size() : 0;
        const std::size_t rows = rowsOf(section.shopCode);
        if (views != rows)
            context.report.Error("Start.json: " + std::string(section.window) + " has " +
                                 std::to_string(views) + " " + section.field + " for " + std::to_string(rows) +
                                 " " + section.shopCode + " rows of l_ShopConfig; run tools/windowgen/" +
                                 section.script);
    }
}

} // namespace Tools
