#pragma once

#include <any>

#include "characters/vip/VipState.h"

namespace Game::Level::Vip {

// Waiting at home with its marker up, facing the hall. A player stopping within reach of the
// marker opens the VIP offer window (only when a room can be taken). Once guide step 23 is done
// its wait Ref_Time_Vip falls each second, except while an advert for it plays or once served;
// at 0 it leaves unserved.
class VipIdleState : public VipState {
public:
    static constexpr float HomeYaw = 180.0f;

    void Initialize() override;
    void Dispose() override;
    void OnSecond();

private:
    void OnPlayerIdle(const std::any& payload);

    bool _isShow = false;
    bool _listening = false;
};

} // namespace Game::Level::Vip
