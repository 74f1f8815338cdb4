#pragma once

#include <string>

#include "data/tables/l_RestConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A toilet: its stay, its fee and whether a cleaner must be hired first. No level rows.
class ToiletModel : public EntityModel {
public:
    ToiletModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_RestConfig& row,
                int visualIndex, int cameraAngleSign);

    int VisualIndex = 0;
    float StayDuration = 0.0f;
    int StayFee = 0;
    bool MustPurchaseCleaner = false;
    int CameraAngleSign = 0;
};

} // namespace Game::Level
