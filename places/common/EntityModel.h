#pragma once

#include <string>

#include "data/config/EntityType.h"
#include "framework/core/Observable.h"

namespace Game::Level {

// The observable state of a place or hireable worker: what it is, where it stands, whether
// it is bought, its prices, its build-star targets and rewards, and the ids of the table
// rows that must be satisfied before it may be bought (_PurchPre...) or upgraded (_Pre...),
// 0 for none. The models of each kind of place derive from it and fill it from their rows.
class EntityModel : public ::Core::Observable {
public:
    using EntityType = ::Game::Config::EntityType;

    std::string ID;
    EntityType Type = EntityType::None;
    int Area = 0;
    int Number = 0;
    int Lvl = 0;
    int LvlNext = 0;
    bool IsPurchased = false;
    bool IsMaxed = false;
    bool IsLocked = false;
    int Cash = 0;
    int PricePurchase = 0;
    int PriceUpdate = 0;
    int TargetPurchaseValue = 0;
    int TargetUpdateProgress = 0;
    int PurchaseProgressReward = 0;

    int _PurchPreArea = 0;
    int _PurchPreRoom = 0;
    int _PurchPreReset = 0;
    int _PurchPreLoader = 0;
    int _PurchPreCleaner = 0;
    int _PurchPreReception = 0;
    int _PurchPreSpecial = 0;

    int _PreArea = 0;
    int _PreRoom = 0;
    int _PreReset = 0;
    int _PreLoader = 0;
    int _PreCleaner = 0;
    int _PreReception = 0;
    int _PreSpecial = 0;
};

} // namespace Game::Level
