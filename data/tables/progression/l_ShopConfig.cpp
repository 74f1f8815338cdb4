/*
 * Pairs the shop columns with row members, selects rows by their ShopCode kind and parses the
 * price-ratio text. The kind lookups scan the table and hand out pointers to its rows, while the
 * ratios are built anew at each call.
 */
#include "data/tables/progression/l_ShopConfig.h"

#include <charconv>

namespace Game::Config {

std::span<const TableColumn<l_ShopConfig>> l_ShopConfig::Columns() {
    static const TableColumn<l_ShopConfig> columns[] = {
        Column<&l_ShopConfig::Id>("Id"),
        Column<&l_ShopConfig::ProductId>("ProductId"),
        Column<&l_ShopConfig::ProductName>("ProductName"),
        Column<&l_ShopConfig::ProductDesc>("ProductDesc"),
        Column<&l_ShopConfig::CurrencyCode>("CurrencyCode"),
        Column<&l_ShopConfig::Price>("Price"),
        Column<&l_ShopConfig::AdvPrice>("AdvPrice"),
        Column<&l_ShopConfig::PriceRatio>("PriceRatio"),
        Column<&l_ShopConfig::CanBuyCount>("CanBuyCount"),
        Column<&l_ShopConfig::AwardGroup>("AwardGroup"),
        Column<&l_ShopConfig::AwardCode>("AwardCode"),
        Column<&l_ShopConfig::AwardCount>("AwardCount"),
        Column<&l_ShopConfig::AwardRatio>("AwardRatio"),
        Column<&l_ShopConfig::ShopCode>("ShopCode"),
        Column<&l_ShopConfig::IsShow>("IsShow"),
        Column<&l_ShopConfig::DurationTime>("DurationTime"),
        Column<&l_ShopConfig::RefreshTime>("RefreshTime"),
        Column<&l_ShopConfig::IsOpenActivity>("IsOpenActivity"),
    };
    return columns;
}

std::vector<const l_ShopConfig*> l_ShopConfig::OfKind(ShopType kind) {
    return All([kind](const l_ShopConfig& row) { return row.ShopCode == kind; });
}

// Null when the table has no row of this kind, unlike OfKind, which then returns an empty list.
const l_ShopConfig* l_ShopConfig::FirstOfKind(ShopType kind) {
    return First([kind](const l_ShopConfig& row) { return row.ShopCode == kind; });
}

// Builds the full list just to measure it, so a caller that also needs the rows should call OfKind
// once.
std::size_t l_ShopConfig::CountOfKind(ShopType kind) {
    return OfKind(kind).size();
}

std::vector<float> l_ShopConfig::PriceRatios() const {
    std::vector<float> ratios;
    std::string_view rest = PriceRatio;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        // For the last entry end is npos, and substr then takes all that remains.
        const std::string_view part = TrimBlanks(rest.substr(0, end));
        float value = 0;
        const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An entry counts only if it is a number from end to end: "0.6; x;0.8" gives 0.6 and 0.8,
        // so a skipped entry moves the later ones forward.
        if (!part.empty() && error == std::errc() && ptr == part.data() + part.size())
            ratios.push_back(value);
        // Must come before the remove_prefix below: npos + 1 wraps to 0, nothing would be removed
        // and the loop would not end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return ratios;
}

} // namespace Game::Config
