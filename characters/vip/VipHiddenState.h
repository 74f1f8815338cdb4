#pragma once

#include <any>

#include "characters/vip/VipState.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Level::Vip {

// Out of sight at the exit. After the hotel's show interval it walks to its home point; until
// guide step 23 is done only the guide's "Event_guidvip" brings it (on the next frame).
class VipHiddenState : public VipState {
public:
    // Seconds the VIP stays hidden in a hotel at a hotel level; 0 when the setting has too few
    // intervals for the hotel.
    static float ShowInterval(const Config::GameConfig& config, int hotel, int hotelLevel);

    void Initialize() override;
    void Dispose() override;
    void OnTick();

    float Interval() const { return _showTime; }
    float Elapsed() const { return _elapsed; }

private:
    void OnGuideVip(const std::any& payload);

    float _elapsed = 0.0f;
    float _showTime = 0.0f;
    bool _isShow = false;
    bool _listening = false;
};

} // namespace Game::Level::Vip
