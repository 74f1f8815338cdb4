#pragma once

#include "engine/core/Object.h"

namespace Game::Level {

// Base of every place controller and of the staff controllers: the offer and upgrade rules
// every purchase and upgrade state applies. No fields.
class EntityUpdatableController : public Engine::Object {
public:
    // The guide step that must be finished before anything is offered in hotel 1.
    static constexpr int GuideStepBeforeOffers = 2;

    // The area is bought and the current value reaches the target; in hotel 1 while the newbie
    // guide runs, guide step 2 must be finished too.
    bool IsPurchasable(bool isAreaPurchased, int currentValue, int targetValue) const;
    // Not at the last level and the current progress reaches the target.
    bool IsUpdatable(bool isMaxed, int currentProgress, int targetProgress) const;
    // As IsUpdatable, and the cleaner level reaches its target too.
    bool IsReceptionUpdatable(bool isMaxed, int currentProgress, int targetProgress, int currentCleanerLvl,
                              int targetCleanerLvl) const;
};

} // namespace Game::Level
