/*
 * Binds the columns of the toilet table to row fields and finds the row for one toilet number in a
 * hotel and stage.
 */
#include "data/tables/l_RestConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_RestConfig>> l_RestConfig::Columns() {
    // Each name must occur in the file's header, or the whole load throws TableError. The header
    // may order its columns differently and hold more of them, since positions are looked up by
    // name.
    static const TableColumn<l_RestConfig> columns[] = {
        Column<&l_RestConfig::Id>("Id"),
        Column<&l_RestConfig::Hotel>("Hotel"),
        Column<&l_RestConfig::Area>("Area"),
        Column<&l_RestConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_RestConfig::Number>("Number"),
        Column<&l_RestConfig::PricePurchase>("PricePurchase"),
        Column<&l_RestConfig::TargetPurchaseProgress>("TargetPurchaseProgress"),
        Column<&l_RestConfig::StayFee>("StayFee"),
        Column<&l_RestConfig::StayDuration>("StayDuration"),
        Column<&l_RestConfig::PurchaseReward>("PurchaseReward"),
        Column<&l_RestConfig::Type>("Type"),
        Column<&l_RestConfig::MustPurchaseCleaner>("MustPurchaseCleaner"),
        Column<&l_RestConfig::PreRoom>("PreRoom"),
        Column<&l_RestConfig::PreCleaner>("PreCleaner"),
        Column<&l_RestConfig::PreLoader>("PreLoader"),
    };
    return columns;
}

// All three keys must match; there is no fallback to another stage, so a toilet without a row for
// this stage gives null.
const l_RestConfig* l_RestConfig::Find(int hotel, int number, int prestigeLv) {
    return First([=](const l_RestConfig& row) {
        return row.Hotel == hotel && row.Number == number && row.PrestigeLv == prestigeLv;
    });
}

} // namespace Game::Config
