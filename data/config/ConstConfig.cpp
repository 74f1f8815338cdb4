/*
 * Builds the list of permitted analytics event names once and answers whether a name is on it.
 * Numbered families come from AppendNumbered, the rest are literals, and IsTapDBEvent searches the
 * same list that TapDBConfig hands out.
 */
#include "data/config/ConstConfig.h"

#include <algorithm>

namespace Game::Config {
namespace {

void AppendNumbered(std::vector<std::string>& names, std::string_view prefix, int first, int last) {
    // Both ends are included: first 2 and last 7 append six names, ending in 2 to 7.
    for (int i = first; i <= last; ++i)
        names.push_back(std::string(prefix) + std::to_string(i));
}

std::vector<std::string> BuildTapDBConfig() {
    std::vector<std::string> names;
    AppendNumbered(names, "newbie_guide", 1, 16);
    names.emplace_back("newbie_guide23");
    AppendNumbered(names, "Hotel1_unlk_area_", 2, 7);
    AppendNumbered(names, "Hotel1_unlk_room_", 1, 20);
    AppendNumbered(names, "Hotel1_unlk_clean_", 0, 6);
    AppendNumbered(names, "Hotel1_unlk_loader_", 0, 2);
    AppendNumbered(names, "Hotel1_unlk_traern_", 0, 6);
    // The lines above give 60 names, so "ads_close" is entry 60 and the placement names start at
    // 63; a name added earlier shifts them.
    for (const char* name :
         {"ads_close", "ads_show", "ads_complete", "ads_TapDBP_incent_box", "ads_TapDB_incent_ride",
          "ads_TapDB_incent_vip", "ads_TapDB_incent_pop", "ads_TapDB_incent_doubleget",
          "ads_TapDB_incent_roomup", "ads_TapDB_incent_signdouble", "ads_TapDB_incent_shopvideoitem_gold",
          "ads_TapDB_incent_shopvideoitem_dia", "ads_TapDB_incent_shopvideoitem_cash",
          "ads_TapDB_incent_shopitem", "ads_TapDB_incent_activity", "ads_TapDB_incent_special",
          "ads_TapDB_incent_progress", "ads_TapDB_incent_passcard", "share_Number"})
        names.emplace_back(name);
    return names;
}

} // namespace

const std::vector<std::string>& ConstConfig::TapDBConfig() {
    static const std::vector<std::string> names = BuildTapDBConfig();
    return names;
}

bool ConstConfig::IsTapDBEvent(std::string_view name) {
    const auto& names = TapDBConfig();
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace Game::Config
