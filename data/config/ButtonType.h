#pragma once

namespace Game::Config {

// The side buttons of the main HUD.
enum class ButtonType {
    None = 0,
    SurpriseGift = 1,
    HighGift = 2,
    CashGift = 3,
    Task = 4,
    PassCard = 5,
    Vip = 6,
    Map = 7,
    Shop = 8,
    Person = 9,
    ProgressBar = 10,
    Compass = 11,
    ChickenBlood = 12,
    Pet = 13,
    RunBrother = 14,
};

} // namespace Game::Config
