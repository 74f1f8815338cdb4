#pragma once

#include <string>
#include <vector>

#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A guest room: its level rows (row k is level k), the stay and the fees of its level, and
// the decoration style the room-upgrade window picks.
class RoomModel : public EntityModel {
public:
    RoomModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_RoomConfig& row,
              int visualIndex, int cameraAngleSign);

    int CameraAngleSign = 0;
    int VisualIndex = 0;
    int StayFee = 0;
    float StayDuration = 0.0f;
    int EntranceFee = 0;
    int AdsReward = 0;
    int Consume = 0;
    std::vector<const ::Game::Config::l_RoomLvlConfig*> Lvls;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override;
};

} // namespace Game::Level
