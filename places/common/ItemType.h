#pragma once

namespace Game::Level {

// The kind of an interaction pad. The values are stored in the scenes' pad views and must
// keep these numbers.
enum class ItemType : int {
    None = 0,
    Clean = 1,
    CashPile = 2,
    BuyUpdate = 3,
    ReceptionDesk = 4,
    DropInventory = 5,
    ShowHud = 6,
    GetInventory = 7,
    Ads = 8,
    Bartender = 9,
    Parking = 10,
    Elevator = 11,
    HorseMews = 12,
    BonfirePlace = 13,
};

} // namespace Game::Level
