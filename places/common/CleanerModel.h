#pragma once

#include "places/common/EntityModel.h"

namespace Game::Level {

// The model of a cleaner-type worker: which kind of used pad it cleans, how fast.
class CleanerModel : public EntityModel {
public:
    bool IsNormalCleaner = false;
    bool IsHorseParkCleaner = false;
    bool IsBonfireCleaner = false;
    float Speed = 0.0f;
    float CleaningTime = 0.0f;
};

} // namespace Game::Level
