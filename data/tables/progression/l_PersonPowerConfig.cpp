/*
 * Pairs the power-level columns with row members and turns the textual bonus of a row into a
 * number.
 */
#include "data/tables/progression/l_PersonPowerConfig.h"

#include <charconv>

namespace Game::Config {

std::span<const TableColumn<l_PersonPowerConfig>> l_PersonPowerConfig::Columns() {
    static const TableColumn<l_PersonPowerConfig> columns[] = {
        Column<&l_PersonPowerConfig::Id>("Id"),
        Column<&l_PersonPowerConfig::TargetLv>("TargetLv"),
        Column<&l_PersonPowerConfig::AdditionCode>("AdditionCode"),
        Column<&l_PersonPowerConfig::AdditionValue>("AdditionValue"),
        Column<&l_PersonPowerConfig::AdditionDesc>("AdditionDesc"),
        Column<&l_PersonPowerConfig::AdditionInfo>("AdditionInfo"),
        Column<&l_PersonPowerConfig::NeedCode>("NeedCode"),
        Column<&l_PersonPowerConfig::NeedCount>("NeedCount"),
    };
    return columns;
}

float l_PersonPowerConfig::AdditionNumber() const {
    const std::string_view text = TrimBlanks(AdditionValue);
    float value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text: "1.5" gives 1.5, while "1.5x", an empty text or
    // an out-of-range value gives 0. Callers cannot tell such a 0 from a real "0".
    return error == std::errc() && ptr == text.data() + text.size() ? value : 0.0f;
}

} // namespace Game::Config
